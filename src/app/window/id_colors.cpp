#include "app/window/id_colors.h"

#include <cmath>

#include "platform/render/render_frame.h"

namespace fd::app {

namespace {

// Hues step by the golden ratio so any run of ids stays apart; three levels of brightness and
// two of saturation tell apart those whose hues come close again.
void ColorOf(uint32_t id, uint8_t* rgb) {
    const double hue = std::fmod(id * 0.6180339887, 1.0) * 6;
    const double saturation = (id / 7) % 2 == 0 ? 0.85 : 0.55;
    const double value = 0.55 + 0.2 * static_cast<double>(id % 3);
    const int sector = static_cast<int>(hue);
    const double f = hue - sector;
    const double p = value * (1 - saturation);
    const double q = value * (1 - saturation * f);
    const double t = value * (1 - saturation * (1 - f));
    const double table[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                                {p, q, value}, {t, p, value}, {value, p, q}};
    for (int c = 0; c < 3; ++c) {
        rgb[c] = static_cast<uint8_t>(std::lround(table[sector % 6][c] * 255));
    }
}

}  // namespace

std::vector<uint8_t> IdColors(const std::vector<uint32_t>& ids) {
    std::vector<uint8_t> rgba(ids.size() * 4, 255);
    for (size_t i = 0; i < ids.size(); ++i) {
        uint8_t* px = &rgba[i * 4];
        if (ids[i] == 0) {
            px[0] = px[1] = px[2] = 0;
        } else if (ids[i] != kUiObjectId) {
            ColorOf(ids[i], px);
        }
    }
    return rgba;
}

}  // namespace fd::app
