/*
 * Picks focus targets from control rectangles alone, with no state between calls. ReadingOrder
 * sorts indices into rows, and StartingControl follows that order to choose among the largest
 * controls. NearestInDirection works separately, scoring the other controls against the current
 * one. Results are indices into the caller's vector, so they hold only while its order stays the
 * same.
 */
#include "platform/ui/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fd {

std::vector<size_t> ReadingOrder(const std::vector<Rect>& controls) {
    std::vector<size_t> byTop(controls.size());
    std::iota(byTop.begin(), byTop.end(), size_t{0});
    // y is up: the top of the screen first; equal heights keep their scene order.
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        return controls[a].center().y > controls[b].center().y;
    });
    std::vector<size_t> order;
    order.reserve(controls.size());
    size_t rowStart = 0;
    while (rowStart < byTop.size()) {
        const Rect& first = controls[byTop[rowStart]];
        size_t rowEnd = rowStart + 1;
        // Compares with the row's first control, not the previous one, so a staircase of controls
        // does not chain into one row. With heights of 40 and centres at y 100, 85 and 75, the
        // second joins (15 < 20) and the third starts a new row (25).
        while (rowEnd < byTop.size() &&
               first.center().y - controls[byTop[rowEnd]].center().y <
                   std::min(first.height, controls[byTop[rowEnd]].height) / 2) {
            ++rowEnd;
        }
        std::vector<size_t> row(byTop.begin() + static_cast<std::ptrdiff_t>(rowStart),
                                byTop.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        std::stable_sort(row.begin(), row.end(), [&](size_t a, size_t b) {
            return controls[a].center().x < controls[b].center().x;
        });
        order.insert(order.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return order;
}

std::optional<size_t> StartingControl(const std::vector<Rect>& controls,
                                      const std::vector<bool>& backsOut) {
    auto area = [&](size_t i) { return controls[i].width * controls[i].height; };
    float largest = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        largest = std::max(largest, area(i));
    }
    std::optional<size_t> best;
    for (size_t i : ReadingOrder(controls)) {
        // Slack: buttons of one size tie however the layout rounds.
        if (area(i) < largest * 0.95f) {
            continue;
        }
        // `backsOut` may be shorter than `controls`; missing entries count as false. The first
        // match wins at once, while `best` keeps the first large control as the fallback.
        if (i < backsOut.size() && backsOut[i]) {
            return i;
        }
        if (!best) {
            best = i;
        }
    }
    return best;
}

std::optional<size_t> NearestInDirection(const std::vector<Rect>& controls, size_t from,
                                         FocusDirection direction) {
    if (from >= controls.size()) {
        return std::nullopt;
    }
    const Vec2 origin = controls[from].center();
    const Vec2 way = direction == FocusDirection::Up     ? Vec2{0, 1}
                     : direction == FocusDirection::Down ? Vec2{0, -1}
                     : direction == FocusDirection::Left ? Vec2{-1, 0}
                                                         : Vec2{1, 0};
    // Crossing a row or column costs more than going along it.
    constexpr float kAcrossWeight = 2.5f;
    // Within about 63 degrees of the move's line.
    constexpr float kWidestAcross = 2;
    std::optional<size_t> best;
    float bestScore = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        if (i == from) {
            continue;
        }
        const Vec2 d = controls[i].center() - origin;
        // `way` has unit length, so both values are in pixels: the dot product along the move, and
        // the distance from its line.
        const float along = d.x * way.x + d.y * way.y;
        const float across = std::fabs(d.x * way.y - d.y * way.x);
        if (along < 1 || across > kWidestAcross * along) {
            continue;  // behind, beside or too far off to the side: not that way
        }
        // Moving right, a control offset by (100, 30) scores 100 + 75 = 175 and loses to one at
        // (160, 0), which scores 160. On equal scores the lower index stays.
        const float score = along + kAcrossWeight * across;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace fd
