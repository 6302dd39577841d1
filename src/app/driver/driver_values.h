#pragma once
// Scenario literals as the runner uses them: in messages, as floats, as points.

#include <array>
#include <string>

#include "app/driver/line_parser.h"
#include "platform/core/math.h"

namespace fd::driver {

/// The literal as a message shows it: true, 3, 1.5, "text".
[[nodiscard]] std::string FormatValue(const Value& v);

/// Throws DriverError for a number beyond a float's range.
[[nodiscard]] float ToFloat(double d);

/// X Y Z as a point; throws DriverError for a number beyond a float's range.
[[nodiscard]] Vec3 ToVec3(const std::array<double, 3>& xyz);

}  // namespace fd::driver
