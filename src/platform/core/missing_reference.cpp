/*
 * Turns the field name and the reason into the exception's message, using the detail text for
 * OutOfRange alone.
 */
#include "platform/core/missing_reference.h"

namespace fd {

namespace {
std::string Describe(const std::string& field, MissingReference::Why why,
                     const std::string& detail) {
    switch (why) {
        case MissingReference::Why::NotSet:
            return "missing reference " + field + ": not set";
        case MissingReference::Why::Destroyed:
            return "missing reference " + field + ": its object was destroyed";
        case MissingReference::Why::OutOfRange:
            break;
    }
    return "missing reference " + field + ": " + detail;
}
}  // namespace

// The base class is initialised before the members, so Describe reads `field` before it is moved
// into field_.
MissingReference::MissingReference(std::string field, Why why, std::string detail)
    : std::runtime_error(Describe(field, why, detail)), field_(std::move(field)), why_(why) {}

}  // namespace fd
