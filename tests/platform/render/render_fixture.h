#pragma once
// The base of the frame builder's tests: a game over tests/fixtures/render with the core and media
// types,
// scenes from fixture files or made in code, and a FrameBuilder over a MeshLibrary.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/mesh_renderer.h"
#include "platform/core/process.h"
#include "platform/render/frame_builder.h"
#include "platform/render/mesh_library.h"
#include "support/test_game.h"

namespace fd::test {

void ExpectPoint(Vec3 got, Vec3 want, float tol = 1e-4f);

class RenderTest : public ::testing::Test {
public:
    static constexpr float kAspect = 16.0f / 9.0f;

    RenderTest();
    ~RenderTest() override;

    Process& process() { return game_->process(); }
    MeshLibrary& library() { return *library_; }
    /// Loads a scene of the fixture ("House").
    void Load(const std::string& scene) { process().scenes().LoadNow(scene); }
    /// Runs `n` frames of 1/60 s.
    void Frames(int n) { game_->RunFrames(n); }
    /// The object with scene id `id` in the active scene.
    SceneObject& ById(const std::string& id);

    /// A camera object at `position` turned by Euler degrees `euler`.
    Camera& AddCamera(Vec3 position = {}, Vec3 euler = {}, int depth = 0);
    /// An object with a MeshRenderer at `position` under `parent` (a root when null).
    MeshRenderer& AddRenderer(const std::string& name, Vec3 position,
                              SceneObject* parent = nullptr);

    /// Builds the frame into frame().
    const RenderFrame& Build();
    const RenderFrame& frame() const { return frame_; }

    /// How many drawn instances have their origin at `world`.
    int CountAt(Vec3 world) const;
    /// True when the renderer of the object with scene id `id` is drawn.
    bool Shows(const std::string& id);
    /// The instances of the batches of `mesh`, in draw order.
    std::vector<DrawInstance> InstancesOf(MeshId mesh) const;

private:
    std::unique_ptr<TestGame> game_;
    std::unique_ptr<MeshLibrary> library_;
    std::unique_ptr<FrameBuilder> builder_;
    RenderFrame frame_;
};

}  // namespace fd::test
