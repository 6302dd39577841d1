// What a running part of the scene changes in the frame: the light of the active level root
// (its hour, lamps lit), looks shown only with their level, and things drawn in the hands of the
// figure that holds them.

#include <gtest/gtest.h>

#include "platform/core/camera.h"
#include "platform/core/hand_hold.h"
#include "platform/core/lighting.h"
#include "platform/core/shown_with.h"
#include "platform/render/figure.h"
#include "platform/render/figure_parts.h"
#include "render_fixture.h"

namespace fd::test {
namespace {

// Each test builds a small scene by hand, calls Build() and then reads the frame it left: its
// light, the instances at a position, or the instances of a mesh. The tests then switch objects on
// or off and build again, so every expectation speaks of the latest Build() and the order of these
// steps matters. The constructor's camera looks on from z -6, and things are placed near the
// origin to be in its view.
class FrameDressing : public RenderTest {
protected:
    FrameDressing() { AddCamera({0, 1.5f, -6}); }

    // Two level roots under the scene, one active at a time, each with its own light.
    SceneObject& Root(const char* name, bool active) {
        // The active flag is set before the caller adds components, so those of an inactive root
        // are added to an object that is already off.
        SceneObject& o = process().CreateObject(name);
        o.SetActive(active);
        return o;
    }
};

TEST_F(FrameDressing, TheActiveLevelRootsLightWinsOverTheTownsAndLampsGlowOnlyAtNight) {
    SceneObject& town = process().CreateObject("Town");
    // The town keeps the default priority while both roots take 1, so its light should show only
    // when neither root is active.
    process().AddComponent<Lighting>(town).sunIntensity = 1.0f;
    SceneObject& morning = Root("Level0", true);
    SceneObject& night = Root("Level7", false);
    Lighting& day = process().AddComponent<Lighting>(morning);
    day.priority = 1;
    day.sunColor = {1, 0.86f, 0.68f, 1};
    Lighting& dark = process().AddComponent<Lighting>(night);
    dark.priority = 1;
    dark.sunIntensity = 0.55f;
    dark.lampsLit = true;
    // The lamp is the only renderer at this spot, which lets CountAt tell drawn (1) from left out
    // (0) by position alone.
    MeshRenderer& lamp = AddRenderer("Lamp", {0, 1.5f, 0});
    lamp.material = Material::Lamp;

    Build();
    EXPECT_FLOAT_EQ(frame().light.sunColor.b, 0.68f) << "the morning's light";
    EXPECT_FALSE(frame().light.lampsLit);
    EXPECT_EQ(CountAt({0, 1.5f, 0}), 0) << "a lamp by day is not drawn";

    // The roots share priority 1, so one goes off as the other comes on and no Build() has to
    // choose between equals.
    morning.SetActive(false);
    night.SetActive(true);
    Build();
    EXPECT_FLOAT_EQ(frame().light.sunIntensity, 0.55f) << "the night's light";
    EXPECT_TRUE(frame().light.lampsLit);
    EXPECT_EQ(CountAt({0, 1.5f, 0}), 1);
    ASSERT_EQ(frame().glow.size(), 1u) << "a lit lamp glows";

    night.SetActive(false);
    Build();
    EXPECT_FLOAT_EQ(frame().light.sunIntensity, 1.0f) << "no level running: the town's light";
}

TEST_F(FrameDressing, ALookIsDrawnOnlyWhileOneOfItsObjectsIsActive) {
    SceneObject& cleaning = Root("Level2", false);
    SceneObject& office = Root("Level3", true);
    // Mother and father stand on the same spot, so a count by position could not tell them apart;
    // the check goes by mesh instead.
    MeshRenderer& mother = AddRenderer("MotherCleaning", {0, 1, 0});
    mother.model = Model::Mother;
    process().AddComponent<ShownWith>(mother.gameObject()).objects = {cleaning.Self()};
    MeshRenderer& father = AddRenderer("Father", {0, 1, 0});
    father.model = Model::Father;
    process().AddComponent<ShownWith>(father.gameObject()).objects = {office.Self(),
                                                                      cleaning.Self()};
    // A figure counts as drawn when its torso mesh has an instance in the latest frame. The
    // model's value indexes the name table directly, so the table must list the models in enum
    // order.
    auto drawn = [&](Model m) {
        return !InstancesOf(library().Find(
                                "figure." +
                                std::string(EnumNames<Model>::values[static_cast<int>(m)].second) +
                                ".torso"))
                    .empty();
    };
    Build();
    EXPECT_FALSE(drawn(Model::Mother));
    EXPECT_TRUE(drawn(Model::Father));
    office.SetActive(false);
    cleaning.SetActive(true);
    Build();
    EXPECT_TRUE(drawn(Model::Mother));
    EXPECT_TRUE(drawn(Model::Father)) << "any one of its objects will do";
    cleaning.SetActive(false);
    Build();
    EXPECT_FALSE(drawn(Model::Mother));
    EXPECT_FALSE(drawn(Model::Father));
}

TEST_F(FrameDressing, GuidanceOfPlayIsDrawnOnlyFromTheCamerasItNames) {
    // The last argument ranks the cameras: 1 beats the fixture's default here, and the 5 below
    // beats this one.
    Camera& play = AddCamera({0, 2, -8}, {}, 1);
    MeshRenderer& arrow = AddRenderer("Arrow", {0, 1.5f, 0});
    // The tip has no ShownWith of its own and shares the arrow's position, so a count of 2 means
    // both are drawn and 0 means the parent's rule reached the child.
    AddRenderer("Tip", {0, 1.5f, 0}, &arrow.gameObject());
    process().AddComponent<ShownWith>(arrow.gameObject()).cameras = {play.gameObject().Self()};
    AddRenderer("Sofa", {3, 0.5f, 0});
    Build();
    EXPECT_EQ(CountAt({0, 1.5f, 0}), 2) << "in the play view, with its children";
    Camera& taskShot = AddCamera({0, 1.5f, -3}, {}, 5);
    Build();
    EXPECT_EQ(CountAt({0, 1.5f, 0}), 0) << "a task's fixed shot leaves it and its children out";
    EXPECT_EQ(CountAt({3, 0.5f, 0}), 1) << "the rest of the room stays";
    taskShot.gameObject().SetActive(false);
    Build();
    EXPECT_EQ(CountAt({0, 1.5f, 0}), 2) << "back in play";
}

TEST_F(FrameDressing, AHeldThingIsDrawnAtTheHoldersHandsAndNotWithoutThem) {
    SceneObject& body = process().CreateObject("Body");
    body.transform().SetPosition({2, 0, 1});
    MeshRenderer& person = AddRenderer("Person", {2, 0.85f, 1}, &body);
    person.model = Model::Mother;
    person.size = {0.5f, 1.7f, 0.3f};
    // The tray stands in the scene somewhere else: the hands decide where it is drawn.
    MeshRenderer& tray = AddRenderer("Tray", {9, 0, 9}, &body);
    tray.model = Model::Tray;
    tray.size = {0.5f, 0.08f, 0.35f};
    HandHold& hold = process().AddComponent<HandHold>(tray.gameObject());
    // The holder is the body, not the renderer: the figure whose hands are used is a child of it.
    hold.holder = body.Self();
    hold.hand = HoldingHand::Both;

    Build();
    const std::vector<DrawInstance> trays = InstancesOf(library().ModelMesh(Model::Tray));
    // Both hands share one mesh, so a single figure gives two instances of it.
    const std::vector<DrawInstance> hands =
        InstancesOf(library().Find(FigurePartName(Model::Mother, FigurePart::Hand)));
    ASSERT_EQ(trays.size(), 1u);
    ASSERT_EQ(hands.size(), 2u);
    const Vec3 at = trays[0].model.TransformPoint({0, 0, 0});
    const Vec3 wrists =
        (hands[0].model.TransformPoint({0, 0, 0}) + hands[1].model.TransformPoint({0, 0, 0})) *
        0.5f;
    EXPECT_LT(Vec3::Distance(at, wrists), 0.12f) << "between the two hands";
    // The tray's own x is 9, so landing near 2 shows that its place came from the holder.
    EXPECT_NEAR(at.x, 2, 0.05f);

    // Only the figure goes off; the tray and the body stay active, so the tray vanishes for want
    // of drawn hands.
    person.gameObject().SetActive(false);  // the body hidden, as in a conversation
    Build();
    EXPECT_TRUE(InstancesOf(library().ModelMesh(Model::Tray)).empty()) << "nothing floats";
}

}  // namespace
}  // namespace fd::test
