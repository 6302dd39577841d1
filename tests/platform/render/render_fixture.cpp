/*
 * Sets up a small game and a frame builder, then answers questions about what the builder drew.
 * Tests load or create objects through the process, call Build, and read the result. CountAt,
 * Shows and InstancesOf look only at the stored frame, so they reflect the scene as of the last
 * Build, and changes made since need another one.
 */
#include "platform/render/render_fixture.h"

#include <stdexcept>

#include "platform/core/camera.h"
#include "platform/core/platform_types.h"
#include "platform/media/media_types.h"

namespace fd::test {

void ExpectPoint(Vec3 got, Vec3 want, float tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The builder takes a reference to the library, so the library must exist first; the members are
// declared in that order, and are destroyed in reverse.
RenderTest::RenderTest()
    : game_(std::make_unique<TestGame>(
          FixtureAssets("render"),
          [](TypeCatalog& t) {
              RegisterCoreTypes(t);
              RegisterMediaTypes(t);
          },
          [](Environment& e) { InstallMedia(e); })),
      library_(std::make_unique<MeshLibrary>()),
      builder_(std::make_unique<FrameBuilder>(*library_)) {}

RenderTest::~RenderTest() = default;

// Returns a reference, so a missing id can't be passed on as null; the exception ends the test
// with the id in its message.
SceneObject& RenderTest::ById(const std::string& id) {
    SceneObject* o = process().scenes().activeScene().FindById(id);
    if (o == nullptr) {
        throw std::runtime_error("no object #" + id);
    }
    return *o;
}

Camera& RenderTest::AddCamera(Vec3 position, Vec3 euler, int depth) {
    SceneObject& o = process().CreateObject("Camera");
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    Camera& c = process().AddComponent<Camera>(o);
    c.depth = depth;
    return c;
}

MeshRenderer& RenderTest::AddRenderer(const std::string& name, Vec3 position, SceneObject* parent) {
    SceneObject& o = process().CreateObject(name, parent);
    o.transform().SetPosition(position);
    return process().AddComponent<MeshRenderer>(o);
}

// The returned reference is to the fixture's own frame, which the next Build writes to again. Copy
// what has to be compared across builds.
const RenderFrame& RenderTest::Build() {
    builder_->Build(process(), kAspect, frame_);
    return frame_;
}

int RenderTest::CountAt(Vec3 world) const {
    int n = 0;
    for (const DrawInstance& i : frame_.instances) {
        // Elements 12 to 14 hold the matrix's translation, which is where the instance's origin
        // lands in the world.
        if (Vec3::Distance({i.model.m[12], i.model.m[13], i.model.m[14]}, world) < 1e-3f) {
            ++n;
        }
    }
    return n;
}

// Matches by position, not by identity, so an object under test needs a spot that no other drawn
// object shares.
bool RenderTest::Shows(const std::string& id) {
    return CountAt(ById(id).transform().position()) > 0;
}

std::vector<DrawInstance> RenderTest::InstancesOf(MeshId mesh) const {
    std::vector<DrawInstance> out;
    // Opaque batches come before glow ones, which gives the result its order.
    for (const auto* list : {&frame_.opaque, &frame_.glow}) {
        for (const DrawBatch& b : *list) {
            if (b.mesh == mesh) {
                // A batch is a run in the shared instance array: with firstInstance 4 and
                // instanceCount 3 it copies entries 4, 5 and 6.
                out.insert(out.end(), frame_.instances.begin() + b.firstInstance,
                           frame_.instances.begin() + b.firstInstance + b.instanceCount);
            }
        }
    }
    return out;
}

}  // namespace fd::test
