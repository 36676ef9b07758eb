#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldReader.h"
#include "engine/core/Ref.h"

// Records its life in one shared journal, and reads "value" and "target" (an object path).
class Probe : public engine::Component {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void ReadFields(const engine::FieldReader& f) override {
        value = f.Get<int>("value", -1);
        target = f.Object("target");
        fieldsRead = true;
    }

    int value = -1;
    engine::Ref<engine::GameObject> target;
    bool fieldsRead = false;
    bool fieldsReadBeforeAwake = false;

protected:
    void Awake() override {
        fieldsReadBeforeAwake = fieldsRead;
        Journal().push_back("Awake " + name());
    }
    void OnEnable() override { Journal().push_back("OnEnable " + name()); }
    void Start() override { Journal().push_back("Start " + name()); }
};

// Stands in for the interface's rect component.
class RectProbe : public engine::Component {
public:
    void ReadFields(const engine::FieldReader& f) override { size = f.GetVec2("sizeDelta", {0, 0}); }
    engine::Vec2 size{0, 0};
};
