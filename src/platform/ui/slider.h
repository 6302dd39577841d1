#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/reflection.h"

namespace fd {

/// A UI slider (progress bars, hold-to-fill meters): a value kept within [minValue, maxValue],
/// rounded when wholeNumbers is on.
class Slider : public Component {
public:
    static constexpr const char* kTypeName = "Slider";
    /// Fields: minValue, maxValue, value, wholeNumbers. Methods: SetValue(number).
    static void Describe(TypeBuilder<Slider>& t);

    /// The value, always in range (scene data outside it reads clamped).
    float value() const { return Normalize(value_); }
    /// Sets the value, clamped to the range and rounded for whole numbers (NaN counts as min).
    void SetValue(float v) { value_ = Normalize(v); }
    /// Where the value sits in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;
    /// Sets the value by its place in the range, 0..1.
    void SetNormalizedValue(float t);

    /// The lower end of the range.
    float minValue() const { return minValue_; }
    /// Sets the lower end; the value is brought into the new range.
    void SetMinValue(float v);
    /// The upper end of the range.
    float maxValue() const { return maxValue_; }
    /// Sets the upper end; the value is brought into the new range.
    void SetMaxValue(float v);
    /// True when the value is rounded to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    /// Switches rounding on or off; the value is rounded at once when on.
    void SetWholeNumbers(bool on);

    /// minValue above maxValue is an error.
    Expected<void> CheckFields() const override;

protected:
    /// Brings scene data into range once live.
    void OnActivated() override;

private:
    float Normalize(float v) const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace fd
