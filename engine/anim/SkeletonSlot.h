#pragma once
#include <string>

namespace engine {

// A slot of a skeleton: what it shows now, and what it shows in the setup pose. An empty attachment
// means the slot is hidden.
struct SkeletonSlot {
    std::string name;
    std::string attachment;
    std::string setupAttachment;

    bool visible() const { return !attachment.empty(); }
};

}  // namespace engine
