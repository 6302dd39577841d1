/*
 * Sets up what outlives a single process and hands out parsed scene and prefab files. The
 * constructor's order matters: the folder is proved writable and locked before the log file and
 * the saves are opened in it. Scene and prefab requests go through Cached, which asks the
 * program-wide JsonFileCache only for files this environment has not used yet.
 */
#include "platform/core/environment.h"

#include "platform/core/data_folder.h"
#include "platform/core/json_file_cache.h"

#include <stdexcept>

namespace fd {

Environment::Environment(const TypeCatalog& types, EnvironmentOptions options)
    : types_(types), options_(std::move(options)), log_(std::make_unique<Log>(options_.logLevel)) {
    log_->SetConsole(options_.logToConsole);
    settings_ = Settings::Load(options_.assetsDir / "settings.json");
    EnsureWritableDataFolder(options_.dataDir);
    lock_ = std::make_unique<DataFolderLock>(options_.dataDir);
    if (options_.logToFile) {
        // The game plays on without its file log (a folder in its place, a file left read-only
        // by another user); the front end tells the player.
        try {
            log_->SetFile(options_.dataDir / "familyday.log");
        } catch (const std::runtime_error& e) {
            logFileNotice_ = std::string(e.what()) + "; going on without the log file";
        }
    }
    prefs_ = std::make_unique<Prefs>(options_.dataDir / "prefs.sqlite", *log_);
}

// Defined here, where DataFolderLock is a complete type, as its unique_ptr needs. Members are
// destroyed in reverse order, so the saves go before the lock, and the lock before the log.
Environment::~Environment() = default;

std::string Environment::SceneFileName(const std::string& name) const {
    return (options_.assetsDir / "scenes" / (name + ".scene.json")).string();
}

std::string Environment::PrefabFileName(const std::string& name) const {
    return (options_.assetsDir / "prefabs" / (name + ".prefab.json")).string();
}

bool Environment::PrefabExists(const std::string& name) const {
    // Only plain names pass: no separators, no leading dot, so "../x" is turned down before any
    // path is built.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.') {
        return false;
    }
    if (auto it = prefabExists_.find(name); it != prefabExists_.end()) {
        return it->second;
    }
    // The name comes from scene data: one the file system refuses (too long, say) is simply
    // not a prefab, never an exception.
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(PrefabFileName(name), ec);
    // Misses are remembered too, so a prefab file added later is not noticed by this environment.
    prefabExists_.emplace(name, exists);
    return exists;
}

const nlohmann::json& Environment::SceneData(const std::string& name) {
    return Cached("scenes", name + ".scene.json");
}

const nlohmann::json& Environment::PrefabData(const std::string& name) {
    // These pointers refer to documents that jsonCache_ keeps alive; the short key spares building
    // the path on each request.
    if (auto it = prefabData_.find(name); it != prefabData_.end()) {
        return *it->second;
    }
    const nlohmann::json& data = Cached("prefabs", name + ".prefab.json");
    prefabData_.emplace(name, &data);
    return data;
}

const nlohmann::json& Environment::Cached(const std::string& folder, const std::string& fileName) {
    // The key must be spelled as SceneFileName spells it, or ForgetSceneData would not find the
    // entry to erase.
    const std::string file = (options_.assetsDir / folder / fileName).string();
    if (auto it = jsonCache_.find(file); it != jsonCache_.end()) {
        return *it->second;
    }
    // An empty bakedDir gives an empty path rather than a relative one. Otherwise scene "town"
    // maps to scenes/town.scene.json.bin under bakedDir.
    const std::filesystem::path baked = options_.bakedDir.empty()
                                            ? std::filesystem::path()
                                            : options_.bakedDir / folder / (fileName + ".bin");
    auto data = JsonFileCache::OfProgram().Load(file, file, baked);
    return *jsonCache_.emplace(file, std::move(data)).first->second;
}

}  // namespace fd
