/*
 * Enters the media component types in a type catalog and wires the media services into an
 * environment. The clip library belongs to the environment, while the listener and frame system
 * are set up per process by an installer.
 */
#include "platform/media/media_types.h"

#include <memory>

#include "platform/core/process.h"
#include "platform/core/type_builder.h"
#include "platform/media/animator.h"
#include "platform/media/audio_clip_library.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/media/cut_scene_player.h"
#include "platform/media/media_system.h"
#include "platform/media/place_ambience.h"

namespace fd {

void RegisterMediaTypes(TypeCatalog& catalog) {
    catalog.Register<Animator>();
    catalog.Register<CutScenePlayer>();
    catalog.Register<AudioSource>();
    catalog.Register<PlaceAmbience>();
    catalog.Register<DuckWhileShown>();
}

void InstallMedia(Environment& env) {
    AudioClipLibrary::Of(env);
    env.AddInstaller([](Process& p) {
        AudioListener::Of(p);
        // The system remembers the time totals of its last frame, so each process needs its own.
        p.AddSystem(std::make_unique<MediaSystem>());
    });
}

}  // namespace fd
