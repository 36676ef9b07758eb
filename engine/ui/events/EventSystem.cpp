/*
 * Runs pointer, selection and text input as a state machine over one shared PointerState.
 * ProcessPointer records the position, raycasts, then calls the steps in a fixed order: press,
 * enter and exit, drag, release, so a press and release in one call still yields a full click.
 * Press stores who took the press and who may drag, Drag and Release act on those stored targets,
 * and Release clears them. Handlers run between these steps and may destroy objects, so the stored
 * targets are Ref handles, read again between calls.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/ui/UiModule.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace engine::ui {
namespace {

struct PointerState {
    PointerEventData data;
    bool known = false;
    bool held = false;
    Ref<GameObject> selected;
    bool selecting = false;
    float dragThreshold = 10.f;
    bool inputPolling = true;
};

PointerState& S() {
    static PointerState s;
    return s;
}

// obj and its ancestors below stop (exclusive), deepest first, as handles: handlers may destroy objects.
std::vector<Ref<GameObject>> ChainBelow(GameObject* obj, GameObject* stop) {
    std::vector<Ref<GameObject>> out;
    for (GameObject* o = obj; o && o != stop; o = o->parentObject()) out.emplace_back(o);
    return out;
}

// Climbs from a and returns the first object that also contains b, which is the deepest shared
// one. Null on either side gives null, and ChainBelow then runs up to the root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* o = a; o; o = o->parentObject())
        if (b->transform().IsChildOf(&o->transform())) return o;
    return nullptr;
}

}  // namespace

void EventSystem::ProcessPointer(const Vec2& position, bool pressed, bool released) {
    UiModule::EnsureInstalled();
    PointerState& st = S();
    PointerEventData& d = st.data;
    d.delta = st.known ? position - d.position : Vec2(0.f);
    d.position = position;
    st.known = true;
    GameObject* hit = GraphicRaycaster::Raycast(position);
    d.pointerCurrentRaycast = hit;
    if (pressed) Press(hit);
    HandleEnterExit(hit);
    if (st.held && !released) Drag();
    // Reads the hit back through its handle, since the handlers called above may have destroyed
    // it. A press sets held, so a release in the same call gets here too.
    if (released && st.held) Release(d.pointerCurrentRaycast.get());
}

void EventSystem::HandleEnterExit(GameObject* newEnter) {
    PointerEventData& d = S().data;
    GameObject* old = d.pointerEnter.get();
    if (old == newEnter) return;
    // Objects above both elements get no event: moving between two buttons of one panel exits the
    // first and enters the second, and the panel hears nothing.
    GameObject* common = CommonRoot(old, newEnter);
    for (auto& o : ChainBelow(old, common))
        ExecuteEvents::Execute<IPointerExitHandler>(o.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    // Switched between the two loops, so exit handlers still see the old pointerEnter and enter
    // handlers the new one.
    d.pointerEnter = newEnter;
    for (auto& o : ChainBelow(newEnter, common))
        ExecuteEvents::Execute<IPointerEnterHandler>(o.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(GameObject* hit) {
    PointerState& st = S();
    PointerEventData& d = st.data;
    d.eligibleForClick = true;
    d.dragging = false;
    d.used = false;
    d.delta = Vec2(0.f);
    d.pressPosition = d.position;
    st.held = true;

    // Pressing where nothing handles selection gives null here, which clears the current
    // selection.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
    if (selectable != st.selected.get()) SetSelectedGameObject(selectable);

    Ref<GameObject> hitRef(hit);
    GameObject* press =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hitRef.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the nearest click handler takes the press, so Release can still match
    // it for the click.
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.get());
    d.pointerPress = press;
    d.rawPointerPress = hitRef.get();
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hitRef.get());
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Drag() {
    PointerState& st = S();
    PointerEventData& d = st.data;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        Vec2 moved = d.position - d.pressPosition;
        // Compares squares to avoid a root. With the default of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and waits. A threshold of 0 starts it without any
        // movement.
        if (glm::dot(moved, moved) < st.dragThreshold * st.dragThreshold) return;
        d.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag takes the pointer from a different pressed handler: it gets its up and loses the click.
        if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
        return;
    }
    if (d.delta != Vec2(0.f) && d.pointerDrag)
        ExecuteEvents::Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(GameObject* hit) {
    PointerState& st = S();
    PointerEventData& d = st.data;
    Ref<GameObject> hitRef(hit);
    if (GameObject* press = d.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.get());
    // The release must resolve to the same handler that took the press. Dragging that same handler
    // leaves the click eligible; the handover in Drag to a different object cancels it.
    if (d.pointerPress && d.pointerPress.get() == upHandler && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(upHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    st.held = false;
}

// Raycasts afresh at the last position, so it reflects layout changes since the last
// ProcessPointer. The pointer id is ignored.
bool EventSystem::IsPointerOverGameObject(int) {
    if (!S().known) return false;
    return GraphicRaycaster::Raycast(S().data.position) != nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vec2& p) { return GraphicRaycaster::RaycastAll(p); }

bool EventSystem::pointerKnown() { return S().known; }
Vec2 EventSystem::pointerPosition() { return S().data.position; }
bool EventSystem::pointerHeld() { return S().held; }
const PointerEventData& EventSystem::pointer() { return S().data; }

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    PointerState& st = S();
    // Calls made from inside OnSelect or OnDeselect are dropped by the selecting flag, so the
    // callbacks cannot recurse.
    if (st.selecting || st.selected.get() == obj) return;
    st.selecting = true;
    Ref<GameObject> old = st.selected;
    st.selected = obj;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    if (st.selected) ExecuteEvents::Execute<ISelectHandler>(st.selected.get(), [](ISelectHandler& h) { h.OnSelect(); });
    st.selecting = false;
}

void EventSystem::ProcessText(const std::string& utf8) {
    if (GameObject* sel = S().selected.get())
        ExecuteEvents::Execute<ITextInputHandler>(sel, [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::ProcessKey(UiKey key) {
    if (GameObject* sel = S().selected.get())
        ExecuteEvents::Execute<ITextInputHandler>(sel, [&](ITextInputHandler& h) { h.OnKey(key); });
}

float EventSystem::dragThreshold() { return S().dragThreshold; }
// Drag squares the threshold, so a stored -5 would act like 5; negatives become 0 instead.
void EventSystem::setDragThreshold(float px) { S().dragThreshold = px < 0.f ? 0.f : px; }
bool EventSystem::inputPolling() { return S().inputPolling; }
void EventSystem::setInputPolling(bool on) { S().inputPolling = on; }

// Replaces the whole state without calling exit, up or deselect handlers. The settings go too: the
// threshold returns to 10 and polling to on.
void EventSystem::Reset() { S() = PointerState{}; }

}  // namespace engine::ui
