#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Template;
}

namespace game {

// The fruit scene's pool of pieces: idle objects by tag, inactive under the pool's object. Templates
// are loaded once per scene and copied at once afterwards. It goes with the scene.
class EatGamePool : public engine::Component {
  public:
    static EatGamePool* Instance();

    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> poolDictionary;

    // The first idle object of the tag, reset and shown; none when there is none.
    engine::GameObject* GetObject(const std::string& tag);
    // An idle object of the tag moved under parent, else a new copy of the template at "Assets/{path}"
    // under parent named with the tag; none when the template does not load (logged).
    engine::Task<engine::Ref<engine::GameObject>> CheckPool(engine::Transform* parent, const std::string& tag,
                                                            const std::string& path);
    // Makes the object idle under the tag; an object already idle is left as it is.
    void ReturnObject(const std::string& tag, engine::GameObject* obj);
    // ReturnObject on the scene's pool; without one the object is destroyed.
    static void Return(const std::string& tag, engine::GameObject* obj);

    size_t IdleCount(const std::string& tag) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static engine::Task<engine::Ref<engine::GameObject>> CheckPoolAsync(
        engine::Ref<EatGamePool> self, engine::Ref<engine::GameObject> parent, std::string tag,
        std::string path);
    engine::GameObject* Copy(const std::shared_ptr<engine::Template>& tpl, engine::GameObject* parent,
                             const std::string& tag);

    std::map<std::string, std::shared_ptr<engine::Template>> templates_;
    static inline engine::Ref<EatGamePool> _instance;
};

}  // namespace game
