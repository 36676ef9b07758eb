#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine::ui {

// Pointer events of its object as plain callbacks, for code that wants them without a component of its own.
class PointerListener : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;
    Callback onEnter, onExit, onDown, onUp, onClick;

    void OnPointerEnter(PointerEventData& e) override { Call(onEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Call(onExit, e); }
    void OnPointerDown(PointerEventData& e) override { Call(onDown, e); }
    void OnPointerUp(PointerEventData& e) override { Call(onUp, e); }
    void OnPointerClick(PointerEventData& e) override { Call(onClick, e); }

private:
    static void Call(const Callback& fn, PointerEventData& e) {
        if (fn) fn(e);
    }
};

}  // namespace engine::ui
