#include "platform/core/json_file_cache.h"

#include "platform/core/json_file.h"

namespace fd {

JsonFileCache& JsonFileCache::OfProgram() {
    static JsonFileCache& cache = *new JsonFileCache();
    return cache;
}

std::shared_ptr<const nlohmann::json> JsonFileCache::Load(const std::filesystem::path& file,
                                                          const std::string& displayName,
                                                          const std::filesystem::path& bakedFile) {
    // The text is read every time: it is what tells whether the data held is still the file's.
    std::string text = ReadTextFile(file, displayName);
    const std::lock_guard lock(mutex_);
    auto it = entries_.find(file.string());
    if (it != entries_.end() && it->second.text == text) {
        return it->second.data;
    }
    auto data = std::make_shared<const nlohmann::json>(ParseJsonData(text, displayName, bakedFile));
    // A replaced entry's data lives on in the games still holding it.
    entries_[file.string()] = Entry{std::move(text), data};
    return data;
}

}  // namespace fd
