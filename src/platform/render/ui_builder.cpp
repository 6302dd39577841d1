/*
 * Walks the scene's canvases and appends their quads back to front, so the order of the calls is
 * the order of drawing. Build gathers the outermost canvases, sorts them and gives each enabled
 * one a Walk, which holds the scale and the output list. Walk::Draw emits an object's own
 * graphics, then its children through Visit, then the focus ring, so children lie over their
 * parent. Rects stay in canvas units with y up until TopLeft and the scale turn them into pixels.
 */
#include "platform/render/ui_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/process.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/device/screen.h"
#include "platform/render/text_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/display_preferences.h"
#include "platform/ui/drawn_color.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_focus.h"

namespace fd {

namespace {

// Rec. 709 weights applied to the colour as given: pure green scores 0.7152, pure red 0.2126.
float Luminance(Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

constexpr float kMinTextPixels = 14;

// The state shared by one canvas's walk. It holds references to the atlas and the frame's quads,
// so it must not outlive the Build call that makes it; Build fills it by position, so the order of
// the fields matters.
struct Walk {
    const FontAtlas& atlas;
    float scale;
    float screenHeight;
    std::vector<UiQuad>& out;
    float textScale = 1;                   // the player's text size
    const SceneObject* focused = nullptr;  // the control the focus ring goes around

    // Canvas units (y up, origin lower left) to pixels (y down, origin top left).
    Vec2 TopLeft(const Rect& r) const {
        // The top edge is y + height in canvas units. At scale 2 on a screen 1000 pixels high, a
        // rect with y 100 and height 50 starts at 1000 - 300 = 700.
        return {r.x * scale, screenHeight - (r.y + r.height) * scale};
    }

    // A full image keeps all the shapes of its sprite. A partly filled one is reduced to the
    // sprite's first shape, stretched over the whole rect and cut by the fill amount.
    void DrawImage(const Image& image, const Rect& rect) {
        const Vec2 tl = TopLeft(rect);
        const Vec2 half{rect.width * scale / 2, rect.height * scale / 2};
        const size_t first = out.size();
        AppendSprite(image.sprite(), tl + half, half, DrawnColor(image), out);
        if (image.fillMethod() != FillMethod::None && image.fillAmount() < 1) {
            const UiFill fill = image.fillMethod() == FillMethod::Horizontal ? UiFill::Horizontal
                                : image.fillMethod() == FillMethod::Vertical ? UiFill::Vertical
                                                                             : UiFill::Radial;
            for (size_t i = first; i < out.size(); ++i) {
                out[i].fill = fill;
                out[i].fillAmount = image.fillAmount();
                // The fill runs across the whole image, not each part of an icon.
                out[i].center = tl + half;
                out[i].halfSize = half;
            }
            // Every part now spans the same rect, so the rest would only cover the first. This
            // relies on AppendSprite adding at least one quad for any name.
            out.resize(first + 1);
        }
    }

    // An Image on the slider's object only lends its colour to the fill; Draw does not draw it as
    // an image.
    void DrawSlider(const Slider& slider, const SceneObject& o, const Rect& rect) {
        const Vec2 tl = TopLeft(rect);
        const Vec2 half{rect.width * scale / 2, rect.height * scale / 2};
        UiQuad track;
        track.shape = UiShape::RoundedRect;
        track.center = tl + half;
        track.halfSize = half;
        track.radius = std::min(half.x, half.y);
        track.color = {0.1f, 0.12f, 0.16f, 0.55f};
        out.push_back(track);
        const Image* image = o.GetComponent<Image>();
        // The fill is a shorter rounded bar, not a cut one, so both its ends stay round.
        const float amount = slider.normalizedValue();
        // The fill sits 3 pixels inside the track on each side; a track too small for that margin
        // shows no fill.
        const Vec2 inner{half.x - 3, half.y - 3};
        if (amount <= 0 || inner.x <= 0 || inner.y <= 0) {
            return;
        }
        UiQuad fill = track;
        fill.color = image != nullptr ? image->color() : Color{0.3f, 0.78f, 0.35f, 1};
        // Half widths: with inner {100, 10} and an amount of 0.5 the half width is 50, so the bar
        // runs from 3 to 103 pixels past the left edge.
        const float width = std::max(inner.y, inner.x * amount);  // never thinner than round
        fill.halfSize = {width, inner.y};
        fill.center = {tl.x + 3 + width, tl.y + half.y};
        fill.radius = inner.y;
        if (width > inner.x * amount) {
            // Too short to be round: cut a full-height round bar down instead.
            fill.fill = UiFill::Horizontal;
            // With inner {100, 10} and an amount of 0.05 the half width is held at 10 and the fill
            // amount is 5 / 10, which leaves the 10 pixels that 0.05 of the 200 pixel range asks
            // for.
            fill.fillAmount = inner.x * amount / width;
        }
        out.push_back(fill);
    }

    void DrawText(const Text& text, const SceneObject& o, const Rect& rect) {
        TextStyle style;
        const Transform* parent = o.transform().parent();
        // Only the object itself and its direct parent are looked at; a label nested deeper in a
        // button gets the bold face only through its font size.
        const bool onButton = o.GetComponent<Button>() != nullptr ||
                              (parent != nullptr && parent->gameObject().GetComponent<Button>());
        style.face = onButton || text.fontSize() >= 34 ? FontFace::Bold : FontFace::Regular;
        style.color = DrawnColor(text);
        style.maxLines = text.maxLines();
        // Readable on the smallest window: letters keep to 14 pixels at least.
        style.minPixels = kMinTextPixels;
        // Light text sits on the world or on coloured buttons: an outline and a shadow keep it
        // readable; dark text sits on light panels and needs neither.
        if (Luminance(text.color()) > 0.55f) {
            // The test reads the text's own colour, not the drawn one, so the look does not switch
            // with a tint. At scale 1 a font size of 40 gets an outline of 2.4 pixels, and 16 gets
            // the minimum of 1.
            style.outline = std::max(1.0f, text.fontSize() * scale * 0.06f);
            style.outlineColor = {0.08f, 0.1f, 0.16f, 0.85f * text.color().a};
            style.shadow = true;
        }
        // The player's text size enlarges the letters but not the rect, so larger text wraps
        // sooner.
        LayoutText(atlas, text.Runs(), text.alignment(), style, TopLeft(rect),
                   {rect.width * scale, rect.height * scale}, scale * textScale, out);
    }

    // Works out the object's box from its parent's before drawing it. An inactive object ends the
    // walk here, and its children go with it.
    void Visit(const SceneObject& o, const LayoutBox& parentBox) {
        if (!o.activeInHierarchy()) {
            return;
        }
        Draw(o, ChildBox(o, parentBox));
    }

    // Takes the object's own box, not its parent's. Build calls this directly for a canvas, whose
    // box comes from the screen.
    void Draw(const SceneObject& o, const LayoutBox& box) {
        const Rect& rect = box.whole;
        // Reached for nested canvases, since Build has already skipped disabled outer ones; the
        // whole subtree is hidden.
        if (const Canvas* c = o.GetComponent<Canvas>(); c != nullptr && !c->enabled()) {
            return;
        }
        if (const Image* image = o.GetComponent<Image>();
            image != nullptr && image->enabled() && o.GetComponent<Slider>() == nullptr) {
            DrawImage(*image, rect);
        }
        if (const Slider* slider = o.GetComponent<Slider>();
            slider != nullptr && slider->enabled()) {
            DrawSlider(*slider, o, rect);
        }
        if (const Text* text = o.GetComponent<Text>(); text != nullptr && text->enabled()) {
            DrawText(*text, o, rect);
        }
        for (int i = 0; i < o.transform().childCount(); ++i) {
            Visit(o.transform().GetChild(i).gameObject(), box);
        }
        // After the children, so the control's own content cannot cover the ring; siblings drawn
        // later still can.
        if (&o == focused) {
            AppendFocusRing(o, rect);
        }
    }

    // A gold band edged in dark navy just outside the control: it reads on white panels, on
    // coloured buttons and over the world alike.
    void AppendFocusRing(const SceneObject& o, const Rect& rect) {
        const Vec2 tl = TopLeft(rect);
        const Vec2 half{rect.width * scale / 2, rect.height * scale / 2};
        // The minimums keep the ring visible at small scales, and the gap stays larger than the
        // edge at any scale.
        const float gap = std::max(3.0f, 5 * scale);
        const float band = std::max(5.0f, 8 * scale);
        const float edge = std::max(2.0f, 3 * scale);
        const Image* image = o.GetComponent<Image>();
        const std::string sprite = image != nullptr ? std::string(image->sprite()) : "";
        const bool round = sprite == "circle" || sprite == "pill" || sprite == "coin";
        // 0.45 of the shorter half side is the factor the "rounded" sprite uses for its corners.
        const float corner = round ? std::min(half.x, half.y) : std::min(half.x, half.y) * 0.45f;
        // The quad's fill is transparent, so only its outline shows and the control stays visible
        // inside. The radius grows with the inset, which keeps the curve parallel to the control's
        // corner.
        auto ring = [&](float inset, float width, Color color) {
            UiQuad q;
            q.shape = UiShape::RoundedRect;
            q.center = tl + half;
            q.halfSize = {half.x + inset, half.y + inset};
            q.radius = corner + inset;
            q.color = {color.r, color.g, color.b, 0};
            q.outline = width;
            q.outlineColor = color;
            out.push_back(q);
        };
        // Navy first, then gold over it. At scale 1 the navy runs from 2 to 16 pixels outside the
        // control and the gold from 5 to 13, which leaves 3 pixels of navy on either side.
        ring(gap - edge, band + 2 * edge, {0.07f, 0.1f, 0.2f, 0.9f});
        ring(gap, band, {1.0f, 0.8f, 0.16f, 1});
    }
};

// The screen's insets on a drawable of another size (a screenshot, a high-density window).
SafeInsets DrawnInsets(const Screen& screen, int width, int height) {
    // Each axis has its own ratio: a left inset of 40 on a screen 1000 wide becomes 80 on a
    // drawable 2000 wide.
    const SafeInsets& s = screen.safeArea();
    const float sx = static_cast<float>(width) / static_cast<float>(screen.width());
    const float sy = static_cast<float>(height) / static_cast<float>(screen.height());
    auto scaled = [](int v, float k) { return static_cast<int>(std::lround(v * k)); };
    return {scaled(s.left, sx), scaled(s.top, sy), scaled(s.right, sx), scaled(s.bottom, sy)};
}

// Stops at the first canvas on each branch. A nested canvas therefore uses the outer one's scale,
// and its own sort order plays no part. Disabled canvases are gathered too, which keeps canvases
// nested in them from being drawn on their own.
void GatherCanvases(const SceneObject& o, std::vector<const SceneObject*>& out) {
    if (!o.activeInHierarchy()) {
        return;
    }
    if (o.GetComponent<Canvas>() != nullptr) {
        out.push_back(&o);  // nested canvases draw with their parent
        return;
    }
    for (int i = 0; i < o.transform().childCount(); ++i) {
        GatherCanvases(o.transform().GetChild(i).gameObject(), out);
    }
}

}  // namespace

void UiBuilder::Build(Process& process, int width, int height, UiFrame& frame) {
    frame.quads.clear();
    frame.width = width;
    frame.height = height;
    // Checked after the clear, so a drawable without area yields an empty frame rather than the
    // previous one's quads.
    if (width <= 0 || height <= 0) {
        return;
    }
    const float textScale = DisplayPreferences::Of(process).textScale;
    const SafeInsets insets = DrawnInsets(Screen::Of(process), width, height);
    const Button* ring = UiFocus::Of(process).ring();
    const SceneObject* focused = ring != nullptr ? &ring->gameObject() : nullptr;
    canvases_.clear();
    // The active scene comes first, so on equal sort orders the persistent scene's canvases are
    // drawn over it.
    for (Scene* scene : {&process.scenes().activeScene(), &process.scenes().persistentScene()}) {
        for (const SceneObject* root : scene->roots()) {
            GatherCanvases(*root, canvases_);
        }
    }
    // The sort must be stable, as scene order decides between equal sort orders. Each gathered
    // object has a Canvas, so the lookups need no null check.
    std::stable_sort(
        canvases_.begin(), canvases_.end(), [](const SceneObject* a, const SceneObject* b) {
            return a->GetComponent<Canvas>()->sortOrder() < b->GetComponent<Canvas>()->sortOrder();
        });
    for (const SceneObject* o : canvases_) {
        const Canvas& canvas = *o->GetComponent<Canvas>();
        if (!canvas.enabled()) {
            continue;
        }
        Walk walk{atlas_,
                  canvas.ScaleFor(width, height),
                  static_cast<float>(height),
                  frame.quads,
                  textScale,
                  focused};
        walk.Draw(*o, canvas.BoxOn(width, height, insets));
    }
}

}  // namespace fd
