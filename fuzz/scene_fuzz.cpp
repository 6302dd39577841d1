// Feeds arbitrary bytes to the scene loader as a scene file, with the game's own prefabs to name,
// and runs a few frames of what loaded. Bad data must end in SceneDataError (or a fault the
// frame logs and gets past), never a crash, a hang or a leak.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "app/type_registration.h"
#include "platform/core/json_file.h"
#include "platform/core/process.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/scene_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 3;

// The fuzzer's game, in a scratch folder removed when the fuzzer ends: its assets hold the
// game's settings with one more scene, "Fuzz" (the input), the game's real scenes and prefabs,
// and fuzz/assets' own prefab (one that names itself, for cycles); beside them the data folder.
struct FuzzWorld {
    fs::path root;
    fs::path sceneFile;
    fd::TypeCatalog catalog;
    std::unique_ptr<fd::Environment> env;

    FuzzWorld() {
        std::string pattern = (fs::temp_directory_path() / "familyday-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root = pattern;
        const fs::path assets = root / "assets";
        fs::create_directories(assets / "scenes");
        fs::create_directories(assets / "prefabs");
        // The game's settings, with the input's scene after the game's own.
        nlohmann::json settings =
            fd::ReadJsonFile(fs::path(FD_GAME_ASSETS) / "settings.json", "settings.json");
        settings["scenes"].push_back("Fuzz");
        std::ofstream(assets / "settings.json") << settings.dump();
        for (const fs::path& folder :
             {fs::path(FD_GAME_ASSETS) / "prefabs", fs::path(FD_FUZZ_ASSETS) / "prefabs"}) {
            for (const fs::directory_entry& prefab : fs::directory_iterator(folder)) {
                fs::create_symlink(prefab.path(), assets / "prefabs" / prefab.path().filename());
            }
        }
        // The game's scenes too, for the loads a scene's first frames start.
        for (const fs::directory_entry& scene :
             fs::directory_iterator(fs::path(FD_GAME_ASSETS) / "scenes")) {
            fs::create_symlink(scene.path(), assets / "scenes" / scene.path().filename());
        }
        sceneFile = assets / "scenes" / "Fuzz.scene.json";
        fd::app::RegisterAllTypes(catalog);
        fd::EnvironmentOptions options;
        options.assetsDir = assets;
        options.dataDir = root / "data";
        options.logToConsole = false;
        options.logToFile = false;
        env = std::make_unique<fd::Environment>(catalog, options);
        fd::app::InstallPlatform(*env);
    }
    ~FuzzWorld() {
        env.reset();
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzWorld world;
    {
        std::ofstream out(world.sceneFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    world.env->ForgetSceneData("Fuzz");
    // A fresh process per input: nothing of the last one's state carries over.
    fd::Process process(*world.env);
    try {
        process.scenes().LoadNow("Fuzz");
    } catch (const fd::SceneDataError& e) {
        if (std::getenv("FD_FUZZ_SAY") != nullptr) {  // why an input was refused, to read
            std::fprintf(stderr, "%s\n", e.what());
        }
        return 0;  // expected for bad data
    }
    for (int i = 0; i < kFrames; ++i) {
        process.RunFrame(1.0 / 60);
    }
    return 0;
}
