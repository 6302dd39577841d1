/*
 * Creates the service through Analytics::Of; a repeated call finds the existing one.
 */
#include "platform/analytics/analytics_types.h"

#include "platform/analytics/analytics.h"

namespace fd {

void InstallAnalytics(Environment& env) {
    Analytics::Of(env);
}

}  // namespace fd
