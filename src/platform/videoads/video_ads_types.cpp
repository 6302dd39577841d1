/*
 * Sets up the shared ad objects once, then adds an installer that builds a session over them for
 * every process.
 */
#include "platform/videoads/video_ads_types.h"

#include <memory>

#include "platform/ads/ad_back_end.h"
#include "platform/core/process.h"
#include "platform/videoads/video_ad_network.h"
#include "platform/videoads/video_ad_session.h"

namespace fd {

void InstallVideoAds(Environment& env) {
    // Fetching both here makes bad settings fail at install, not at the first process.
    AdBackEnd::Of(env);
    VideoAdNetwork::Of(env);
    env.AddInstaller([](Process& p) {
        Environment& e = p.env();
        p.AddSystem(std::make_unique<VideoAdSession>(p, VideoAdNetwork::Of(e), AdBackEnd::Of(e)));
    });
}

}  // namespace fd
