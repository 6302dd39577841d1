/*
 * Loads the window front end from a shared library at run time, so the program itself starts
 * without it. The places are tried in order and the first library that yields an entry wins. Each
 * failure is noted, and the notes form the error when none does.
 */
#include "app/cli/window_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fd::app {

namespace {

namespace fs = std::filesystem;

constexpr const char* kModuleName = "libfamilyday_window.so";

// For /usr/bin/familyday these are /usr/bin and then /usr/lib/familyday. The list is empty when
// the program's path cannot be read, which the final error message tells apart.
std::vector<fs::path> Places() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        return {};
    }
    const fs::path bin = exe.parent_path();
    return {bin / kModuleName, bin.parent_path() / "lib" / "familyday" / kModuleName};
}

}  // namespace

Expected<const WindowEntry*> LoadWindowFrontEnd() {
    std::string tried;
    auto note = [&](const fs::path& place, const std::string& why) {
        tried += (tried.empty() ? "" : ", ") + place.string() + " (" + why + ")";
    };
    for (const fs::path& place : Places()) {
        std::error_code ec;
        if (!fs::is_regular_file(place, ec)) {
            note(place, "missing");
            continue;
        }
        // Loaded once and kept: the process ends with the window.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        // With RTLD_NOW an unresolved symbol already fails here, not later in the middle of a
        // call.
        if (module == nullptr) {
            // Read once into a variable, because dlerror clears its message when called.
            const char* why = dlerror();
            note(place, why != nullptr ? why : "not loadable");
            continue;
        }
        using EntryFn = const WindowEntry* (*)();
        auto entry = reinterpret_cast<EntryFn>(dlsym(module, FD_WINDOW_ENTRY_SYMBOL));
        // A library without the symbol and one whose entry function returns null are treated
        // alike.
        const WindowEntry* front = entry != nullptr ? entry() : nullptr;
        if (front == nullptr) {
            note(place, "no entry point");
            continue;
        }
        return front;
    }
    return Fail("cannot load the window front end: " +
                (tried.empty() ? std::string("the program's own place is unknown") : tried));
}

}  // namespace fd::app
