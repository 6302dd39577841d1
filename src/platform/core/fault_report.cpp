/*
 * Logs each pair of site and field once, keeping the logged pairs in `reported_` so that repeats
 * return silently.
 */
#include "platform/core/fault_report.h"

namespace fd {

void FaultReport::Report(std::string_view site, const MissingReference& fault) {
    std::string key = std::string(site) + "|" + fault.Field();
    if (!reported_.insert(key).second) {
        return;
    }
    log_.Error(std::string(fault.what()) + " (in " + std::string(site) + "; that call was ended)");
}

}  // namespace fd
