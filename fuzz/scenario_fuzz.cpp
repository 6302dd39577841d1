// Feeds arbitrary bytes to the scenario parser. Bad input must end in a ScenarioError with a
// real line number, never in a crash, a hang or any other exception.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "app/driver/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fd::driver;
    std::string_view source(reinterpret_cast<const char*>(data), size);
    try {
        int previous = 0;
        for (const Command& command : ParseScenario(source, "fuzz.scenario")) {
            // Lines only go forward, one command each, and every command has a name.
            if (command.line <= previous || CommandName(command) == "?") {
                std::abort();
            }
            previous = command.line;
        }
    } catch (const ScenarioError& error) {
        if (error.line < 1 || error.message.empty()) {
            std::abort();
        }
    }
    // The word parsers on their own, with bytes the line splitter would never hand them.
    std::string_view word = source.substr(0, source.find('\n'));
    auto target = ParseTarget(word);
    if (!target && target.error().empty()) {
        std::abort();
    }
    auto member = ParseMemberRef(word);
    if (!member && member.error().empty()) {
        std::abort();
    }
    return 0;
}
