// The real gameplay scene at level 0 gives a whole frame: its camera, instances in bounds of
// their batches with finite matrices, and the player in view.

#include <gtest/gtest.h>

#include <cmath>

#include "app/game_host.h"
#include "platform/render/camera_view.h"
#include "platform/render/frame_builder.h"
#include "support/test_game.h"

namespace fd::test {
namespace {

TEST(GameplayFrame, LevelZeroDrawsThePlayerThroughItsCamera) {
    TempFolder data;
    app::CommonOptions options;
    options.dataDir = data.path();
    options.logLevel = "warn";
    app::GameHost host(options, /*logToConsole=*/false);
    host.env().prefs().SetInt("Levels", 0);
    host.Start("Gameplay");
    host.RunFrames(30);
    MeshLibrary library;
    FrameBuilder builder(library);
    RenderFrame frame;
    builder.Build(host.process(), 16.0f / 9.0f, frame);
    ASSERT_TRUE(frame.view.hasCamera);
    ASSERT_FALSE(frame.opaque.empty());
    uint32_t covered = 0;
    for (const auto* list : {&frame.opaque, &frame.glow}) {
        for (const DrawBatch& b : *list) {
            EXPECT_LT(b.mesh, library.All().size());
            EXPECT_EQ(b.firstInstance, covered) << "batches follow each other";
            covered += b.instanceCount;
        }
    }
    EXPECT_EQ(covered, frame.instances.size());
    EXPECT_EQ(frame.stats.instances, frame.instances.size());
    for (const DrawInstance& i : frame.instances) {
        for (float v : i.model.m) {
            ASSERT_TRUE(std::isfinite(v));
        }
    }
    SceneObject* player = host.process().FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    const Vec3 p = player->transform().position();
    const Frustum f = Frustum::FromViewProjection(frame.view.viewProjection);
    EXPECT_TRUE(f.MayShow(Mat4::Translation(p), {{-0.1f, 0, -0.1f}, {0.1f, 1.8f, 0.1f}}));

    // The same frame again gives the same draw lists.
    RenderFrame again;
    builder.Build(host.process(), 16.0f / 9.0f, again);
    EXPECT_EQ(again.instances.size(), frame.instances.size());
    EXPECT_EQ(again.opaque.size(), frame.opaque.size());
    EXPECT_EQ(again.stats.triangles, frame.stats.triangles);
}

}  // namespace
}  // namespace fd::test
