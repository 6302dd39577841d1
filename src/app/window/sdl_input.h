#pragma once
// SDL events into the game's input model: fingers with their ids, the mouse as one finger when no
// touch screen is in use, keys, and a game controller: the left stick walks or steers (and moves
// the UI's focus in menus), the pad moves focus (and walks, as the arrows do), the shoulders step
// focus back and on, A presses the focused control or else the action button, B, Back and Start
// go back or pause, the triggers drive.

#include <SDL.h>

#include <optional>

#include "platform/core/math.h"
#include "platform/device/input.h"

namespace fd::app {

/// Where the window's drawable is: SDL reports mouse positions in window points, touches as
/// fractions of the window; the game wants drawable pixels with y up.
struct DrawableSpace {
    int windowWidth = 1, windowHeight = 1;
    int pixelWidth = 1, pixelHeight = 1;

    Vec2 FromWindowPoint(int x, int y) const;
    Vec2 FromTouchFraction(float x, float y) const;
};

/// The game key an SDL key plays, if any.
std::optional<Key> KeyFromSdl(SDL_Keycode key);

/// Feeds one SDL event to `input`; true when the event was input.
bool FeedSdlEvent(const SDL_Event& event, const DrawableSpace& space, Input& input);

}  // namespace fd::app
