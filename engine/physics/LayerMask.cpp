/*
 * Translates between layer numbers, names and 32-bit masks through one process-wide table of
 * names. A failed name lookup gives -1, which Bit turns into 0, so masks can be built without
 * checking each name.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
}  // namespace

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kLayerCount) return;
    Names()[static_cast<size_t>(layer)] = name;
}

int LayerMask::NameToLayer(const std::string& name) {
    // Unnamed layers hold an empty string, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& n = Names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return "";
    return Names()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(const std::vector<std::string>& names) {
    int32_t mask = 0;
    for (const auto& name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

int32_t LayerMask::FromJson(const Json& j, int32_t fallback) {
    // A bare number is the mask itself: 5 means layers 0 and 2. Only the low 32 bits are kept, so
    // 4294967295 becomes -1, every layer.
    if (j.is_number_integer()) return static_cast<int32_t>(static_cast<uint32_t>(j.get<int64_t>()));
    if (j.is_string()) {
        int layer = NameToLayer(j.get<std::string>());
        return layer < 0 ? fallback : Bit(layer);
    }
    if (!j.is_array()) return fallback;
    int32_t mask = 0;
    for (const auto& e : j) {
        // Inside a list a number is a layer instead: [5] gives 32. An empty list gives 0, not the
        // fallback.
        if (e.is_number_integer()) mask |= Bit(static_cast<int>(e.get<int64_t>()));
        else if (e.is_string()) mask |= Bit(NameToLayer(e.get<std::string>()));
    }
    return mask;
}

}  // namespace engine
