#pragma once
// Hooks the analytics service into a game: the app's start-up calls it once.

namespace fd {

class Environment;

/// Creates the environment's analytics service (events go to analytics.jsonl in its data folder).
void InstallAnalytics(Environment& env);

}  // namespace fd
