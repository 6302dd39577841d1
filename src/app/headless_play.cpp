#include "app/headless_play.h"

#include <cmath>
#include <iostream>
#include <string>

#include "app/game_host.h"
#include "platform/core/data_folder.h"
#include "platform/core/scene_data_error.h"

namespace fd::app {

int RunHeadlessPlay(const CommonOptions& options, double seconds) {
    try {
        GameHost host(options, /*logToConsole=*/true);
        const auto& scenes = host.env().settings().scenes();
        std::cout << "familyday: this build has no window front end yet; `familyday autoplay` "
                     "plays the levels.\n"
                  << "familyday: running the first scene \"" << scenes.front()
                  << "\" headless instead (no window is opened).\n";
        host.Start(scenes.front());
        Process& p = host.process();
        // Frame by frame, so that every scene change on the way is reported.
        std::string shown = p.scenes().activeScene().name();
        const int frames = static_cast<int>(std::ceil(seconds / host.frameTime()));
        for (int i = 0; i < frames; ++i) {
            host.RunFrames(1);
            if (auto stop = host.MustStop()) {
                for (const std::string& line : stop->messages) {
                    std::cerr << line << "\n";
                }
                return stop->exitCode;
            }
            const std::string& now = p.scenes().activeScene().name();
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
    } catch (const SceneDataError& e) {
        std::cerr << e.what() << "\n";
        return kExitBadInput;
    } catch (const DataFolderError& e) {
        std::cerr << "familyday: " << e.what() << "\n";
        return kExitNoDataDir;
    }
}

}  // namespace fd::app
