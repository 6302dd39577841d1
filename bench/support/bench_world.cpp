/*
 * Builds the throwaway worlds and data that benchmarks run on. A BenchWorld writes its scenes and
 * a settings file listing them into a unique temporary folder, registers Counter, then builds an
 * Environment and a Process over that folder and may load the first scene. GeneratedScene makes
 * JSON text that such a world can load, with Counter components in it. TempData is only a folder,
 * for callers that set up their own host. Both classes delete their folder when destroyed, so
 * nothing that uses it may outlive them.
 */
#include "support/bench_world.h"

#include <unistd.h>
#include <fstream>
#include <random>

#include "platform/core/type_builder.h"

namespace fd::bench {

// These strings are what scene JSON and Invoke use to reach the members, so a rename must also be
// made in GeneratedScene and in callers that pass "Tick".
void Counter::Describe(TypeBuilder<Counter>& t) {
    t.Field("count", &Counter::count).Method("Tick", &Counter::Tick);
}

namespace {
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}
}  // namespace

BenchWorld::BenchWorld(const std::vector<std::pair<std::string, std::string>>& scenes, bool load) {
    root_ =
        std::filesystem::temp_directory_path() / ("familyday-bench-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(std::random_device{}()));
    nlohmann::json settings;
    settings["scenes"] = nlohmann::json::array();
    for (const auto& [name, text] : scenes) {
        // Names are listed in the order given, and each must match its file name.
        settings["scenes"].push_back(name);
        WriteFile(root_ / "assets" / "scenes" / (name + ".scene.json"), text);
    }
    WriteFile(root_ / "assets" / "settings.json", settings.dump());
    catalog_.Register<Counter>();
    EnvironmentOptions options;
    options.assetsDir = root_ / "assets";
    options.dataDir = root_ / "data";
    options.logToConsole = false;
    options.logToFile = false;
    options.logLevel = LogLevel::Warn;
    env_ = std::make_unique<Environment>(catalog_, options);
    process_ = std::make_unique<Process>(*env_);
    // With load false the files exist but no scene is loaded, which suits a caller that builds the
    // scene itself. The empty check guards front().
    if (load && !scenes.empty()) {
        process_->scenes().LoadNow(scenes.front().first);
    }
}

BenchWorld::~BenchWorld() {
    // Torn down in reverse of construction, with the files removed last.
    process_.reset();
    env_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

TempData::TempData() {
    path_ = std::filesystem::temp_directory_path() /
            ("familyday-bench-data-" + std::to_string(::getpid()) + "-" +
             std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
}

TempData::~TempData() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Deals the objects out to ten groups in turn: for a count of 25, Group3 gets 3, 13 and 23. Each
// index appears once, and the groups come on top of the count without a Counter of their own.
std::string GeneratedScene(int count) {
    nlohmann::json objects = nlohmann::json::array();
    const int groups = 10;
    for (int g = 0; g < groups; ++g) {
        nlohmann::json group = {{"name", "Group" + std::to_string(g)},
                                {"children", nlohmann::json::array()}};
        for (int i = g; i < count; i += groups) {
            group["children"].push_back({{"name", "Object" + std::to_string(i)},
                                         {"id", "o" + std::to_string(i)},
                                         {"position", {i % 37, 0, i / 37}},
                                         {"components", {{{"type", "Counter"}, {"count", i}}}}});
        }
        objects.push_back(std::move(group));
    }
    return nlohmann::json{{"objects", objects}}.dump();
}

}  // namespace fd::bench
