#pragma once

#include <stdexcept>
#include <string>

namespace fd {

/// Thrown when game code follows a handle to an object that is gone or was never set. The frame
/// loop catches it at the hook, delayed call, sequence step or button handler that ran, logs it
/// once per site, and goes on.
class MissingReference : public std::runtime_error {
public:
    enum class Why { NotSet, Destroyed, OutOfRange };
    /// `detail` says more for OutOfRange ("child 5 of 3").
    MissingReference(std::string field, Why why, std::string detail = {});
    /// The field the handle came from ("PlayerHandler.Mother"), or "reference" when unknown.
    const std::string& Field() const { return field_; }
    Why Reason() const { return why_; }

private:
    std::string field_;
    Why why_;
};

}  // namespace fd
