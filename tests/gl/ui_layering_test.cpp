// One rule for every dialog: it dims and blocks the screen beneath, nothing of that screen draws
// over it, and its panel is opaque. Probed by drawing the dialog once over its screen and once
// alone: inside the panel the pixels must not change.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "gl/gl_shot.h"
#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace fd::test {

namespace {

bool IsAncestorOf(const SceneObject& a, const SceneObject& b) {
    for (const Transform* t = &b.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &a) {
            return true;
        }
    }
    return false;
}

// Hides every shown object that is neither on the path to `dialog` nor inside it; returns them.
void HideAllBut(const SceneObject& dialog, SceneObject& o, std::vector<SceneObject*>& hidden) {
    if (!o.activeSelf()) {
        return;
    }
    if (&o == &dialog) {
        return;
    }
    if (!IsAncestorOf(o, dialog)) {
        o.SetActive(false);
        hidden.push_back(&o);
        return;
    }
    for (int i = 0; i < o.transform().childCount(); ++i) {
        HideAllBut(dialog, o.transform().GetChild(i).gameObject(), hidden);
    }
}

struct Case {
    const char* scenario;
    const char* dialog;  // the dialog's id
    const char* panel;   // the child that is its opaque panel
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.scenario << " " << c.dialog;
}

class DialogsOnTop : public ::testing::TestWithParam<Case> {};

TEST_P(DialogsOnTop, NothingBeneathDrawsOverTheOpenDialog) {
    const Case c = GetParam();
    GlShot shot(c.scenario);
    ASSERT_TRUE(shot.ok());
    Scene& scene = shot.host().process().scenes().activeScene();
    SceneObject* dialog = scene.FindById(c.dialog);
    ASSERT_NE(dialog, nullptr) << c.dialog;
    ASSERT_TRUE(dialog->activeInHierarchy()) << c.dialog << " is not open";
    const Transform* panelTransform = dialog->transform().Find(c.panel);
    ASSERT_NE(panelTransform, nullptr) << c.dialog << "/" << c.panel;
    const SceneObject& panel = panelTransform->gameObject();

    const auto over = shot.Render();
    std::vector<SceneObject*> hidden;
    for (SceneObject* root : scene.roots()) {
        HideAllBut(*dialog, *root, hidden);
    }
    const auto alone = shot.Render();
    for (SceneObject* o : hidden) {
        o->SetActive(true);
    }

    const Canvas* canvas = NearestCanvas(panel);
    ASSERT_NE(canvas, nullptr);
    const float scale = canvas->ScaleFor(shot.width(), shot.height());
    const Rect r = ComputeRect(panel, canvas->SizeOn(shot.width(), shot.height()));
    // Inside the rounded corners and the soft edge.
    const int x0 = static_cast<int>(r.x * scale) + 10;
    const int x1 = static_cast<int>((r.x + r.width) * scale) - 10;
    const int y0 = shot.height() - static_cast<int>((r.y + r.height) * scale) + 10;
    const int y1 = shot.height() - static_cast<int>(r.y * scale) - 10;
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    int changed = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * shot.width() + x) * 4;
            for (int k = 0; k < 3; ++k) {
                if (std::abs(over[i + k] - alone[i + k]) > 3) {
                    ++changed;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(changed, 0) << c.dialog << ": the screen beneath shows in or over its panel";
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogsOnTop,
                         ::testing::Values(Case{"menu_settings", "settingPanel", "Card"},
                                           Case{"menu_first_run", "privacyPanel", "Card"},
                                           Case{"complete_panel", "complete", "Card"},
                                           Case{"ad_wait_over_complete", "adsLoading", "Plate"}));

}  // namespace

}  // namespace fd::test
