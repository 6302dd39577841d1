// Choices made on the menu hold at the next start: the vehicle chosen in the shop, and the
// settings: the sound volume on the
// listener, the text size on every text, the light graphics (no shadows, a lower render scale)
// and the walking stick on the right.

#include <gtest/gtest.h>

#include <algorithm>

#include "gl/gl_shot.h"
#include "platform/core/mesh_renderer.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/media/audio_listener.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display_preferences.h"
#include "platform/ui/rect_transform.h"

namespace fd::test {

namespace {

float TallestGlyph(const UiFrame& ui) {
    float tallest = 0;
    for (const UiQuad& q : ui.quads) {
        if (q.shape == UiShape::Glyph) {
            tallest = std::max(tallest, q.halfSize.y);
        }
    }
    return tallest;
}

TEST(Settings, KeptAcrossARestartAndInEffect) {
    GlShot shot("settings_kept");
    ASSERT_TRUE(shot.ok());
    Process& process = shot.host().process();
    const AudioListener& listener = AudioListener::Of(process);
    EXPECT_NEAR(listener.soundVolume(), 0.7f, 1e-4f) << "sound effects at 70%";
    EXPECT_NEAR(listener.musicVolume(), 0.7f, 1e-4f) << "music follows the sound level";
    EXPECT_FLOAT_EQ(listener.volume(), 1.0f) << "the game's own mute is left alone";
    const DisplayPreferences& display = DisplayPreferences::Of(process);
    EXPECT_FLOAT_EQ(display.renderScale, 0.75f);
    EXPECT_FALSE(display.shadows);

    const auto light = shot.Render();
    EXPECT_TRUE(shot.frame().shadows.empty()) << "light graphics cast no shadows";
    EXPECT_FLOAT_EQ(shot.frame().renderScale, 0.75f);
    const float large = TallestGlyph(shot.ui());
    DisplayPreferences::Of(process).textScale = 1;
    DisplayPreferences::Of(process).shadows = true;
    shot.Render();
    EXPECT_FALSE(shot.frame().shadows.empty()) << "the best graphics cast shadows";
    DisplayPreferences::Of(process).renderScale = 1;
    const auto best = shot.Render();
    EXPECT_NE(light, best) << "the world drawn at a lower resolution looks softer";
    const float normal = TallestGlyph(shot.ui());
    ASSERT_GT(normal, 0);
    EXPECT_NEAR(large / normal, 1.2f, 0.05f) << "large text";

    SceneObject* stick = process.scenes().activeScene().FindById("tcz");
    ASSERT_NE(stick, nullptr);
    ASSERT_TRUE(stick->activeInHierarchy());
    const Canvas* canvas = NearestCanvas(*stick);
    const Vec2 size = canvas->SizeOn(shot.width(), shot.height());
    EXPECT_GT(ComputeRect(*stick, size).center().x, size.x / 2) << "the stick on the right";
}

// The vehicle bought and selected in the shop is the one the school run's family car wears: its
// colour and its model.
TEST(Settings, TheSelectedVehicleIsTheFamilyCarInTheLevels) {
    GlShot shot("shop_selected_car_in_level1");
    ASSERT_TRUE(shot.ok());
    SceneObject* car = shot.host().process().scenes().activeScene().FindById("PlayerCar");
    ASSERT_NE(car, nullptr);
    const Transform* body = car->transform().Find("Body");
    ASSERT_NE(body, nullptr);
    const MeshRenderer* look = body->gameObject().GetComponent<MeshRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_NEAR(look->color.r, 0.2f, 1e-3f);
    EXPECT_NEAR(look->color.g, 0.45f, 1e-3f);
    EXPECT_NEAR(look->color.b, 0.9f, 1e-3f);
    EXPECT_EQ(look->model, Model::CarCoupe) << "the coupe's own body, not the hatch repainted";
}

}  // namespace

}  // namespace fd::test
