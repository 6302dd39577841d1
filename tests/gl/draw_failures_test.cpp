// What stops the game from drawing ends it with exit 3 and the reason: a GL driver that cannot
// be loaded (not the X library's own exit 1, the code of failed expectations) and a damaged
// font (not a crash in the font reader).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "support/run_familyday.h"
#include "support/test_game.h"

namespace fd::test {

namespace {

TEST(GlDriverFailure, TheWindowSaysWhyAndExitsThree) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xvfb-run is missing (scripts/bootstrap installs it)";
    }
    TempFolder data;
    // The server keeps its drivers; only the game looks for its GL driver where there is none.
    // A window that opens after all plays on: the time-out ends it (exit 124).
    RunResult r =
        RunProgram("xvfb-run", {"-a", "env", "LIBGL_DRIVERS_PATH=/nonexistent", "timeout", "120",
                                FD_FAMILYDAY_EXE, "--data-dir", (data.path() / "saves").string()});
    EXPECT_EQ(r.exitCode, 3) << r.output;
    EXPECT_NE(r.output.find("familyday: cannot draw: "), std::string::npos) << r.output;
}

TEST(DamagedFont, IsAnErrorNamingTheFileNotACrash) {
    const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu";
    std::ifstream in(system / "DejaVuSans.ttf", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(whole.empty()) << "fonts-dejavu-core is missing";
    std::mt19937 random(20);
    std::string noise(3000, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    // Its tables' places kept, their contents overwritten from the middle on.
    std::string scrambled = whole;
    for (size_t i = scrambled.size() / 2; i < scrambled.size(); ++i) {
        scrambled[i] = static_cast<char>(random());
    }
    const struct {
        const char* label;
        std::string bytes;
        bool refused;  // else read as far as it is sound: drawn, maybe with odd glyphs
    } cases[] = {{"random bytes", noise, true},
                 {"truncated", whole.substr(0, whole.size() / 3), true},
                 {"scrambled tables", scrambled, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFolder fonts;
        std::ofstream(fonts.path() / "DejaVuSans.ttf", std::ios::binary) << c.bytes;
        std::filesystem::copy_file(system / "DejaVuSans-Bold.ttf",
                                   fonts.path() / "DejaVuSans-Bold.ttf");
        RunResult r = RunProgram("env", {"FD_FONTS=" + fonts.path().string(), FD_FAMILYDAY_EXE,
                                         "screenshot", (fonts.path() / "shot.png").string()});
        if (!c.refused) {
            EXPECT_EQ(r.exitCode, 0) << r.output;
            continue;
        }
        EXPECT_EQ(r.exitCode, 3) << r.output;
        EXPECT_NE(r.output.find("the font " + (fonts.path() / "DejaVuSans.ttf").string() +
                                " is damaged: "),
                  std::string::npos)
            << r.output;
    }
}

}  // namespace

}  // namespace fd::test
