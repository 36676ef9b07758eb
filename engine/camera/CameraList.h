#pragma once
#include <vector>

namespace engine {

class Camera;

// Every camera that has come to life and is not destroyed.
class CameraList {
public:
    static void Add(Camera* c);
    static void Remove(Camera* c);
    static const std::vector<Camera*>& all();
};

}  // namespace engine
