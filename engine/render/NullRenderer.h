#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Headless: draws nothing and takes no screenshots.
class NullRenderer : public Renderer {
public:
    const char* backendName() const override { return "none"; }
    void DrawFrame() override {}
    bool SaveScreenshot(const std::filesystem::path& file) override;
};

}  // namespace engine
