/*
 * Registers an image's fields for scene data, checks them and keeps the fill amount within 0 to 1.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/core/type_builder.h"
#include "platform/ui/sprite_names.h"

namespace fd {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("color", &Image::color_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("sprite", &Image::sprite_)
        .Field("fillMethod", &Image::fillMethod_)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    // NaN is tested first because every ordered comparison with it is false, so clamping alone
    // could let it through.
    fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount);
}

Expected<void> Image::CheckFields() const {
    // The list of known names is built only on failure, so the message can show what would be
    // accepted.
    if (!IsKnownSprite(sprite_)) {
        std::string known;
        for (std::string_view n : kSpriteNames) {
            known += (known.empty() ? "" : ", ") + std::string(n);
        }
        return Fail("sprite: no built-in sprite \"" + sprite_ + "\" (" + known +
                    ", or \"\" for a plain rect)");
    }
    if (!IsUnitColor(color_)) {
        return Fail("color: every component must be between 0 and 1");
    }
    return Ok();
}

// Scene data goes straight into the field; the stored value is brought in range once live.
void Image::OnActivated() {
    SetFillAmount(fillAmount_);
}

}  // namespace fd
