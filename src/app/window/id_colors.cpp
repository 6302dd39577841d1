/*
 * Turns a picture of object ids into colours and a text legend. IdColor is the single source of
 * colour for both, so a colour printed by IdLegend matches the pixels IdColors writes. Id 0 and
 * kUiObjectId are handled apart from the objects throughout, while the remaining ids are one more
 * than the object's index in the list passed to IdLegend.
 */
#include "app/window/id_colors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/scene_object.h"
#include "platform/render/render_frame.h"

namespace fd::app {

namespace {

// Hues step by the golden ratio so any run of ids stays apart; three levels of brightness and
// two of saturation tell apart those whose hues come close again.
std::array<uint8_t, 3> HueOf(uint32_t id) {
    std::array<uint8_t, 3> rgb{};
    // A hue from 0 up to 6, whose whole part picks a row of the table and whose fraction blends
    // within it. For id 1 it is 3.708: row 3, f 0.708, saturation 0.85, value 0.75, which gives
    // 29, 76, 191, or #1d4cbf.
    const double hue = std::fmod(id * 0.6180339887, 1.0) * 6;
    const double saturation = (id / 7) % 2 == 0 ? 0.85 : 0.55;
    // The levels are 0.55, 0.75 and 0.95. The strongest channel therefore lies between 140 and
    // 242, so no object gets the black of id 0 or the white of the UI.
    const double value = 0.55 + 0.2 * static_cast<double>(id % 3);
    const int sector = static_cast<int>(hue);
    const double f = hue - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    const double table[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                                {p, q, value}, {t, p, value}, {value, p, q}};
    for (size_t c = 0; c < 3; ++c) {
        rgb[c] = static_cast<uint8_t>(std::lround(table[sector % 6][c] * 255));
    }
    return rgb;
}

std::string PathOf(const SceneObject& object) {
    std::string path;
    // Walks from the object up to its root and puts each name in front, so the root ends up first:
    // "/Root/Child".
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        path = "/" + t->gameObject().name() + path;
    }
    return path;
}

}  // namespace

std::array<uint8_t, 3> IdColor(uint32_t id) {
    if (id == 0) {
        return {0, 0, 0};
    }
    if (id == kUiObjectId) {
        return {255, 255, 255};
    }
    return HueOf(id);
}

std::vector<uint8_t> IdColors(const std::vector<uint32_t>& ids) {
    // Filled with 255 so that alpha is already opaque; the loop overwrites just the three colour
    // bytes of each pixel.
    std::vector<uint8_t> rgba(ids.size() * 4, 255);
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::array<uint8_t, 3> c = IdColor(ids[i]);
        std::copy(c.begin(), c.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i * 4));
    }
    return rgba;
}

std::string IdLegend(const std::vector<uint32_t>& ids,
                     const std::vector<const SceneObject*>& objects, size_t lines) {
    if (ids.empty()) {
        return {};
    }
    std::vector<std::pair<uint64_t, uint32_t>> counts;  // pixels, id
    {
        // One slot more than there are objects, because slot 0 counts the pixels that show nothing
        // and object ids start at 1.
        std::vector<uint64_t> byId(objects.size() + 1, 0);
        uint64_t ui = 0;
        for (uint32_t id : ids) {
            if (id == kUiObjectId) {
                // An id past the end of the list is left out here but still counts in the total
                // below, so the shares can add up to less than 100%.
                ++ui;
            } else if (id < byId.size()) {
                ++byId[id];
            }
        }
        for (uint32_t id = 0; id < byId.size(); ++id) {
            if (byId[id] > 0) {
                counts.emplace_back(byId[id], id);
            }
        }
        if (ui > 0) {
            counts.emplace_back(ui, kUiObjectId);
        }
    }
    // Equal counts fall back to the lower id, so the same picture gives the same legend.
    std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::string out;
    for (size_t i = 0; i < counts.size() && i < lines; ++i) {
        const auto [pixels, id] = counts[i];
        const std::array<uint8_t, 3> c = IdColor(id);
        const std::string what = id == 0                      ? "(nothing: the sky)"
                                 : id == kUiObjectId          ? "(the UI)"
                                 : objects[id - 1] != nullptr ? PathOf(*objects[id - 1])
                                                              : "(an object)";
        char line[64];
        std::snprintf(line, sizeof line, "%6.2f%%  #%02x%02x%02x  ",
                      100.0 * static_cast<double>(pixels) / static_cast<double>(ids.size()), c[0],
                      c[1], c[2]);
        out += line + what + "\n";
    }
    return out;
}

}  // namespace fd::app
