/*
 * Checks one section of the settings and gathers what is wrong with it instead of stopping at the
 * first bad key. The constructor picks the section as root, Child steps down into nested objects,
 * and the typed readers look keys up and return nothing both for an absent key and for a rejected
 * value, so a caller can keep its default in either case. Rejected values are recorded through
 * Problem and surface only when Finish throws them together, so Finish has to come after the last
 * read.
 */
#include "platform/ads/settings_reader.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/scene_data_error.h"
#include "platform/core/settings.h"

namespace fd {

namespace {
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

std::string Kind(const nlohmann::json& j) {
    if (j.is_null()) {
        return "null";
    }
    if (j.is_boolean()) {
        return "true or false";
    }
    if (j.is_number()) {
        return "a number";
    }
    if (j.is_string()) {
        return "a text";
    }
    if (j.is_array()) {
        return "a list";
    }
    return "an object";
}
}  // namespace

std::string SettingsMessage(const std::string& file, const std::string& path,
                            const std::string& message) {
    return file + ": " + path + ": " + message;
}

SettingsReader::SettingsReader(const Settings& settings, const std::string& section)
    : file_(settings.displayName()), section_(section), root_(&settings.Section(section)) {
    // A section of the wrong type is reported once here; the empty root then makes later lookups
    // find nothing rather than add follow-on problems.
    if (!root_->is_object()) {
        Problem(section_, "expected an object of settings, got " + Kind(*root_));
        root_ = &EmptyObject();
    }
}

// A key written as null counts as found, so the typed readers reject it instead of treating it as
// absent.
const nlohmann::json* SettingsReader::Find(const SettingsNode& node, const std::string& key) const {
    auto it = node.json->find(key);
    return it == node.json->end() ? nullptr : &*it;
}

SettingsNode SettingsReader::Child(const SettingsNode& node, const std::string& key) {
    std::string path = node.path + "." + key;
    const nlohmann::json* j = Find(node, key);
    if (j == nullptr) {
        return {&EmptyObject(), path};
    }
    if (!j->is_object()) {
        Problem(path, "expected an object, got " + Kind(*j));
        return {&EmptyObject(), path};
    }
    return {j, path};
}

void SettingsReader::OnlyKeys(const SettingsNode& node, std::initializer_list<const char*> known) {
    for (const auto& item : node.json->items()) {
        const std::string& key = item.key();
        bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return key == k; });
        if (!ok) {
            Problem(node.path + "." + key, "unknown setting");
        }
    }
}

std::optional<double> SettingsReader::Number(const SettingsNode& node, const std::string& key,
                                             double min, double max) {
    const nlohmann::json* j = Find(node, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    std::string path = node.path + "." + key;
    if (!j->is_number()) {
        Problem(path, "expected a number, got " + Kind(*j));
        return std::nullopt;
    }
    // Both bounds are inclusive. The finite test is needed because NaN compares false with min and
    // max and would pass both. With min 0.1, a value of 0.05 gives "expected a number of at least
    // 0.1, got 0.05".
    double v = j->get<double>();
    if (!std::isfinite(v) || v < min) {
        Problem(path,
                "expected a number of at least " + fmt::format("{}", min) + ", got " + j->dump());
        return std::nullopt;
    }
    if (v > max) {
        Problem(path,
                "expected a number of at most " + fmt::format("{}", max) + ", got " + j->dump());
        return std::nullopt;
    }
    return v;
}

std::optional<std::string> SettingsReader::Text(const SettingsNode& node, const std::string& key) {
    const nlohmann::json* j = Find(node, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    std::string path = node.path + "." + key;
    // The type test comes first because get throws on a JSON value that is not a string.
    if (!j->is_string() || j->get<std::string>().empty()) {
        Problem(path, "expected a non-empty text, got " + (j->is_string() ? "\"\"" : Kind(*j)));
        return std::nullopt;
    }
    return j->get<std::string>();
}

std::optional<bool> SettingsReader::Flag(const SettingsNode& node, const std::string& key) {
    const nlohmann::json* j = Find(node, key);
    if (j == nullptr) {
        return std::nullopt;
    }
    if (!j->is_boolean()) {
        Problem(node.path + "." + key, "expected true or false, got " + Kind(*j));
        return std::nullopt;
    }
    return j->get<bool>();
}

std::map<std::string, std::string> SettingsReader::Texts(const SettingsNode& node,
                                                         const std::string& key) {
    std::map<std::string, std::string> out;
    SettingsNode child = Child(node, key);
    // A bad entry is reported under its own path, such as "ads.units.banner_hf", and left out
    // while the rest are still read.
    for (const auto& [name, value] : child.json->items()) {
        if (auto text = Text(child, name)) {
            out[name] = *text;
        }
    }
    return out;
}

void SettingsReader::Problem(const std::string& path, const std::string& message) {
    problems_.push_back(SettingsMessage(file_, path, message));
}

void SettingsReader::Finish() const {
    if (!problems_.empty()) {
        throw SceneDataError(problems_);
    }
}

}  // namespace fd
