#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace fd {

/// The build settings of assets/settings.json: the scene list (its order is the build index),
/// the autoload prefabs, the application identifier, web addresses, and sections that other
/// platform pieces read for themselves (ads, physics...).
class Settings {
public:
    /// Reads and checks the file; throws SceneDataError naming the file and the key.
    static Settings Load(const std::filesystem::path& file);
    /// Checks settings given as JSON (tests); `displayName` is used in messages.
    static Settings FromJson(const nlohmann::json& json, const std::string& displayName);

    const std::vector<std::string>& scenes() const { return scenes_; }
    const std::vector<std::string>& autoload() const { return autoload_; }
    const std::string& appIdentifier() const { return appIdentifier_; }
    /// A web address by name; empty when not set.
    std::string Address(const std::string& name) const;
    /// A whole section for its own reader ({} when absent).
    const nlohmann::json& Section(const std::string& name) const;
    const std::string& displayName() const { return displayName_; }

    /// Top-level keys the file may hold; anything else is reported as a typo.
    static const std::vector<std::string>& KnownSections();

private:
    std::string displayName_;
    std::vector<std::string> scenes_;
    std::vector<std::string> autoload_;
    std::string appIdentifier_;
    std::map<std::string, std::string> addresses_;
    nlohmann::json raw_ = nlohmann::json::object();
};

}  // namespace fd
