#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/math.h"
#include "platform/core/type_builder.h"

namespace fd {

namespace {

// "5" and "0.25" rather than "5.000000" and "0.250000".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

}  // namespace

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("value", &Slider::value_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::Normalize(float v) const {
    // A range set upside down by code is taken the right way up rather than failing.
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    if (std::isnan(v)) {
        return lo;
    }
    v = Clamp(v, lo, hi);
    if (wholeNumbers_) {
        v = Clamp(std::round(v), lo, hi);
    }
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) {
        return 0;
    }
    return (value() - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(std::isnan(t) ? 0 : t));
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    value_ = Normalize(value_);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    value_ = Normalize(value_);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    value_ = Normalize(value_);
}

Expected<void> Slider::CheckFields() const {
    if (minValue_ > maxValue_) {
        return Fail("minValue " + Number(minValue_) + " is greater than maxValue " +
                    Number(maxValue_));
    }
    return Ok();
}

// Scene data goes straight into the fields; the stored value is brought in range once live.
void Slider::OnActivated() {
    value_ = Normalize(value_);
}

}  // namespace fd
