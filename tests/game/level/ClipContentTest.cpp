#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "LevelTestSupport.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/FieldReader.h"

namespace {

namespace fs = std::filesystem;

// The clips the game plays on each shipped model, and whether each should visibly move it.
struct ModelClips {
    std::string address;
    std::vector<std::string> still;   // a held pose
    std::vector<std::string> moving;  // a motion over the clip
};

std::vector<ModelClips> ShippedModels() {
    const std::vector<std::string> goose = {"Run", "Strike", "BeHit"};
    std::vector<ModelClips> models;
    const fs::path dir = fs::path(VANDRA_SOURCE_DIR) / "content/Assets/3dModel";
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().stem().string();
        if (name.rfind("animal_", 0) != 0) continue;
        ModelClips m{"Assets/3dModel/" + name + ".json", {"Stand"}, goose};
        if (name == "animal_Elephant") m.moving.push_back("Turn");
        if (name == "animal_Farmer") m.moving.push_back("Attack");
        models.push_back(std::move(m));
    }
    for (const char* sheep : {"normalSheep", "bombSheep", "timeSheep"})
        models.push_back({std::string("Assets/EatSheepRes/EatPrefab/") + sheep + ".json", {"Stand"}, goose});
    models.push_back({"Assets/3dModel/ATEggshell.json", {"Stand"}, {"Crack1", "Crack2", "Crack3", "Crack4"}});
    models.push_back({"Assets/3dModel/ATSwitch.json", {"Stand1", "Stand2"}, {"Change1", "Change2"}});
    // The cloud's drift over a covered goose and the spin of a coin flying to the counter.
    models.push_back({"Assets/3dEffect/Cloud.json", {}, {"yundonghua"}});
    models.push_back({"Assets/3dEffect/Gold.json", {}, {"kuaisuxuanzhuan"}});
    return models;
}

// The JSON of the first object in a template that carries a clip player.
const engine::Json* ClipOwner(const engine::Json& obj) {
    if (obj.contains("components"))
        for (const auto& c : obj.at("components"))
            if (c.value("type", "") == "ClipAnimation") return &obj;
    if (obj.contains("children"))
        for (const auto& child : obj.at("children"))
            if (const engine::Json* found = ClipOwner(child)) return found;
    return nullptr;
}

class ClipContentTest : public leveltest::LevelTest {};

// Every clip the game plays on a shipped model exists there with tracks, each track moves a child the model
// has, and no key lies past the clip's end (it would never be seen). Played on a copy of the model, a motion
// clip takes its child off the rest pose and a one-shot one ends once.
TEST_F(ClipContentTest, EveryClipThatIsPlayedHasATrackThatMovesTheModel) {
    const auto models = ShippedModels();
    EXPECT_GE(models.size(), 36u);
    for (const ModelClips& m : models) {
        SCOPED_TRACE(m.address);
        std::ifstream in(fs::path(VANDRA_SOURCE_DIR) / "content" / m.address);
        const engine::Json root = engine::Json::parse(in);
        const engine::Json* owner = ClipOwner(root);
        ASSERT_NE(owner, nullptr);
        engine::GameObject* host = engine::GameObject::Create("host");
        host->SetActive(false);
        std::function<void(const engine::Json&, engine::Transform&)> build = [&](const engine::Json& j,
                                                                                 engine::Transform& parent) {
            for (const auto& c : j.value("children", engine::Json::array())) {
                auto* child = engine::GameObject::Create(c.value("name", ""));
                child->transform().SetParent(&parent, false);
                build(c, child->transform());
            }
        };
        build(*owner, host->transform());  // the children alone: the shapes do not matter here
        auto* anim = host->AddComponent<engine::ClipAnimation>();
        for (const auto& c : owner->at("components"))
            if (c.value("type", "") == "ClipAnimation") anim->ReadFields(engine::FieldReader(c, nullptr));
        host->SetActive(true);

        auto check = [&](const std::string& clip, bool moves) {
            SCOPED_TRACE(clip);
            const engine::ClipState* state = anim->GetState(clip);
            ASSERT_NE(state, nullptr);
            ASSERT_FALSE(state->tracks.empty());
            for (const auto& track : state->tracks) {
                EXPECT_NE(host->transform().Find(track.path), nullptr) << track.path;
                EXPECT_LE(track.lastKeyTime(), state->length + 1e-4f) << track.path;
            }
            if (!moves) return;
            engine::Transform* target = host->transform().Find(state->tracks.front().path);
            ASSERT_NE(target, nullptr);
            anim->Stop();
            anim->setWrapMode(engine::WrapMode::Once);
            const engine::Mat4 rest = target->localToWorldMatrix();
            anim->Play(clip);
            float most = 0.f;
            int ends = 0;
            // Past the clip's end, so that its one completion is seen.
            const int frames = static_cast<int>(std::ceil((state->length + 0.25f) / 0.05f));
            for (int i = 0; i < frames; ++i) {
                const bool was = anim->IsPlaying(clip);
                Frame(0.05f);
                if (was && !anim->IsPlaying(clip)) ++ends;
                const engine::Mat4 now = target->localToWorldMatrix();
                for (int c = 0; c < 4; ++c) most = std::max(most, glm::length(now[c] - rest[c]));
            }
            EXPECT_GT(most, 0.05f) << "the clip leaves its child where it was";
            EXPECT_EQ(ends, 1);
        };
        for (const auto& clip : m.still) check(clip, false);
        for (const auto& clip : m.moving) check(clip, true);
        engine::DestroyImmediate(host);
    }
}

}  // namespace
