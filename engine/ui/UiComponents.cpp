// Registers the interface components by name for templates. The build keeps this file linked into every
// program that uses the interface (see the module's CMakeLists), since nothing calls into it.
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/events/PointerListener.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/SkeletonGraphic.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RecycleList.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

extern "C" {
// A linker takes an object file out of a static library only when it needs a symbol from it, and
// registrations alone create no such need. This symbol gives the build something to ask for, and C
// linkage keeps its name unmangled so that it can be named exactly.
extern const int vandra_ui_components_linked;
// A namespace-scope const is private to its source file by default, even inside an extern "C"
// block. The extern declaration before it is what makes it visible to the linker.
const int vandra_ui_components_linked = 1;
}

using namespace engine::ui;

// The string is the name templates use, so changing it breaks templates that carry the old one,
// even if the class keeps its name. A new component needs its header included above and its own
// entry here.
VANDRA_REGISTER_COMPONENT(RectTransform, "RectTransform")
VANDRA_REGISTER_COMPONENT(Canvas, "Canvas")
VANDRA_REGISTER_COMPONENT(CanvasGroup, "CanvasGroup")
VANDRA_REGISTER_COMPONENT(Image, "Image")
VANDRA_REGISTER_COMPONENT(Text, "Text")
VANDRA_REGISTER_COMPONENT(SkeletonGraphic, "SkeletonGraphic")
VANDRA_REGISTER_COMPONENT(Mask, "Mask")
VANDRA_REGISTER_COMPONENT(RectMask, "RectMask")
VANDRA_REGISTER_COMPONENT(Button, "Button")
VANDRA_REGISTER_COMPONENT(Toggle, "Toggle")
VANDRA_REGISTER_COMPONENT(ToggleGroup, "ToggleGroup")
VANDRA_REGISTER_COMPONENT(Slider, "Slider")
VANDRA_REGISTER_COMPONENT(InputField, "InputField")
VANDRA_REGISTER_COMPONENT(ScrollRect, "ScrollRect")
VANDRA_REGISTER_COMPONENT(RecycleList, "RecycleList")
VANDRA_REGISTER_COMPONENT(HorizontalLayoutGroup, "HorizontalLayoutGroup")
VANDRA_REGISTER_COMPONENT(VerticalLayoutGroup, "VerticalLayoutGroup")
VANDRA_REGISTER_COMPONENT(GridLayoutGroup, "GridLayoutGroup")
VANDRA_REGISTER_COMPONENT(ContentSizeFitter, "ContentSizeFitter")
VANDRA_REGISTER_COMPONENT(PointerListener, "PointerListener")
