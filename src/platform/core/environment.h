#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include "platform/core/services.h"
#include "platform/core/settings.h"

namespace fd {

class DataFolderLock;
class Process;
class TypeCatalog;

/// How to set up an environment.
struct EnvironmentOptions {
    std::filesystem::path assetsDir;  // holds settings.json, scenes/ and prefabs/
    std::filesystem::path dataDir;    // saves, the log file, analytics
    // The build's binary forms of the scenes and prefabs (scenes/ and prefabs/, each file named
    // as its source with ".bin" added); empty or stale ones are passed over for the text.
    std::filesystem::path bakedDir;
    LogLevel logLevel = LogLevel::Info;
    bool logToConsole = true;
    bool logToFile = true;
};

/// What outlives a process: settings, the data folder with the saves and the log, the type
/// catalog, long-lived services (wall clock, ad back end) and the installers that set up each
/// new process's platform pieces.
class Environment {
public:
    /// Reads settings and opens the data folder, the log file and the store. Throws
    /// SceneDataError for bad settings and DataFolderError for an unusable data folder.
    Environment(const TypeCatalog& types, EnvironmentOptions options);
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment();

    const TypeCatalog& types() const { return types_; }
    const Settings& settings() const { return settings_; }
    Log& log() { return *log_; }
    Prefs& prefs() { return *prefs_; }
    ServiceMap& services() { return services_; }
    const std::filesystem::path& assetsDir() const { return options_.assetsDir; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    /// Whether the game's web addresses open in the desktop's browser: on in the window, off
    /// headless and in tests, which only record them.
    bool opensAddresses() const { return opensAddresses_; }
    void SetOpensAddresses(bool on) { opensAddresses_ = on; }
    /// Set when the log file could not be opened: the game goes on without it.
    const std::optional<std::string>& LogFileNotice() const { return logFileNotice_; }

    /// Something each new process runs first (adds systems and services).
    using Installer = std::function<void(Process&)>;
    void AddInstaller(Installer installer) { installers_.push_back(std::move(installer)); }
    const std::vector<Installer>& installers() const { return installers_; }

    /// The parsed data of scene `name` (assets/scenes/NAME.scene.json); read once, then cached.
    const nlohmann::json& SceneData(const std::string& name);
    /// Reads scene `name`'s file afresh next time (the scene fuzzer rewrites it per input).
    void ForgetSceneData(const std::string& name) { jsonCache_.erase(SceneFileName(name)); }
    /// The parsed data of prefab `name` (assets/prefabs/NAME.prefab.json).
    const nlohmann::json& PrefabData(const std::string& name);
    /// The path shown in messages for a scene or prefab file.
    std::string SceneFileName(const std::string& name) const;
    std::string PrefabFileName(const std::string& name) const;
    bool PrefabExists(const std::string& name) const;

private:
    const nlohmann::json& Cached(const std::string& folder, const std::string& fileName);

    const TypeCatalog& types_;
    EnvironmentOptions options_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<DataFolderLock> lock_;
    std::optional<std::string> logFileNotice_;
    bool opensAddresses_ = false;
    Settings settings_;
    std::unique_ptr<Prefs> prefs_;
    ServiceMap services_;
    std::vector<Installer> installers_;
    // What this environment has used of the program's JsonFileCache, by file.
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> jsonCache_;
    // Prefabs by name: a town instantiates the same few hundreds of times.
    mutable std::unordered_map<std::string, bool> prefabExists_;
    std::unordered_map<std::string, const nlohmann::json*> prefabData_;
};

}  // namespace fd
