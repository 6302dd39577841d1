/*
 * Translates SDL's keyboard, mouse, touch and controller events into the game's own keys, mouse
 * and touches. FeedSdlEvent is the way in: it switches on the event type, maps keys through tables
 * and points through DrawableSpace, then calls one of Input's Feed methods. The left stick and the
 * triggers become pressed or released keys by thresholds, so no analogue value is passed on.
 * Nothing is remembered here between events, and the caller must supply a DrawableSpace with the
 * window's current sizes.
 */
#include "app/window/sdl_input.h"

namespace fd::app {

namespace {

// A stick leaning more than this far counts as the key it stands for.
constexpr Sint16 kStickDeadZone = 12000;
// SDL reports a trigger from 0 at rest to 32767 fully pulled, so it counts as pressed from about a
// quarter of its travel.
constexpr Sint16 kTriggerPressed = 8000;
// The controller's touch of the action button shares the keyboard's action key.
constexpr Key kActionKey = Key::Space;

// Both keys are fed on every motion, so a stick thrown from one side to the other releases the
// first key as it presses the second. At -20000 the negative key is down and the positive up; at
// 5000, or exactly 12000, both are up.
void FeedAxis(Input& input, Sint16 value, Key negative, Key positive) {
    input.FeedKey(negative, value < -kStickDeadZone);
    input.FeedKey(positive, value > kStickDeadZone);
}

// The pad and the shoulders move focus as the arrows and Tab do.
std::optional<Key> KeyFromControllerButton(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::UpArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::DownArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::LeftArrow;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::RightArrow;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Key::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Key::RightShoulder;
        // A, B, Back and Start are not in this table: FeedSdlEvent handles them before it asks
        // here.
        default:
            return std::nullopt;
    }
}

}  // namespace

// Scales by the ratio of pixels to points, then flips y because SDL counts down from the top. In a
// 640x360 window with 1280x720 pixels, (100, 50) becomes (200, 620). The floor of 1 on the window
// size keeps a zero size from dividing by zero.
Vec2 DrawableSpace::FromWindowPoint(int x, int y) const {
    const float sx = static_cast<float>(pixelWidth) / static_cast<float>(std::max(windowWidth, 1));
    const float sy =
        static_cast<float>(pixelHeight) / static_cast<float>(std::max(windowHeight, 1));
    return {static_cast<float>(x) * sx,
            static_cast<float>(pixelHeight) - static_cast<float>(y) * sy};
}

// Needs no window size, since a fraction goes straight to pixels: (0.25, 0.25) on 1280x720 becomes
// (320, 540).
Vec2 DrawableSpace::FromTouchFraction(float x, float y) const {
    return {x * static_cast<float>(pixelWidth), (1 - y) * static_cast<float>(pixelHeight)};
}

// Matches keycodes rather than scancodes, so a letter follows the keyboard layout and not the
// key's physical place.
std::optional<Key> KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_w:
            return Key::W;
        case SDLK_a:
            return Key::A;
        case SDLK_s:
            return Key::S;
        case SDLK_d:
            return Key::D;
        case SDLK_q:
            return Key::Q;
        case SDLK_e:
            return Key::E;
        case SDLK_r:
            return Key::R;
        case SDLK_f:
            return Key::F;
        case SDLK_p:
            return Key::P;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        default:
            return std::nullopt;
    }
}

bool FeedSdlEvent(const SDL_Event& e, const DrawableSpace& space, Input& input) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends further key-downs with repeat set; they are dropped, so holding a
            // key feeds a single press.
            if (e.key.repeat == 0) {
                if (auto key = KeyFromSdl(e.key.keysym.sym)) {
                    input.FeedKey(*key, e.type == SDL_KEYDOWN);
                    return true;
                }
            }
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch screen sends fingers of its own; its mouse copies are left out.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
                return false;
            }
            input.FeedMouseButton(e.type == SDL_MOUSEBUTTONDOWN,
                                  space.FromWindowPoint(e.button.x, e.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return false;
            }
            input.FeedMouseMove(space.FromWindowPoint(e.motion.x, e.motion.y));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchEvent kind = e.type == SDL_FINGERDOWN ? TouchEvent::Down
                                    : e.type == SDL_FINGERUP ? TouchEvent::Up
                                                             : TouchEvent::Move;
            // Finger ids are 64-bit and any value; the game's are small ints, kept per touch.
            const int id = static_cast<int>(e.tfinger.fingerId & 0x3fffffff);
            // The mask keeps the low 30 bits, so the id fits an int and is never negative.
            input.FeedTouch(id, kind, space.FromTouchFraction(e.tfinger.x, e.tfinger.y));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    FeedAxis(input, e.caxis.value, Key::A, Key::D);
                    return true;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    // SDL's stick y grows downward, so a push away from the player is negative and
                    // plays W.
                    FeedAxis(input, e.caxis.value, Key::W, Key::S);
                    return true;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    input.FeedKey(Key::UpArrow, e.caxis.value > kTriggerPressed);
                    return true;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    input.FeedKey(Key::DownArrow, e.caxis.value > kTriggerPressed);
                    return true;
                default:
                    return false;
            }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    input.FeedKey(kActionKey, down);
                    return true;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_START:
                case SDL_CONTROLLER_BUTTON_BACK:
                    input.FeedKey(Key::Escape, down);
                    return true;
                default:
                    if (auto key = KeyFromControllerButton(e.cbutton.button)) {
                        input.FeedKey(*key, down);
                        return true;
                    }
                    return false;
            }
        }
        default:
            return false;
    }
}

}  // namespace fd::app
