/*
 * Answers a screenshot request with a logged warning and false, writing no file.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Log::Warning("Screenshot not saved (no drawing back end): " + file.string());
    return false;
}

}  // namespace engine
