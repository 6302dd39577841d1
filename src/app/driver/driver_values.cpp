/*
 * Converts scenario literals into message text and into the floats the platform takes.
 */
#include "app/driver/driver_values.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "app/driver/driver_error.h"

namespace fd::driver {

std::string FormatValue(const Value& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            // The branch is picked at compile time for each type a Value can hold; only strings
            // get quotes.
            if constexpr (std::is_same_v<T, bool>) {
                return x ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return QuoteText(x);
            } else {
                return nlohmann::json(x).dump();
            }
        },
        v);
}

float ToFloat(double d) {
    // Written as a negated test so that NaN, which fails every ordered comparison, is refused as
    // well. 1e39 throws, while 1e38 converts, rounded to the nearest float.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        throw DriverError("number " + nlohmann::json(d).dump() + " is out of a float's range");
    }
    return static_cast<float>(d);
}

Vec3 ToVec3(const std::array<double, 3>& xyz) {
    return {ToFloat(xyz[0]), ToFloat(xyz[1]), ToFloat(xyz[2])};
}

}  // namespace fd::driver
