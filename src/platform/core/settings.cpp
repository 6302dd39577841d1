/*
 * Turns settings JSON into a Settings object or throws one SceneDataError. Load reads the file and
 * passes it to FromJson, which gathers messages in one list, so a single run can show several
 * mistakes; a root that is not an object ends the check at once. The raw JSON is kept once the
 * checks have passed, and Section hands out parts of it.
 */
#include "platform/core/settings.h"

#include <algorithm>
#include <set>

#include "platform/core/json_file.h"
#include "platform/core/scene_data_error.h"

namespace fd {

// FromJson reports a top-level key that is not listed here, so a new section has to be added
// before a file can use it.
const std::vector<std::string>& Settings::KnownSections() {
    static const std::vector<std::string> known = {
        "appIdentifier", "scenes",  "autoload", "addresses", "ads",     "videoAds",
        "analytics",     "physics", "audio",    "window",    "headless"};
    return known;
}

namespace {

std::string Where(const std::string& file, const std::string& key) {
    return file + ": " + key + ": ";
}

// Returns the good names in file order and adds a message for each bad entry, going on to the next
// one. The result can be shorter than the input, but FromJson throws in that case, so no caller of
// Load sees a partial list.
std::vector<std::string> ReadNameList(const nlohmann::json& j, const std::string& file,
                                      const std::string& key, std::vector<std::string>& errors) {
    std::vector<std::string> out;
    if (!j.is_array()) {
        errors.push_back(Where(file, key) + "expected a list of names");
        return out;
    }
    std::set<std::string> seen;
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = key + "[" + std::to_string(i) + "]";
        if (!j[i].is_string() || j[i].get<std::string>().empty()) {
            errors.push_back(Where(file, at) + "expected a non-empty name");
            continue;
        }
        std::string name = j[i].get<std::string>();
        // "Level.1" passes; "a/b", "a\b" and ".." do not.
        if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..") {
            errors.push_back(Where(file, at) + "\"" + name + "\" is not a plain name");
            continue;
        }
        // For ["A", "B", "A"] the first A stays and the entry [2] is reported.
        if (!seen.insert(name).second) {
            errors.push_back(Where(file, at) + "\"" + name + "\" is listed twice");
            continue;
        }
        out.push_back(name);
    }
    return out;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    std::string name = file.string();
    return FromJson(ReadJsonFile(file, name), name);
}

Settings Settings::FromJson(const nlohmann::json& json, const std::string& displayName) {
    Settings s;
    s.displayName_ = displayName;
    std::vector<std::string> errors;
    if (!json.is_object()) {
        throw SceneDataError({displayName + ": expected an object of settings"});
    }
    const auto& known = KnownSections();
    for (const auto& [key, value] : json.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            errors.push_back(Where(displayName, key) + "unknown setting");
        }
    }
    // The one required key; the others keep their defaults when absent. The contains tests matter
    // because operator[] on a const JSON object must not be given a missing key.
    if (!json.contains("scenes")) {
        errors.push_back(Where(displayName, "scenes") +
                         "missing: the list of scenes in build order");
    } else {
        s.scenes_ = ReadNameList(json["scenes"], displayName, "scenes", errors);
        // ReadNameList accepts an empty list, which is fine for autoload but not for scenes. A
        // value that is not a list has already been reported there.
        if (json["scenes"].is_array() && json["scenes"].empty()) {
            errors.push_back(Where(displayName, "scenes") + "needs at least one scene");
        }
    }
    if (json.contains("autoload")) {
        s.autoload_ = ReadNameList(json["autoload"], displayName, "autoload", errors);
    }
    if (json.contains("appIdentifier")) {
        if (json["appIdentifier"].is_string()) {
            s.appIdentifier_ = json["appIdentifier"].get<std::string>();
        } else {
            errors.push_back(Where(displayName, "appIdentifier") + "expected a text");
        }
    }
    if (json.contains("addresses")) {
        const auto& a = json["addresses"];
        if (!a.is_object()) {
            errors.push_back(Where(displayName, "addresses") +
                             "expected an object of names to addresses");
        } else {
            for (const auto& [key, value] : a.items()) {
                if (!value.is_string()) {
                    errors.push_back(Where(displayName, "addresses." + key) + "expected a text");
                } else {
                    s.addresses_[key] = value.get<std::string>();
                }
            }
        }
    }
    if (!errors.empty()) {
        throw SceneDataError(std::move(errors));
    }
    s.raw_ = json;
    return s;
}

// A name set to an empty text gives the same result as a name that is not set.
std::string Settings::Address(const std::string& name) const {
    auto it = addresses_.find(name);
    return it == addresses_.end() ? std::string() : it->second;
}

// The result refers into raw_ or to the static empty object, so it must not outlive this Settings.
// FromJson does not check the type of sections such as "physics"; their reader has to.
const nlohmann::json& Settings::Section(const std::string& name) const {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = raw_.find(name);
    return it == raw_.end() ? empty : *it;
}

}  // namespace fd
