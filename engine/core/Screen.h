#pragma once

namespace engine {

// Size of the screen (window or off-screen target) in pixels.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

private:
    static inline int width_ = 750;
    static inline int height_ = 1334;
};

}  // namespace engine
