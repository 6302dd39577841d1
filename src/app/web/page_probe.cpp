/*
 * Answers one text query about the running process with a JSON string. Probe splits the query at
 * its first space into a verb and an argument, and Answer picks the branch for that verb, using
 * Find where the argument names a scene object. Failures are thrown as exceptions below Probe,
 * which turns them into an error object.
 */
#include "app/web/page_probe.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/driver/driver_platform.h"
#include "app/driver/scenario_target.h"
#include "app/driver/target_resolver.h"
#include "platform/core/environment.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/device/screen.h"

namespace fd::app::web {

namespace {

using nlohmann::json;

SceneObject& Find(Process& process, const std::string& word) {
    auto target = driver::ParseTarget(word);
    if (!target) {
        throw std::runtime_error(target.error());
    }
    return driver::TargetResolver(process).Object(*target);
}

json Answer(Process& process, const std::string& verb, const std::string& arg, double cssPerPixel,
            bool mayWrite) {
    if (verb == "rect") {
        const Vec2 layout = driver::LayoutCenter(process, Find(process, arg), arg);
        const Screen& screen = Screen::Of(process);
        const float w = static_cast<float>(screen.width());
        const float h = static_cast<float>(screen.height());
        // Layout units of the 1280x720 reference, lower left origin, to CSS pixels, top left.
        const float scale = std::min(w / 1280.0f, h / 720.0f);
        // Screen y grows downward, so the scaled height is taken from h. On a 1920x1080 screen
        // scale is 1.5: layout (640, 360) becomes (960, 540), and at 0.5 CSS pixels per pixel the
        // answer is (480, 270).
        return {{"x", layout.x * scale * cssPerPixel}, {"y", (h - layout.y * scale) * cssPerPixel}};
    }
    if (verb == "active") {
        return {{"active", Find(process, arg).activeInHierarchy()}};
    }
    if (verb == "pref") {
        const Prefs& prefs = process.env().prefs();
        return {{"has", prefs.HasKey(arg)},
                {"int", prefs.GetInt(arg)},
                {"string", prefs.GetString(arg)}};
    }
    if (verb == "position") {
        const Vec3 p = Find(process, arg).transform().position();
        return {{"x", p.x}, {"y", p.y}, {"z", p.z}};
    }
    if (verb == "store") {
        return {{"file", process.env().prefs().File().string()}};
    }
    // Without mayWrite this falls through to the unknown query error.
    if (verb == "set-pref" && mayWrite) {
        const size_t space = arg.find(' ');
        if (space == std::string::npos) {
            throw std::runtime_error("set-pref needs a key and a number");
        }
        // The key ends at the first space, so it cannot contain one. std::stoi throws on text that
        // is not a number or does not fit an int, and nothing is stored then.
        process.env().prefs().SetInt(arg.substr(0, space), std::stoi(arg.substr(space + 1)));
        return {{"ok", true}};
    }
    throw std::runtime_error("unknown query \"" + verb + "\"");
}

}  // namespace

std::string Probe(Process& process, const std::string& query, double cssPerPixel, bool mayWrite) {
    const size_t space = query.find(' ');
    // With no space, find gives npos and substr takes the whole query as the verb.
    const std::string verb = query.substr(0, space);
    const std::string arg = space == std::string::npos ? "" : query.substr(space + 1);
    try {
        return Answer(process, verb, arg, cssPerPixel, mayWrite).dump();
    } catch (const std::exception& e) {
        return json{{"error", e.what()}}.dump();
    }
}

}  // namespace fd::app::web
