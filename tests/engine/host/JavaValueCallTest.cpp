#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaObject.h"
#include "engine/host/JavaProxy.h"

using namespace engine;

namespace {

struct Tokens {
    std::vector<int> t;
    ~Tokens() {
        for (int x : t) JavaBridge::Unregister(x);
    }
};

class Recorder : public JavaProxy {
  public:
    Recorder() : JavaProxy("test.Listener") {}
    void Invoke(const std::string& method, const std::vector<std::string>& args) override {
        calls.push_back(method + "(" + (args.empty() ? "" : args[0]) + ")");
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(JavaValueCall, StaticCallsReturnValuesAndObjectHandles) {
    Tokens k;
    k.t.push_back(JavaBridge::RegisterValue(
        "test.Sdk", "add", [](const JavaArgs& a) { return JavaValue(a.at(0).AsInt() + a.at(1).AsInt()); }));
    k.t.push_back(JavaBridge::RegisterValue("test.Sdk", "info", [](const JavaArgs&) {
        auto o = std::make_shared<ScriptedJavaObject>("test.Info");
        o->Returns("getBrand", "desk").SetField("height", 40);
        return JavaValue(o);
    }));
    EXPECT_EQ(JavaBridge::Call("test.Sdk", "add", {2, 3}).AsInt(), 5);
    auto info = JavaBridge::Call("test.Sdk", "info").AsObject();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Call("getBrand").AsString(), "desk");
    EXPECT_EQ(info->Get("height").AsDouble(), 40.0);  // whole numbers widen
    info->Release();
    EXPECT_THROW(info->Call("getBrand"), JavaException);
}

TEST(JavaValueCall, FailuresThrowInsteadOfAnsweringNothing) {
    Tokens k;
    k.t.push_back(JavaBridge::RegisterValue(
        "test.Sdk", "boom", [](const JavaArgs&) -> JavaValue { throw std::runtime_error("inside"); }));
    EXPECT_THROW(JavaBridge::Call("test.Missing", "x"), JavaException);
    EXPECT_THROW(JavaBridge::Call("test.Sdk", "nope"), JavaException);
    EXPECT_THROW(JavaBridge::Call("test.Sdk", "boom"), JavaException);
    EXPECT_THROW(JavaBridge::GetStatic("test.Sdk", "field"), JavaException);
    EXPECT_THROW(JavaValue("text").AsInt(), JavaException);
    EXPECT_THROW(JavaBridge::New("test.Sdk"), JavaException);
}

TEST(JavaValueCall, ConstructorsFieldsAndBothCallFormsMeet) {
    Tokens k;
    k.t.push_back(JavaBridge::RegisterConstructor("test.Builder", [](const JavaArgs&) {
        return JavaValue(std::make_shared<ScriptedJavaObject>("test.Builder"));
    }));
    k.t.push_back(JavaBridge::RegisterStaticField("test.Player", "currentActivity", JavaValue("act")));
    std::vector<std::string> seen;
    k.t.push_back(JavaBridge::Register("test.Old", "tell", [&](const JavaCall& c) {
        seen.push_back(c.args.at(0) + "/" + std::to_string(c.proxies.size()));
    }));
    k.t.push_back(JavaBridge::RegisterValue("test.New", "tell", [&](const JavaArgs& a) {
        seen.push_back(a.at(0).AsString() + "/" + (a.at(1).isProxy() ? "proxy" : "none"));
        a.at(1).AsProxy()->InvokeValues("onDone", {JavaValue(7)});
        return JavaValue();
    }));
    EXPECT_EQ(JavaBridge::New("test.Builder")->className(), "test.Builder");
    EXPECT_EQ(JavaBridge::GetStatic("test.Player", "currentActivity").AsString(), "act");
    auto rec = std::make_shared<Recorder>();
    JavaBridge::Call("test.Old", "tell", {"a", JavaValue::Proxy(rec)});
    EXPECT_TRUE(JavaBridge::CallStatic("test.New", "tell", {"b"}, {rec}));
    EXPECT_EQ(seen, (std::vector<std::string>{"a/1", "b/proxy"}));
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"onDone(7)"}));  // a text-only listener sees the text
}
