// Feeds arbitrary bytes to the scene loader as a scene file. Bad data must end in SceneDataError,
// never a crash, a hang or a leak.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/type_registration.h"
#include "platform/core/json_file.h"
#include "platform/core/process.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"

namespace {

struct FuzzWorld {
    std::filesystem::path root;
    fd::TypeCatalog catalog;
    std::unique_ptr<fd::Environment> env;
    std::unique_ptr<fd::Process> process;

    FuzzWorld() {
        root =
            std::filesystem::temp_directory_path() / ("familyday-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(root / "assets" / "prefabs");
        std::ofstream(root / "assets" / "settings.json") << R"({"scenes": ["Fuzz"]})";
        std::ofstream(root / "assets" / "prefabs" / "Loop.prefab.json")
            << R"({"name": "Loop", "children": [{"prefab": "Loop"}]})";
        fd::app::RegisterAllTypes(catalog);
        fd::EnvironmentOptions options;
        options.assetsDir = root / "assets";
        options.dataDir = root / "data";
        options.logToConsole = false;
        options.logToFile = false;
        env = std::make_unique<fd::Environment>(catalog, options);
        fd::app::InstallPlatform(*env);
        process = std::make_unique<fd::Process>(*env);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld world;
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        nlohmann::json json = fd::ParseJsonText(text, "fuzz.scene.json");
        fd::Scene scene("Fuzz", 0);
        fd::SceneBuilder builder(*world.process, scene, "fuzz.scene.json");
        builder.BuildScene(json);
    } catch (const fd::SceneDataError&) {
        // Expected for bad data.
    }
    return 0;
}
