/*
 * Builds a custom event name from a text and a level number and sends it through the environment's
 * analytics service, keeping no state beyond the shared instance.
 */
#include "services/analytics_manager.h"

#include "platform/analytics/analytics.h"
#include "platform/core/process.h"
#include "platform/core/type_builder.h"

namespace fd::game {

void AnalyticsManager::Describe(TypeBuilder<AnalyticsManager>& t) {
    t.Static<AnalyticsManagerStatics>("instance", &AnalyticsManagerStatics::instance);
    t.Method("ZebAnalyticsEvent", &AnalyticsManager::ZebAnalyticsEvent);
}

Ref<AnalyticsManager>& AnalyticsManager::instance(Process& process) {
    return process.Statics<AnalyticsManagerStatics>().instance;
}

void AnalyticsManager::Start() {
    instance(process()) = SelfRef<AnalyticsManager>();
}

// No separator is inserted, so a caller who wants one must end name with it.
void AnalyticsManager::ZebAnalyticsEvent(const std::string& name, int32_t levelNumber) {
    Analytics::Of(process().env()).CustomEvent(name + std::to_string(levelNumber));
}

}  // namespace fd::game
