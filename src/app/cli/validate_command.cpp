#include "app/cli/validate_command.h"

#include "app/scratch_folder.h"

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/cli/control_overlap.h"
#include "app/common/run_guarded.h"
#include "app/game_host.h"
#include "app/type_registration.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"

namespace fd::app {

namespace {

// Lists the prefabs directly in the prefabs folder by file name without the suffix:
// `car.prefab.json` gives `car`. A missing folder gives an empty list, which counts as no prefabs
// rather than as an error.
std::vector<std::string> PrefabNames(const std::filesystem::path& assets) {
    std::vector<std::string> names;
    std::filesystem::path dir = assets / "prefabs";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        return names;
    }
    const std::string suffix = ".prefab.json";
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() && file.ends_with(suffix)) {
            names.push_back(file.substr(0, file.size() - suffix.size()));
        }
    }
    // Directory order is unspecified; sorting keeps the problems in the same order from run to
    // run.
    std::sort(names.begin(), names.end());
    return names;
}

// Each problem once, however many scenes and prefabs use the file it is in (a broken prefab the
// town places hundreds of times), with how many of the checks met it.
class Problems {
public:
    /// The messages of one scene's or prefab's check.
    void Add(const std::vector<std::string>& messages) {
        std::set<std::string> once(messages.begin(), messages.end());
        for (const std::string& m : once) {
            if (checks_[m]++ == 0) {
                order_.push_back(m);
            }
        }
    }
    bool empty() const { return order_.empty(); }
    size_t size() const { return order_.size(); }
    void Print(std::ostream& out) const {
        for (const std::string& m : order_) {
            const int n = checks_.at(m);
            out << m;
            if (n > 1) {
                out << " (met by " << n << " of the scenes and prefabs checked)";
            }
            out << "\n";
        }
    }

private:
    std::vector<std::string> order_;
    std::map<std::string, int> checks_;
};

}  // namespace

int RunValidate(const CommonOptions& options) {
    Problems problems;
    int scenes = 0, prefabs = 0;
    // Checking must not touch the player's saves: a throw-away data folder, removed however the
    // check ends.
    ScratchFolder scratch;
    const int checked = RunGuarded({std::cerr}, [&]() -> int {
        try {
            CommonOptions quiet = options;
            quiet.dataDir = scratch.Make("familyday-validate");
            if (!quiet.dataDir) {
                std::cerr << "familyday validate: cannot make a scratch data folder\n";
                return kExitNoDataDir;
            }
            GameHost host(quiet, /*logToConsole=*/false);
            Environment& env = host.env();
            Process process(env);  // builds the autoloads, so their errors show here too
            for (const std::string& name : env.settings().scenes()) {
                ++scenes;
                try {
                    Scene scratchScene(name, -1);
                    SceneBuilder builder(process, scratchScene, env.SceneFileName(name));
                    builder.BuildScene(env.SceneData(name));
                    const auto overlaps =
                        OverlappingControls(scratchScene, env.SceneFileName(name));
                    problems.Add(overlaps);
                } catch (const SceneDataError& e) {
                    problems.Add(e.Messages());
                }
            }
            for (const std::string& name : PrefabNames(env.assetsDir())) {
                ++prefabs;
                try {
                    Scene scratchScene(name, -1);
                    SceneBuilder builder(process, scratchScene, env.PrefabFileName(name));
                    if (env.PrefabData(name).contains("objects")) {
                        // A group stands only in a scene: checked as a scene of its own.
                        builder.BuildScene({{"objects", {{{"prefab", name}}}}});
                    } else {
                        builder.BuildPrefab(name, nullptr);
                    }
                } catch (const SceneDataError& e) {
                    problems.Add(e.Messages());
                }
            }
        } catch (const SceneDataError& e) {
            // Nothing could be checked (no assets, bad settings, an autoload that does not build):
            // the guard says what, and no count of problems follows it.
            if (scenes == 0 && prefabs == 0) {
                throw;
            }
            problems.Add(e.Messages());
        }
        return kExitOk;
    });
    if (checked != kExitOk) {
        return checked;
    }
    problems.Print(std::cerr);
    if (!problems.empty()) {
        std::cerr << "validate: " << problems.size() << " problem(s)\n";
        return kExitBadInput;
    }
    std::cout << "validate: " << scenes << " scenes and " << prefabs << " prefabs are valid\n";
    return kExitOk;
}

// Registers the types in a catalog of its own, so it works without assets or a data folder.
int ListMethods(std::ostream& out) {
    TypeCatalog catalog;
    RegisterAllTypes(catalog);
    for (const auto& type : catalog.All()) {
        for (const MethodInfo& method : type->methods) {
            out << method.qualifiedName << "\n";
        }
    }
    return kExitOk;
}

int ListFields(std::ostream& out) {
    TypeCatalog catalog;
    RegisterAllTypes(catalog);
    for (const auto& type : catalog.All()) {
        out << type->name << '\n';  // a type of no fields is known too
        for (const FieldInfo& field : type->fields) {
            out << field.qualifiedName << '\t' << field.typeName;
            if (field.isStatic) {
                out << "\tprocess-wide";
            } else if (field.required) {
                out << "\trequired";
            }
            out << '\n';
        }
    }
    return kExitOk;
}

}  // namespace fd::app
