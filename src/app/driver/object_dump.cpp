/*
 * Builds JSON from live game state, either for one object with everything below it or for the
 * whole process. The process dump applies the object dump to the roots of the active and the
 * persistent scene, and the object dump calls itself for each child. Component values come from
 * the registered field list, through the write function each field carries. Turning the result
 * into text is a separate last step.
 */
#include "app/driver/object_dump.h"

#include "platform/core/basic_codecs.h"
#include "platform/core/process.h"

namespace fd::driver {

nlohmann::json DumpObject(const SceneObject& object) {
    nlohmann::json out;
    const Transform& t = object.transform();
    Vec3 p = t.position();
    Vec3 r = t.eulerAngles();
    out["name"] = object.name();
    out["tag"] = object.tag();
    out["layer"] = object.layer();
    out["activeSelf"] = object.activeSelf();
    out["activeInHierarchy"] = object.activeInHierarchy();
    out["position"] = FieldCodec<Vec3>::Write(p);
    out["rotation"] = FieldCodec<Vec3>::Write(r);
    // Made an array up front so that an object without components shows [] and not null, which is
    // what an untouched json value prints.
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.components()) {
        nlohmann::json entry;
        entry["type"] = c->Type().name;
        entry["enabled"] = c->enabled();
        for (const FieldInfo& f : c->Type().fields) {
            // A static field has no instance to read from; DumpProcess lists those once, under
            // processWide.
            if (!f.isStatic) {
                entry[f.name] = f.write(f.instanceAccess(*c));
            }
        }
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < t.childCount(); ++i) {
        children.push_back(DumpObject(t.GetChild(i).gameObject()));
    }
    out["children"] = std::move(children);
    return out;
}

nlohmann::json DumpProcess(Process& process) {
    nlohmann::json out;
    out["scene"] = process.scenes().activeScene().name();
    out["time"] = process.time().time();
    out["timeScale"] = process.time().timeScale();
    out["frame"] = process.time().frameCount();
    auto roots = [](Scene& scene) {
        nlohmann::json list = nlohmann::json::array();
        for (SceneObject* root : scene.roots()) {
            list.push_back(DumpObject(*root));
        }
        return list;
    };
    out["objects"] = roots(process.scenes().activeScene());
    out["persistent"] = roots(process.scenes().persistentScene());
    // Starts as null and becomes an object at the first static field, so a process without such
    // fields shows null here.
    nlohmann::json statics;
    for (const auto& type : process.types().All()) {
        for (const FieldInfo& f : type->fields) {
            if (f.isStatic) {
                statics[f.qualifiedName] = f.write(f.staticAccess(process));
            }
        }
    }
    out["processWide"] = std::move(statics);
    return out;
}

std::string JsonText(const nlohmann::json& value, int indent) {
    // The library's default handler throws on invalid UTF-8. A negative indent puts everything on
    // one line.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace fd::driver
