#include "app/headless_play.h"

#include <cmath>
#include <iostream>

#include "app/game_host.h"
#include "platform/core/data_folder.h"
#include "platform/core/scene_data_error.h"

namespace fd::app {

int RunHeadlessPlay(const CommonOptions& options, double seconds) {
    try {
        GameHost host(options, /*logToConsole=*/true);
        if (const auto& notice = host.env().prefs().RecoveryNotice()) {
            std::cout << "familyday: " << *notice << "\n";
        }
        const auto& scenes = host.env().settings().scenes();
        std::cout << "familyday: this build has no window front end yet, and no level can be "
                     "played yet.\n"
                  << "familyday: running the first scene \"" << scenes.front()
                  << "\" headless instead (no window is opened).\n";
        host.Start(scenes.front());
        int frames = static_cast<int>(std::ceil(seconds / host.frameTime()));
        host.RunFrames(frames);
        Process& p = host.process();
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
