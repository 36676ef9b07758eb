/*
 * Turns pointer events queued at any time into a steady per-frame picture of mouse, scroll and
 * touches. The Queue methods and SetPointer append to one shared State, and BeginFrame, run by a
 * frame hook, clears the last frame's edges and feeds the queue through Apply until an event is
 * refused. Apply updates the mouse fields for the primary pointer and passes each accepted event
 * to ApplyTouch. The polling methods read only the applied part, so their answers hold still
 * between two BeginFrame calls.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Finger 0 and the mouse are one primary pointer.
constexpr int kPrimaryFinger = 0;

// The first group runs ahead of the frame and describes what has been queued; the second is what
// polling sees.
struct State {
    std::vector<PointerEvent> queue;
    Vec2 queuedScroll{0.f};
    Vec2 pendingPosition{0.f};  // primary pointer after every queued event
    bool pendingDown = false;

    Vec2 mousePosition{0.f};
    bool held = false;
    bool down = false;
    bool up = false;
    Vec2 scrollDelta{0.f};
    std::vector<Touch> touches;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
State& S() {
    static State s;
    return s;
}

// The pointer goes into the touches vector and is invalid once a touch is added or erased.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

void ApplyTouch(int fingerId, PointerAction action, const Vec2& pos) {
    Touch* t = FindTouch(fingerId);
    if (action == PointerAction::Down && !t) {
        Touch n;
        n.fingerId = fingerId;
        n.position = pos;
        n.deltaTime = Time::unscaledDeltaTime();
        n.phase = TouchPhase::Began;
        S().touches.push_back(n);
        return;
    }
    // A finger without an entry is not pressed, so a mouse that merely hovers creates no touch.
    if (!t || IsOver(t->phase)) return;
    // Several moves can land in one frame, so the deltas add up: x going 10, 14, 20 gives 4 + 6 =
    // 10.
    t->deltaPosition += pos - t->position;
    if (pos != t->position && t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    t->position = pos;
    if (action == PointerAction::Up) t->phase = TouchPhase::Ended;
    if (action == PointerAction::Cancel) t->phase = TouchPhase::Canceled;
}

// The hook is installed when this file is linked, which any feeder or poller of Input does.
const bool installed = [] {
    Engine::AddHook(FramePhase::Input, [] { Input::BeginFrame(); }, Input::kHookPriority);
    Engine::AddResetHandler([] { Input::Reset(); });
    return true;
}();

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().down; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().up; }
Vec3 Input::mousePosition() { return Vec3(S().mousePosition, 0.f); }
Vec2 Input::mouseScrollDelta() { return S().scrollDelta; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }

Touch Input::GetTouch(int index) {
    const auto& ts = S().touches;
    if (index < 0 || index >= static_cast<int>(ts.size())) return Touch{};
    return ts[static_cast<size_t>(index)];
}

void Input::QueuePointer(const PointerEvent& e) {
    State& s = S();
    s.queue.push_back(e);
    // The pending fields follow the primary pointer alone; another finger must not disturb what
    // SetPointer compares with.
    if (e.isTouch && e.fingerId != kPrimaryFinger) return;
    s.pendingPosition = e.position;
    if (e.action == PointerAction::Down) s.pendingDown = true;
    if (e.action == PointerAction::Up || e.action == PointerAction::Cancel) s.pendingDown = false;
}

void Input::QueueTouch(int fingerId, PointerAction action, const Vec2& position) {
    QueuePointer(PointerEvent{action, position, true, fingerId});
}

void Input::QueueScroll(const Vec2& delta) { S().queuedScroll += delta; }

void Input::SetPointer(const Vec2& pos, bool down) {
    State& s = S();
    // A press or release event carries the position as well, so a change of both needs one event.
    if (down != s.pendingDown)
        QueuePointer(PointerEvent{down ? PointerAction::Down : PointerAction::Up, pos});
    else if (pos != s.pendingPosition)
        QueuePointer(PointerEvent{PointerAction::Move, pos});
}

bool Input::Apply(const PointerEvent& e, std::vector<int>& changedFingers) {
    State& s = S();
    const bool primary = !e.isTouch || e.fingerId == kPrimaryFinger;
    const int finger = primary ? kPrimaryFinger : e.fingerId;
    // A finger that already changed this frame takes the rest of its events next frame.
    if (std::find(changedFingers.begin(), changedFingers.end(), finger) != changedFingers.end()) return false;

    bool pressing = primary ? s.held : FindTouch(finger) != nullptr;
    PointerAction action = e.action;
    // A second press, or a release of something not pressed, is reduced to a move: the position
    // still updates, but no false edge is reported.
    if (action == PointerAction::Down && pressing) action = PointerAction::Move;
    if ((action == PointerAction::Up || action == PointerAction::Cancel) && !pressing) action = PointerAction::Move;
    // Moves do not mark the finger. Down, Move, Up queued together give the Down on one frame,
    // then the Move and the Up on the next.
    if (action != PointerAction::Move) changedFingers.push_back(finger);

    if (primary) {
        s.mousePosition = e.position;
        if (action == PointerAction::Down) {
            s.held = true;
            s.down = true;
        } else if (action != PointerAction::Move) {
            s.held = false;
            s.up = true;
        }
    }
    ApplyTouch(finger, action, e.position);
    return true;
}

void Input::BeginFrame() {
    State& s = S();
    s.down = false;
    s.up = false;
    s.scrollDelta = s.queuedScroll;
    s.queuedScroll = Vec2(0.f);
    // Finished touches go before new events are applied, so each has been visible for one frame
    // and its finger can press again in this one.
    std::erase_if(s.touches, [](const Touch& t) { return IsOver(t.phase); });
    for (auto& t : s.touches) {
        // Fingers that get no event this frame keep these values.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.f);
        t.deltaTime = Time::unscaledDeltaTime();
    }
    std::vector<int> changed;
    // Stops at the first refused event. Later ones wait behind it, even those of other fingers, so
    // the queued order is kept.
    size_t used = 0;
    while (used < s.queue.size() && Apply(s.queue[used], changed)) ++used;
    s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(used));
}

// The pending pointer is reset too, so the next SetPointer is compared with an unpressed pointer
// at the origin.
void Input::Reset() { S() = State{}; }

}  // namespace engine
