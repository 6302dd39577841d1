// Feeds arbitrary bytes to the scene loader as a scene file. Bad data must end in SceneDataError,
// never a crash, a hang or a leak.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/type_registration.h"
#include "platform/core/json_file.h"
#include "platform/core/process.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"

namespace {

// The fuzzer's game: its assets are fuzz/assets (a prefab that names itself, for cycles); its
// data folder is a scratch folder removed when the fuzzer ends.
struct FuzzWorld {
    std::filesystem::path data;
    fd::TypeCatalog catalog;
    std::unique_ptr<fd::Environment> env;
    std::unique_ptr<fd::Process> process;

    FuzzWorld() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "familyday-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        data = pattern;
        fd::app::RegisterAllTypes(catalog);
        fd::EnvironmentOptions options;
        options.assetsDir = FD_FUZZ_ASSETS;
        options.dataDir = data;
        options.logToConsole = false;
        options.logToFile = false;
        env = std::make_unique<fd::Environment>(catalog, options);
        fd::app::InstallPlatform(*env);
        process = std::make_unique<fd::Process>(*env);
    }
    ~FuzzWorld() {
        process.reset();
        env.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;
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
