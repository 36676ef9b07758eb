// Writes one picture per icon address the game builds from the configuration tables, as
// <pictures dir>/<folder>/<id>.png. The game addresses them as "Assets/Res/<folder>/<id>.png".
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/gen_pictures/art/BadgeArt.h"
#include "tools/gen_pictures/draw/PalettePng.h"
#include "tools/gen_pictures/draw/TextPainter.h"
#include "tools/gen_pictures/list/PictureList.h"

namespace {

// Used when the command line names no font. Many labels are Chinese, so a replacement needs those
// glyphs.
constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Kept apart from main so that the text painter is destroyed on return, before main calls
// TTF_Quit; fonts have to be closed while the library is still up.
int Run(const std::filesystem::path& configDir, const std::filesystem::path& outDir,
        const std::string& font) {
    std::string error;
    auto jobs = pictures::PictureList::FromTables(configDir, error);
    if (!jobs) {
        std::fprintf(stderr, "gen_pictures: %s\n", error.c_str());
        return 1;
    }
    pictures::TextPainter text;
    if (!text.Open(font, error)) {
        std::fprintf(stderr, "gen_pictures: %s\n", error.c_str());
        return 1;
    }
    pictures::BadgeArt art(text);
    uintmax_t bytes = 0;
    for (const auto& job : *jobs) {
        const std::filesystem::path file = outDir / job.file;
        // Job files carry their own folder, so it is made here; a folder that already exists is no
        // error.
        std::filesystem::create_directories(file.parent_path());
        // The first failure ends the run, and pictures written before it stay on disk.
        if (!pictures::PalettePng::Save(art.Draw(job), file, error)) {
            std::fprintf(stderr, "gen_pictures: cannot write %s: %s\n", file.string().c_str(), error.c_str());
            return 1;
        }
        bytes += std::filesystem::file_size(file);
    }
    std::printf("wrote %zu pictures, %ju bytes, under %s\n", jobs->size(), bytes, outDir.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // argc counts the program name: 3 means two folders, 4 adds the font file.
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <config dir> <pictures dir> [font file]\n", argv[0]);
        return 2;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "gen_pictures: %s\n", TTF_GetError());
        return 1;
    }
    const int code = Run(argv[1], argv[2], argc == 4 ? argv[3] : kFont);
    TTF_Quit();
    return code;
}
