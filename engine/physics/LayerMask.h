#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// Bit sets of the 32 object layers. Layers outside 0..31 belong to no mask.
class LayerMask {
public:
    static constexpr int32_t All = ~0;
    static constexpr int32_t None = 0;
    static constexpr int kLayerCount = 32;

    static constexpr int32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int32_t>(1u << static_cast<unsigned>(layer)) : 0;
    }
    static constexpr bool Contains(int32_t mask, int layer) { return (mask & Bit(layer)) != 0; }

    // Named layers: 0 is "Default"; others are named by the project. -1 for an unknown name.
    static void SetLayerName(int layer, const std::string& name);
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names add nothing.
    static int32_t GetMask(const std::vector<std::string>& names);
    // A mask written in data: a number, a layer name, or a list of names and layer numbers.
    static int32_t FromJson(const Json& j, int32_t fallback);
};

}  // namespace engine
