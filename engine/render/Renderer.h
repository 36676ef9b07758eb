#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A drawing back end. Drawing reads the world (shapes, lines, lights, labels, the interface) and never
// changes it, so a run simulates the same whichever back end draws, or whether a screenshot is taken.
class Renderer {
public:
    Renderer() = default;
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual const char* backendName() const = 0;
    // The Draw phase's work: shows the frame where there is a screen.
    virtual void DrawFrame() = 0;
    // Draws the current state off screen (or reads back the window) into a PNG; false (and logged) on failure.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    // The back end the Draw phase uses; the first call hooks drawing into the frame loop. Null uninstalls.
    static void SetCurrent(std::unique_ptr<Renderer> renderer);
    static Renderer* current();
};

}  // namespace engine
