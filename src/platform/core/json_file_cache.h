#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

namespace fd {

/// Scene and prefab data read once per program run. Every game started in the run (each
/// scenario file, each test) shares what it parsed while the file's text stays the same; a file
/// whose text changed is read again. The data is immutable, so sharing it keeps each new
/// Process a fresh start.
class JsonFileCache {
public:
    /// The program's one cache. It is never destroyed: at exit the town's tens of thousands of
    /// values are left to the operating system instead of being walked and freed one by one.
    static JsonFileCache& OfProgram();

    /// The data of `file` (errors name `displayName`, as ReadJsonFile). `bakedFile` is the
    /// build's binary form of it, used when it was made from the file's present text.
    std::shared_ptr<const nlohmann::json> Load(const std::filesystem::path& file,
                                               const std::string& displayName,
                                               const std::filesystem::path& bakedFile);

private:
    JsonFileCache() = default;

    struct Entry {
        std::string text;
        std::shared_ptr<const nlohmann::json> data;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace fd
