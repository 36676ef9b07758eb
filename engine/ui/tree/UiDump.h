#pragma once
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Transform.h"

namespace engine::ui {

// The active interface as data, for --dump-ui and for tests: the screen, each active canvas and every object
// under it (path, name, active flag, components, texts, pictures, screen rect, interactable).
Json UiDump();

// Screen-pixel centre of the interface element at path ("Canvas/ui/dialog/SetDialog(Clone)/btnClose"), for
// scripted pointer events; none when no active element with a rect is there.
std::optional<Vec2> FindUiElement(const std::string& path);

}  // namespace engine::ui
