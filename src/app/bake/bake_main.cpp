// familyday_bake: what the build makes once so the game need not at every start.
//   familyday_bake data ASSETS_DIR OUT_DIR      every scene and prefab in its binary form
//   familyday_bake font-atlas FONT_DIR OUT_FILE the text's distance-field atlas
// A file it cannot bake (bad JSON, say) is left out: the game then reads the text and reports
// the fault as it always has.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/core/json_binary.h"
#include "platform/core/json_file.h"
#include "platform/core/scene_data_error.h"
#include "platform/render/font_atlas.h"

namespace {

namespace fs = std::filesystem;

// Written beside and renamed into place, so a game starting meanwhile never reads half a file.
bool WriteWhole(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::cerr << "familyday_bake: cannot write " << part << "\n";
            return false;
        }
    }
    fs::rename(part, file, ec);
    if (ec) {
        std::cerr << "familyday_bake: cannot write " << file << ": " << ec.message() << "\n";
        return false;
    }
    return true;
}

int BakeData(const fs::path& assets, const fs::path& out) {
    int status = 0;
    for (const char* folder : {"scenes", "prefabs"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(assets / folder, ec)) {
            const fs::path& source = entry.path();
            if (source.extension() != ".json") {
                continue;
            }
            const fs::path baked = out / folder / (source.filename().string() + ".bin");
            fs::remove(baked, ec);
            std::optional<std::string> bytes;
            try {
                const std::string text = fd::ReadTextFile(source, source.string());
                bytes = fd::EncodeJsonBinary(fd::ParseJsonText(text, source.string()), text);
            } catch (const fd::SceneDataError& e) {
                std::cerr << "familyday_bake: left out, the game reads the text: " << e.what()
                          << "\n";
                continue;
            }
            if (bytes && !WriteWhole(baked, *bytes)) {
                status = 1;
            }
        }
    }
    return status;
}

int BakeFontAtlas(const fs::path& fonts, const fs::path& out) {
    fd::FontFile regular, bold;
    fd::FontAtlas atlas;
    if (auto read = fd::FontAtlas::ReadFonts(fonts, regular, bold); !read) {
        std::cerr << "familyday_bake: " << read.error() << "; the game builds the atlas itself\n";
        return 0;
    }
    if (auto built = atlas.Build(regular, bold); !built) {
        std::cerr << "familyday_bake: " << built.error() << "\n";
        return 1;
    }
    return WriteWhole(out, atlas.Baked(regular, bold)) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc == 4 ? argv[1] : "";
    if (what == "data") {
        return BakeData(argv[2], argv[3]);
    }
    if (what == "font-atlas") {
        return BakeFontAtlas(argv[2], argv[3]);
    }
    std::cerr << "usage: familyday_bake data ASSETS_DIR OUT_DIR\n"
                 "       familyday_bake font-atlas FONT_DIR OUT_FILE\n";
    return 2;
}
