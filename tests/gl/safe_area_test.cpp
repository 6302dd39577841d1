// On a phone with a notch or rounded corners no letter and no control of the HUD, a talk, the
// menus, the shop or the calendar is drawn in the part of the screen the phone keeps.

#include <gtest/gtest.h>

#include <string>

#include "gl/gl_shot.h"
#include "platform/core/object_path.h"
#include "platform/core/process.h"
#include "platform/core/scene_object.h"
#include "platform/device/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::test {

namespace {

struct Phone {
    const char* name;
    int width, height;
    SafeInsets insets;
};

// 16:9 with rounded corners, 19.5:9 in landscape with the notch on the left and a home bar,
// 4:3 with a status bar and a home bar.
const Phone kPhones[] = {
    {"16:9", 1280, 720, {24, 0, 24, 16}},
    {"19.5:9", 2340, 1080, {132, 0, 0, 63}},
    {"4:3", 1024, 768, {0, 40, 0, 30}},
};

const char* const kScreens[] = {"hud_in_play",    "conversation_longest_line",
                                "complete_panel", "ad_wait_over_complete",
                                "menu_first_run", "menu_settings",
                                "level_cards",    "shop_locked_short",
                                "calendar"};

// Pixels of a rect (x, y from the top left) that fall into the kept edges.
bool InInsets(const Phone& phone, float left, float top, float right, float bottom) {
    constexpr float kSlack = 1;  // an outline's soft edge
    const SafeInsets& s = phone.insets;
    return left < static_cast<float>(s.left) - kSlack || top < static_cast<float>(s.top) - kSlack ||
           right > static_cast<float>(phone.width - s.right) + kSlack ||
           bottom > static_cast<float>(phone.height - s.bottom) + kSlack;
}

TEST(SafeArea, NoLetterAndNoControlIsDrawnInTheNotchOrTheCorners) {
    for (const Phone& phone : kPhones) {
        for (const char* screen : kScreens) {
            SCOPED_TRACE(std::string(screen) + " on " + phone.name);
            GlShot shot(screen, phone.width, phone.height, phone.insets);
            ASSERT_TRUE(shot.ok());
            shot.Render();
            int letters = 0;
            for (const UiQuad& q : shot.ui().quads) {
                if (q.shape != UiShape::Glyph || q.color.a < 0.1f) {
                    continue;
                }
                ++letters;
                EXPECT_FALSE(InInsets(phone, q.center.x - q.halfSize.x, q.center.y - q.halfSize.y,
                                      q.center.x + q.halfSize.x, q.center.y + q.halfSize.y))
                    << "a letter at " << q.center.x << ", " << q.center.y;
            }
            EXPECT_GT(letters, 0);
            // Controls by their hit rects: all a finger can press, save the dims of a modal that
            // take every press on the screen.
            Process& process = shot.host().process();
            int controls = 0;
            ForEachComponentOnCanvases(process, [&](Component& c) {
                auto* button = dynamic_cast<Button*>(&c);
                if (button == nullptr || !button->IsShown() ||
                    button->gameObject().GetComponent<RectTransform>() == nullptr) {
                    return;
                }
                const Canvas* canvas = NearestCanvas(button->gameObject());
                // Laid out as the game lays it out on its screen.
                const LayoutBox root = canvas->BoxOn(Screen::Of(process));
                const Rect r = ComputeRectIn(button->gameObject(), root);
                if (r.width >= root.whole.width - 1 && r.height >= root.whole.height - 1) {
                    return;
                }
                ++controls;
                const float k = canvas->ScaleFor(phone.width, phone.height);
                const float h = static_cast<float>(phone.height);
                EXPECT_FALSE(
                    InInsets(phone, r.xMin() * k, h - r.yMax() * k, r.xMax() * k, h - r.yMin() * k))
                    << ObjectPath(button->gameObject()) << " at [" << r.xMin() << ", " << r.yMin()
                    << " .. " << r.xMax() << ", " << r.yMax() << "]";
            });
            EXPECT_GT(controls, 0);
        }
    }
}

}  // namespace

}  // namespace fd::test
