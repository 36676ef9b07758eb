// Registers the drawable components so templates can name them. The linker keeps this file (and so the
// registrations) through the symbol below, which the module's link options ask for.
#include "engine/core/ComponentRegistry.h"
#include "engine/render/components/Light.h"
#include "engine/render/components/LineRenderer.h"
#include "engine/render/components/Shape.h"
#include "engine/render/components/TextMesh.h"

using engine::Light;
using engine::LineRenderer;
using engine::Shape;
using engine::TextMesh;

VANDRA_REGISTER_COMPONENT(Shape, "Shape")
VANDRA_REGISTER_COMPONENT(LineRenderer, "LineRenderer")
VANDRA_REGISTER_COMPONENT(Light, "Light")
VANDRA_REGISTER_COMPONENT(TextMesh, "TextMesh")

extern "C" {
int vandra_render_components_linked = 1;
}
