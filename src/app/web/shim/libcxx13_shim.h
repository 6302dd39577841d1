#pragma once
// What the browser build's libc++ 13 lacks of C++20, and nothing else: the coroutine names in std
// (it has them only under std::experimental) and from_chars for floating point. Force-included
// in the browser build only.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <experimental/coroutine>
#include <string>
#include <system_error>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

// The plain decimal form only, as the callers parse it; the "C" locale is the only one here.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    const auto used = static_cast<size_t>(end - text.c_str());
    if (used == 0) {
        return {first, errc::invalid_argument};
    }
    if (errno == ERANGE && (parsed == HUGE_VAL || parsed == -HUGE_VAL)) {
        return {first + used, errc::result_out_of_range};
    }
    value = parsed;
    return {first + used, errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    double wide = 0;
    const from_chars_result r = from_chars(first, last, wide);
    if (r.ec == errc()) {
        value = static_cast<float>(wide);
    }
    return r;
}
}  // namespace std
