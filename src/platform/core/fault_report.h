#pragma once
// Where a missing reference ends one call: the call is guarded, the fault is logged once per site
// and field, and the game goes on.

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/missing_reference.h"

namespace fd {

class FaultReport {
public:
    explicit FaultReport(Log& log) : log_(log) {}

    /// Logs a missing reference once per site ("Type.Hook", "delayed call Type.Method", ...).
    void Report(std::string_view site, const MissingReference& fault);
    /// Runs `fn`; a MissingReference ends it and is reported for `site`. True when it ran through.
    /// `site` is text, or a function that makes it, so a hook that runs through builds no text.
    template <class Site, class F>
    bool Guard(const Site& site, F&& fn) {
        try {
            fn();
            return true;
        } catch (const MissingReference& e) {
            if constexpr (std::is_invocable_v<const Site&>) {
                Report(site(), e);
            } else {
                Report(site, e);
            }
            return false;
        }
    }

private:
    Log& log_;
    std::unordered_set<std::string> reported_;
};

}  // namespace fd
