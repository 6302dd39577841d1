/*
 * Plays a scene for a given span of game time without a window and reports on the console. The
 * scene name is checked against the settings before a process starts, and a requested level goes
 * into the prefs. The loop then runs single frames, printing each scene change it sees and ending
 * early with the host's exit code when the host must stop.
 */
#include "app/headless_play.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "app/common/run_guarded.h"
#include "app/game_host.h"

namespace fd::app {

int RunHeadlessPlay(const CommonOptions& options, double seconds, const PlayStart& start) {
    return RunGuarded({std::cerr}, [&]() -> int {
        GameHost host(options, /*logToConsole=*/true);
        const auto& scenes = host.env().settings().scenes();
        std::string scene = start.scene.empty() ? scenes.front() : start.scene;
        if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
            std::string names;
            for (const std::string& name : scenes) {
                names += (names.empty() ? "" : ", ") + name;
            }
            std::cerr << "familyday: --scene \"" << scene << "\": no such scene (the scenes are "
                      << names << ")\n";
            return kExitBadInput;
        }
        if (start.level) {
            // Written before Start, so the level is already in the prefs when the scene's objects
            // wake.
            host.env().prefs().SetInt("Levels", *start.level);
        }
        std::cout << "familyday: no display here, so no window opens; `familyday autoplay` "
                     "plays the levels.\n"
                  << "familyday: running " << (start.scene.empty() ? "the first scene" : "scene")
                  << " \"" << scene << "\""
                  << (start.level ? " at level " + std::to_string(*start.level) : "")
                  << " headless instead (no window is opened).\n";
        host.Start(scene);
        Process& p = host.process();
        // Frame by frame, so that every scene change on the way is reported.
        std::string shown = p.scenes().activeScene().name();
        // Rounds up to whole frames: 0.99 s at 60 fps is 59.4, so 60 run; zero or negative seconds
        // run none.
        const int frames = static_cast<int>(std::ceil(seconds / host.frameTime()));
        for (int i = 0; i < frames; ++i) {
            host.RunFrames(1);
            // Checked before the scene comparison, so a stopping frame reports no handover and the
            // closing summary is skipped.
            if (auto stop = host.MustStop()) {
                for (const std::string& line : stop->messages) {
                    std::cerr << line << "\n";
                }
                return stop->exitCode;
            }
            const std::string& now = p.scenes().activeScene().name();
            // Compares names once per frame: two changes within one frame show as one, and
            // reloading the same scene shows nothing.
            if (now != shown) {
                std::cout << "familyday: after " << p.time().time() << " s \"" << shown
                          << "\" handed over to \"" << now << "\".\n";
                shown = now;
            }
        }
        std::cout << "familyday: ran " << p.time().frameCount() << " frames (" << p.time().time()
                  << " s of game time); the active scene is \"" << p.scenes().activeScene().name()
                  << "\".\n";
        return kExitOk;
    });
}

}  // namespace fd::app
