/*
 * Holds the parts of the field codecs that need no template: the wording of type errors, rounding
 * for dumps, parsing of "#id" references, reading of colours and writing of object references.
 * WrongType and WrongScalar throw FieldError and do not return, so code after a kind check can
 * rely on the kind.
 */
#include "platform/core/basic_codecs.h"

#include <cmath>

#include "platform/core/object_path.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace fd::detail {

std::string JsonKind(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return j.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "the whole number " + j.dump();
        case nlohmann::json::value_t::number_float:
            return "the number " + j.dump();
        case nlohmann::json::value_t::string: {
            std::string s = j.get<std::string>();
            // Cut to 40 bytes so that one long text cannot swamp an error message.
            if (s.size() > 40) {
                s = s.substr(0, 40) + "...";
            }
            return "the text \"" + s + "\"";
        }
        case nlohmann::json::value_t::array:
            return "a list of " + std::to_string(j.size());
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "an unreadable value";
    }
}

void WrongType(const std::string& expected, const nlohmann::json& j) {
    throw FieldError("expected " + expected + ", got " + JsonKind(j));
}

// Scaling, rounding and dividing drops float noise: 0.1f is about 0.1000000015 as a double and
// comes out as 0.1. A value such as -0.0000001 rounds to -0.0, which compares equal to 0 and is
// replaced by 0.0.
double FloatOut(double v) {
    double r = std::nearbyint(v * 1e6) / 1e6;
    return r == 0 ? 0.0 : r;
}

void WrongScalar(const std::string& expected) {
    throw FieldError("expected " + expected);
}

std::string ExpectReferenceId(const nlohmann::json& j) {
    if (j.is_null()) {
        return {};
    }
    if (!j.is_string()) {
        WrongType("a reference \"#id\" or null", j);
    }
    std::string s = j.get<std::string>();
    // "#12" gives "12". A lone "#" is refused, so an empty result can only mean null.
    if (s.size() < 2 || s[0] != '#') {
        throw FieldError("expected a reference \"#id\" or null, got \"" + s + "\"");
    }
    return s.substr(1);
}

}  // namespace fd::detail

namespace fd {

void FieldCodec<Color>::Read(Color& v, const nlohmann::json& j, FieldReadContext&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) {
        detail::WrongType("a colour [r, g, b] or [r, g, b, a]", j);
    }
    // Starting from 1 makes a three-entry colour opaque: [1, 0, 0] becomes {1, 0, 0, 1}.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            detail::WrongType("a colour [r, g, b] or [r, g, b, a]", j);
        }
        c[i] = detail::NumberAs<float>(j[i], "a colour entry");
    }
    v = {c[0], c[1], c[2], c[3]};
}

nlohmann::json FieldCodec<ObjectRef>::Write(const ObjectRef& v) {
    SceneObject* o = v.Get();
    if (o == nullptr) {
        return nullptr;
    }
    // Dumps carry the object's path, not the "#id" form that Read takes.
    return ObjectPath(*o);
}

}  // namespace fd
