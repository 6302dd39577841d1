/*
 * WritePng checks the pixel buffer, encodes it in memory through stb, then writes the encoded
 * bytes to disk; ReadPng does the reverse and hands back four channels per pixel. Both report
 * failure through Expected.
 */
#include "platform/render/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace fd {

namespace {

// `context` is the vector that WritePng passes as `&png`; stb hands over encoded bytes here and
// they are added at its end.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

Expected<void> WritePng(const std::filesystem::path& path, int width, int height,
                        const std::vector<uint8_t>& rgba) {
    // The signs are tested before the cast to size_t, where a negative would become huge. A 2 x 3
    // image must bring exactly 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        return Fail("no pixels to write");
    }
    // Encoding comes before the file is opened, so a failed encode leaves an existing file
    // untouched.
    std::vector<uint8_t> png;
    if (stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4) == 0) {
        return Fail("cannot encode the PNG");
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return Fail("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes buffered bytes, so the check below also catches errors that appear late,
    // such as a full disk.
    out.close();
    if (!out) {
        return Fail("cannot write " + path.string() + ": " + std::strerror(errno));
    }
    return Ok();
}

Expected<void> ReadPng(const std::filesystem::path& path, int& width, int& height,
                       std::vector<uint8_t>& rgba) {
    int channels = 0;
    // The final 4 makes stb convert to RGBA; `channels` receives the file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (data == nullptr) {
        return Fail("cannot read " + path.string() + ": " + stbi_failure_reason());
    }
    rgba.assign(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return Ok();
}

}  // namespace fd
