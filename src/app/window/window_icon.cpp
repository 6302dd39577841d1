/*
 * Reads a PNG into memory, wraps it as an SDL surface and hands that to the window, returning an
 * empty string on success or the reason on failure.
 */
#include "app/window/window_icon.h"

#include <cstdint>
#include <vector>

#include "platform/render/png_file.h"

namespace fd::app {

std::string SetWindowIcon(SDL_Window* window, const std::filesystem::path& png) {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    if (auto read = ReadPng(png, width, height, rgba); !read) {
        return "window icon: " + read.error();
    }
    // The surface borrows rgba's memory, so rgba must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) {
        return std::string("window icon: ") + SDL_GetError();
    }
    SDL_SetWindowIcon(window, icon);  // SDL keeps its own copy
    SDL_FreeSurface(icon);
    return "";
}

}  // namespace fd::app
