/*
 * Refuses the ad and analytics verbs: each function passes its verb and a reason to
 * NotAvailableYet. The two bool functions have no return statement, so that call must not come
 * back.
 */
#include "app/driver_error.h"
#include "app/driver_platform.h"

namespace fd::driver {

void SetAdsPolicy(Environment&, const Command&) {
    NotAvailableYet("ads policy", "this build has no ad network");
}

void SetAdsUnit(Environment&, const Command&) {
    NotAvailableYet("ads unit", "this build has no ad network");
}

bool AdsRecordContains(Environment&, const std::string&) {
    NotAvailableYet("expect ads", "this build has no ad network");
}

bool AnalyticsContains(Environment&, const std::string&) {
    NotAvailableYet("expect analytics", "this build has no analytics");
}

}  // namespace fd::driver
