#pragma once

#include <string>
#include <utility>

#include "platform/core/component.h"
#include "platform/core/field_codec.h"
#include "platform/core/math.h"
#include "platform/core/reflection.h"

namespace fd {

/// How an image shows a fill amount below 1.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

/// Scene-data names of FillMethod.
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> values[] = {
        {FillMethod::None, "None"},
        {FillMethod::Horizontal, "Horizontal"},
        {FillMethod::Vertical, "Vertical"},
        {FillMethod::Radial360, "Radial360"}};
};

/// A UI picture: a named sprite (or a plain rect) in a colour, partly filled.
class Image : public Component {
public:
    static constexpr const char* kTypeName = "Image";
    /// Fields: color, fillAmount, sprite, fillMethod. Methods: SetFillAmount(number).
    static void Describe(TypeBuilder<Image>& t);

    /// The tint (or the colour of a plain rect).
    Color color() const { return color_; }
    /// Sets the tint.
    void SetColor(Color c) { color_ = c; }
    /// How much is shown, 0..1; scene data outside that range reads clamped.
    float fillAmount() const { return Clamp01(fillAmount_); }
    /// Sets the fill, clamped to 0..1 (NaN counts as 0).
    void SetFillAmount(float amount);
    /// The sprite's name ("" for a plain rect).
    const std::string& sprite() const { return sprite_; }
    /// Sets the sprite by name.
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    /// How a partial fill is drawn.
    FillMethod fillMethod() const { return fillMethod_; }
    /// Sets the fill method.
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }

    /// The sprite must be built in and the colour within 0..1.
    Expected<void> CheckFields() const override;

protected:
    /// Brings scene data into range once live.
    void OnActivated() override;

private:
    Color color_{};
    float fillAmount_ = 1;
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::None;
};

}  // namespace fd
