#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/gen_pictures/draw/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace pictures {

// Draws labels with one font file, opened once per pixel size.
class TextPainter {
  public:
    struct Layout {
        std::vector<std::string> lines;
        int size = 0;
    };

    TextPainter() = default;
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    bool Open(const std::string& fontFile, std::string& error);

    // The largest size up to maxSize at which the text fits the box, on one line or, for four characters
    // and more, split over two; one line wins unless two are clearly larger.
    Layout Fit(const std::string& text, int boxW, int boxH, int maxSize);
    // The fitted text centred in the box, each line centred on its own ink.
    void DrawFitted(Canvas& canvas, const std::string& text, int x, int y, int w, int h, int maxSize,
                    const Colour& colour);

  private:
    TTF_Font* FontAt(int size);
    int WidthOf(const std::string& text, int size);
    void DrawLine(Canvas& canvas, const std::string& text, int size, float cx, float cy,
                  const Colour& colour);

    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace pictures
