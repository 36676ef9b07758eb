#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Picture;

// Pictures for drawing, by address. Reads what the asset manager already holds, else decodes the file
// itself without adding it to the manager, so drawing leaves the asset state as the simulation made it.
// A picture that cannot be had is logged once and stays missing.
class PictureSource {
  public:
    std::shared_ptr<Picture> Find(const std::string& address);
    // RGBA pixels with each colour turned to its luminance (alpha kept).
    static std::vector<uint8_t> Gray(std::vector<uint8_t> rgba);

  private:
    std::map<std::string, std::shared_ptr<Picture>> decoded_;
};

}  // namespace engine
