#pragma once
#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

// The road of a rewarded video from a level dialog: the request is announced (which pauses the level),
// then the video is asked for. A success lifts the pause, is reported and then grants. A failed or closed
// video grants nothing and leaves the level as it was before the request (paused behind its dialog), so a
// failed level does not run on under its fail dialog.
//
// One request grants at most once: a second answer to it is ignored (logged). A grant belongs to its
// dialog: when the dialog is gone by the time the answer comes, the success is still reported (the video
// was watched) but nothing of the dialog is touched and nothing is granted.
class VideoRequest {
public:
    static void Show(const std::string& placement, engine::Component* dialog, std::function<void()> grant);
};

}  // namespace game
