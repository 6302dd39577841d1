/*
 * Runs one headless process for the media tests and records what events call in it. The
 * constructor supplies the type registration and the media installation. Build or Load then fills
 * the active scene, and Frames steps it at a fixed rate. Probe methods append to one process-wide
 * record, which the tests read back.
 */
#include "media_fixture.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/core/platform_types.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_data_error.h"
#include "platform/core/type_builder.h"
#include "platform/media/animator.h"
#include "platform/media/media_types.h"
#include "support/game_lookups.h"

namespace fd::test {

namespace {}  // namespace

void MediaProbe::Describe(TypeBuilder<MediaProbe>& t) {
    t.Field("animator", &MediaProbe::animator)
        .Field("playInUpdate", &MediaProbe::playInUpdate)
        .Method("Record", &MediaProbe::Record)
        .Field("hide", &MediaProbe::hide)
        .Method("Ping", &MediaProbe::Ping)
        .Method("Hide", &MediaProbe::Hide);
}

void MediaProbe::Update() {
    // The animator reference is used only when a state is named, so probes without one may leave
    // it unset. Clearing the name keeps later frames from restarting the state.
    if (!playInUpdate.empty()) {
        animator->GetComponent<Animator>()->Play(playInUpdate);
        playInUpdate.clear();
    }
}

void MediaProbe::Hide() {
    hide->SetActive(false);
    Record("Hide");
}

void MediaProbe::Record(const std::string& what) {
    // Both lists grow together, so entry i of one belongs to entry i of the other.
    auto& record = process().Statics<MediaRecord>();
    record.calls.push_back(what);
    record.frames.push_back(process().time().frameCount());
}

MediaTest::MediaTest()
    : game_(std::make_unique<test::TestGame>(
          test::FixtureAssets("media"),
          [](TypeCatalog& t) {
              RegisterCoreTypes(t);
              RegisterMediaTypes(t);
              t.Register<MediaProbe>();
          },
          [](Environment& e) { InstallMedia(e); })) {}

MediaTest::~MediaTest() = default;

void MediaTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        game_->process().RunFrame(kFrameTime);
    }
}

void MediaTest::Build(const std::string& json) {
    Scene& scene = game_->process().scenes().activeScene();
    SceneBuilder builder(game_->process(), scene, "inline.scene.json");
    builder.BuildScene(nlohmann::json::parse(json, nullptr, true, true));
    // Objects go live only once the whole scene has been built.
    for (SceneObject* root : scene.roots()) {
        game_->process().GoLive(*root);
    }
}

std::vector<std::string> MediaTest::BuildErrors(const std::string& json) {
    // The scratch scene is local and never goes live, so a failed build leaves the active scene
    // alone. Only SceneDataError becomes messages; malformed JSON throws a parse error out of
    // here.
    Scene scratch("Scratch", -1);
    SceneBuilder builder(game_->process(), scratch, "inline.scene.json");
    try {
        builder.BuildScene(nlohmann::json::parse(json, nullptr, true, true));
    } catch (const SceneDataError& e) {
        return e.Messages();
    }
    return {};
}

void MediaTest::Load(const std::string& scene) {
    game_->process().scenes().LoadNow(scene);
}

HeadlessAudioSink& MediaTest::Sink() {
    HeadlessAudioSink* sink = HeadlessAudioSink::Of(game_->process());
    if (sink == nullptr) {
        throw std::runtime_error("the listener does not feed a headless sink");
    }
    return *sink;
}

}  // namespace fd::test
