#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace levelgen {

// The level camera as the game poses it, and the screen it draws on.
struct CameraPose {
    glm::vec3 position{0.f, 115.f, 0.f};
    glm::vec3 euler{90.f, 0.f, 0.f};  // degrees
    float fieldOfView = 60.f;         // vertical, degrees
    int width = 750;
    int height = 1334;

    // The main mode: straight down on the board centre.
    static CameraPose MainMode(float fieldOfView);
    // The hard daily challenge's starting pose.
    static CameraPose Challenge(float fieldOfView);
    // The field of view of the level camera's template (a "Camera" component's "fieldOfView" anywhere in
    // the file), or 60 when the file or the value is not there.
    static float TemplateFieldOfView(const std::string& path);
    // The shipped level camera template's field of view.
    static float ShippedFieldOfView();
};

}  // namespace levelgen
