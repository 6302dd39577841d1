#pragma once
// Where keyboard and controller focus goes among the controls on screen: the rects of the
// controls that can take focus, in screen pixels (y up), and the rules that pick the next one.
// Plain geometry, so the rules are tested without a scene.

#include <optional>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace fd {

/// A direction focus moves in on screen.
enum class FocusDirection { Up, Down, Left, Right };

/// The controls' indices in reading order: rows from the top of the screen down, each row left
/// to right. Controls whose centres lie within half a control's height of a row's first one
/// share its row.
std::vector<size_t> ReadingOrder(const std::vector<Rect>& controls);

/// Where focus starts on a screen or modal: the main action, which layouts draw largest. Of the
/// largest controls (within a twentieth of the area) one that backs out (`backsOut`, as Escape
/// would: Resume, No, Save), as the safe choice, else the first in reading order. nullopt when
/// there are none.
std::optional<size_t> StartingControl(const std::vector<Rect>& controls,
                                      const std::vector<bool>& backsOut);

/// The control a move from `from` in `direction` lands on: of those whose centre lies that way
/// (within about 63 degrees of the move's line), the nearest, distance along the move counting less
/// than distance across it, so focus keeps to its row or column. nullopt when none lies that way.
std::optional<size_t> NearestInDirection(const std::vector<Rect>& controls, size_t from,
                                         FocusDirection direction);

}  // namespace fd
