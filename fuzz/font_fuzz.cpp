// Feeds arbitrary bytes to the font reader as both faces of the atlas. A damaged font must end in
// an error, never a crash, a hang or a leak.

#include <cstddef>
#include <cstdint>

#include "platform/render/font_atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fd::FontFile font{"fuzz.ttf", std::vector<uint8_t>(data, data + size)};
    fd::FontAtlas atlas;
    (void)atlas.Build(font, font);
    return 0;
}
