#pragma once
// Reads one section of settings.json for a platform piece (the ad and video networks), collecting
// every problem as "FILE: section.key: message" so one run reports them all; Finish throws them
// together as a SceneDataError. Absent keys read as nullopt, so each reader picks its defaults.

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fd {

class Settings;

/// A place in the section: its JSON and its dotted path ("ads.reward").
struct SettingsNode {
    const nlohmann::json* json;
    std::string path;
};

/// Checks and reads one section; see the file comment.
class SettingsReader {
public:
    /// Reads section `section` ("ads") of `settings`.
    SettingsReader(const Settings& settings, const std::string& section);

    /// The section itself ({} when absent; a problem when not an object).
    SettingsNode Root() const { return {root_, section_}; }
    /// The object under `key` of `node` ({} when absent; a problem when not an object).
    SettingsNode Child(const SettingsNode& node, const std::string& key);
    /// Reports every key of `node` that is not in `known` as an unknown setting (typos).
    void OnlyKeys(const SettingsNode& node, std::initializer_list<const char*> known);
    /// A number of at least `min` and at most `max` under `key`.
    std::optional<double> Number(const SettingsNode& node, const std::string& key, double min,
                                 double max);
    /// A non-empty text under `key`.
    std::optional<std::string> Text(const SettingsNode& node, const std::string& key);
    /// true or false under `key`.
    std::optional<bool> Flag(const SettingsNode& node, const std::string& key);
    /// An object of names to non-empty texts under `key` (empty when absent).
    std::map<std::string, std::string> Texts(const SettingsNode& node, const std::string& key);

    /// Notes a problem with the setting at `path`.
    void Problem(const std::string& path, const std::string& message);
    /// Throws SceneDataError with every problem noted, if there is any.
    void Finish() const;
    /// The settings file as messages name it.
    const std::string& file() const { return file_; }

private:
    const nlohmann::json* Find(const SettingsNode& node, const std::string& key) const;

    std::string file_;
    std::string section_;
    const nlohmann::json* root_;
    std::vector<std::string> problems_;
};

/// "FILE: path: message", the form of every settings message.
std::string SettingsMessage(const std::string& file, const std::string& path,
                            const std::string& message);

}  // namespace fd
