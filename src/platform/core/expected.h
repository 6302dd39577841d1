#pragma once
// The one way a call says "this, or why not": an Expected<T> holds a value or the reason it could
// not be made; Expected<void> is a check that passed or says what failed. Both must be looked at.
//
//     Expected<int> ParseCount(std::string_view text);
//     if (auto n = ParseCount(text)) { use(*n); } else { report(n.error()); }
//     return Fail("count must be positive");

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace fd {

/// The reason of a failed call, turned into any Expected by its constructor.
struct Failure {
    std::string message;
};

inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

template <class T>
class [[nodiscard]] Expected {
public:
    Expected(T value) : value_(std::move(value)) {}  // NOLINT: implicit, as a return reads best
    Expected(Failure failure) : error_(std::move(failure.message)) {}  // NOLINT

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    /// The value; asking a failure for it is a programming error.
    T& value() {
        Check();
        return *value_;
    }
    const T& value() const {
        Check();
        return *value_;
    }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T value_or(T fallback) const { return ok() ? *value_ : std::move(fallback); }

    /// Why it failed; empty when it did not.
    const std::string& error() const { return error_; }

private:
    void Check() const {
        if (!value_) {
            throw std::logic_error("value of a failed call asked for: " + error_);
        }
    }

    std::optional<T> value_;
    std::string error_;
};

template <>
class [[nodiscard]] Expected<void> {
public:
    Expected() = default;
    Expected(Failure failure) : failed_(true), error_(std::move(failure.message)) {}  // NOLINT

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

/// A check that passed.
inline Expected<void> Ok() {
    return {};
}

}  // namespace fd
