#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetKind.h"

namespace engine {

// A decoded picture: RGBA bytes, 4 per pixel, rows top to bottom.
class Picture {
public:
    static constexpr AssetKind kKind = AssetKind::Picture;

    Picture() = default;
    Picture(std::string address, int width, int height, std::vector<uint8_t> rgba)
        : address_(std::move(address)), width_(width), height_(height), pixels_(std::move(rgba)) {}

    const std::string& address() const { return address_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // 0xRRGGBBAA of one pixel; 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;

    // Any format the picture library reads (PNG at least); needs no video device.
    static std::shared_ptr<Picture> Decode(const std::string& address, const std::filesystem::path& file,
                                           std::string& error);
    // The same from bytes in memory (a downloaded picture).
    static std::shared_ptr<Picture> DecodeBytes(const std::string& address, const std::string& bytes,
                                                std::string& error);

  private:
    std::string address_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
