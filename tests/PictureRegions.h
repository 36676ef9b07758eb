#pragma once
// Two pictures of the same size compared region by region: each square region's mean colour, per channel.
// Small shifts of edges and shading average out; a missing or misplaced piece does not.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace picture_regions {

// One line per region whose mean colour differs by more than tolerance in a channel; empty when alike.
inline std::vector<std::string> Differences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                            int width, int height, int region, double tolerance) {
    std::vector<std::string> out;
    if (a.size() != b.size() || a.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        out.push_back("the pictures differ in size");
        return out;
    }
    for (int ry = 0; ry * region < height; ++ry)
        for (int rx = 0; rx * region < width; ++rx) {
            double sum[2][3] = {};
            int n = 0;
            for (int y = ry * region; y < std::min(height, (ry + 1) * region); ++y)
                for (int x = rx * region; x < std::min(width, (rx + 1) * region); ++x) {
                    const size_t i =
                        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
                    for (size_t c = 0; c < 3; ++c) {
                        sum[0][c] += a[i + c];
                        sum[1][c] += b[i + c];
                    }
                    ++n;
                }
            for (int c = 0; c < 3; ++c) {
                const double d = std::abs(sum[0][c] - sum[1][c]) / n;
                if (d > tolerance) {
                    out.push_back("region at (" + std::to_string(rx * region) + ", " +
                                  std::to_string(ry * region) + ") channel " + std::to_string(c) +
                                  " differs by " + std::to_string(d));
                    break;
                }
            }
        }
    return out;
}

}  // namespace picture_regions
