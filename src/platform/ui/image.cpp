#include "platform/ui/image.h"

#include <cmath>

namespace fd {

void Image::Describe(TypeBuilder<Image>& t) {
    t.Field("color", &Image::color_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("sprite", &Image::sprite_)
        .Field("fillMethod", &Image::fillMethod_)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount);
}

// Scene data goes straight into the field; the stored value is brought in range once live.
void Image::OnActivated() {
    SetFillAmount(fillAmount_);
}

}  // namespace fd
