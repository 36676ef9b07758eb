/*
 * Checks which Java calls the Android analytics bridge makes, without a Java runtime. SetUp
 * registers fake constructors and static methods with JavaBridge, and each call adds a line to one
 * log that the tests compare in order. Objects made by the fake constructors are also kept in a
 * list, so a test can ask after the call whether the bridge released them. The registrations are
 * global and capture the fixture, so TearDown has to remove them before the fixture goes away.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaObject.h"
#include "engine/host/JavaPlayer.h"
#include "sdk/track/BridgeAndroidAnalytics.h"

using namespace tavik;
using engine::JavaArgs;
using engine::JavaValue;

namespace {

// A Java side that writes every call into one transcript: "new <class>", "<short class>.<method> <args>",
// "static <method> <args>". Objects show as their short class name.
class RecordingJava : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        // Gives the player class a current activity, so code that asks for it finds an object.
        auto act = std::make_shared<engine::ScriptedJavaObject>("android.app.Activity");
        tokens.push_back(engine::JavaBridge::RegisterStaticField(
            engine::JavaPlayer::kClass, engine::JavaPlayer::kCurrentActivity, JavaValue(act)));
        for (const char* cls :
             {"com.tavik.sdk.track.TavikLevelEvent$Builder", "com.tavik.sdk.track.TavikPurchaseEvent$Builder",
              "com.tavik.sdk.track.TavikRegisterEvent$Builder", "java.util.HashMap", "java.util.ArrayList",
              "java.lang.Integer", "java.lang.Long", "java.lang.Boolean", "java.lang.Double"})
            tokens.push_back(engine::JavaBridge::RegisterConstructor(cls, [this, cls](const JavaArgs& a) {
                // The extra reference in made keeps the object alive after the bridge drops it, so
                // released() can still be asked.
                auto o = std::make_shared<Recorder>(cls, *this);
                made.push_back(o);
                log.push_back("new " + Short(cls) + Args(a));
                return JavaValue(std::static_pointer_cast<engine::JavaObject>(o));
            }));
        for (const char* m : {"trackLevelPass", "trackPurchaseEnd", "trackRegister", "reportEvent",
                              "reportUserInfo", "setSuperProperties"})
            tokens.push_back(
                engine::JavaBridge::RegisterValue("com.tavik.sdk.TavikSdk", m, [this, m](const JavaArgs& a) {
                    // The first argument is left out of the log, so the expected lines start at
                    // the second. Each static call must bring at least one argument, since the
                    // range begins one past the start.
                    log.push_back(std::string("static ") + m + Args(JavaArgs(a.begin() + 1, a.end())));
                    return JavaValue();
                }));
    }
    void TearDown() override {
        for (int t : tokens) engine::JavaBridge::Unregister(t);
    }
    // With no dot in the name, find_last_of gives npos, and adding 1 wraps to 0, so the whole name
    // is kept: "Event" stays "Event".
    static std::string Short(const std::string& cls) { return cls.substr(cls.find_last_of('.') + 1); }
    // Every argument brings its own leading space, so a call without arguments logs just its name.
    // An object value holding a null pointer must not reach className, hence the second check.
    static std::string Args(const JavaArgs& a) {
        std::string s;
        for (const auto& v : a)
            s += " " + (v.isObject() && v.AsObject() ? Short(v.AsObject()->className())
                        : v.isNull()                 ? "null"
                                                     : v.ToText());
        return s;
    }
    struct Recorder : engine::ScriptedJavaObject {
        Recorder(const std::string& cls, RecordingJava& t) : ScriptedJavaObject(cls), test(t) {}
        JavaValue Invoke(const std::string& method, const JavaArgs& args) override {
            // The throw comes before the log line, so a failed call leaves no trace in the
            // transcript. An empty throwOn matches no method name.
            if (method == test.throwOn) throw engine::JavaException("no method " + method);
            test.log.push_back(Short(className()) + "." + method + Args(args));
            // The built event is a plain scripted object that is not added to made, so the release
            // checks do not cover it.
            if (method == "build")
                return JavaValue(std::static_pointer_cast<engine::JavaObject>(
                    std::make_shared<engine::ScriptedJavaObject>("Event")));
            return JavaValue();
        }
        RecordingJava& test;
    };
    // Drops the lines that start with the prefix, so a test can compare calls without listing
    // every construction.
    std::vector<std::string> Without(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind(prefix, 0) != 0) out.push_back(l);
        return out;
    }
    BridgeAndroidAnalytics bridge;
    std::vector<std::string> log;
    std::vector<std::shared_ptr<Recorder>> made;
    std::vector<int> tokens;
    std::string throwOn;
};

// setRevive is sent even when the flag is unset, as null, while setExtra appears only once an
// extra is given. The revive count of 2 reaches no setter.
TEST_F(RecordingJava, LevelEventsSendTheReviveFlagAndTheirExtraOnlyWhenGiven) {
    LevelPassEventParam p;
    p.level = 3;
    p.useTime = 40;
    p.reviveCount = 2;
    bridge.TrackLevelPass(p);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "new TavikLevelEvent$Builder", "TavikLevelEvent$Builder.setLevel 3",
                       "TavikLevelEvent$Builder.setRevive null", "TavikLevelEvent$Builder.setUseTime 40",
                       "TavikLevelEvent$Builder.build", "static trackLevelPass Event"}));
    log.clear();
    p.revive = true;
    // A nested object is no kind the map takes, so setExtra still gets a HashMap but nothing was
    // put into it.
    p.extra = {{"nested", {{"a", 1}}}};
    bridge.TrackLevelPass(p);
    EXPECT_EQ(log[2], "TavikLevelEvent$Builder.setRevive true");
    EXPECT_NE(std::find(log.begin(), log.end(), "TavikLevelEvent$Builder.setExtra HashMap"), log.end());
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) { return l.rfind("HashMap.put", 0) == 0; }),
              0);
    // The list was not cleared between the two calls, so this covers the objects of both.
    for (const auto& o : made) EXPECT_TRUE(o->released()) << o->className();
}

TEST_F(RecordingJava, MapsCarryTheKindsJavaKnowsAndNoMapMeansNull) {
    // 7 fits an Integer, while 1767000000000 is beyond 32 bits and becomes a Long. A list of
    // strings is filled before it is put into the map. The list of mixed kinds and the null value
    // are left out altogether.
    bridge.ReportEvent("e", {{"i", 7},
                             {"l", int64_t{1767000000000}},
                             {"b", true},
                             {"t", {"x", "y"}},
                             {"mixed", {1, "a"}},
                             {"n", nullptr}});
    EXPECT_EQ(Without("new "),
              (std::vector<std::string>{"HashMap.put i Integer", "HashMap.put l Long",
                                        "HashMap.put b Boolean", "ArrayList.add x", "ArrayList.add y",
                                        "HashMap.put t ArrayList", "static reportEvent e HashMap"}));
    for (const auto& o : made) EXPECT_TRUE(o->released()) << o->className();
    log.clear();
    // An event without properties is still reported, with null in their place. User info and super
    // properties without a value make no Java call at all.
    bridge.ReportEvent("e", nullptr);
    bridge.ReportUserInfo("user_set", nullptr);
    bridge.SetSuperProperties(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"static reportEvent e null"});
}

// Price and error code are plain numbers with a default, so they are sent as zero; the other
// setters are skipped when nothing was filled in. The price shows six decimals because the log
// uses its text form.
TEST_F(RecordingJava, AnEmptyPurchaseSendsOnlyPriceAndCode) {
    bridge.TrackPurchaseEnd(PurchaseEventParam{});
    EXPECT_EQ(log, (std::vector<std::string>{
                       "new TavikPurchaseEvent$Builder", "TavikPurchaseEvent$Builder.setPrice 0.000000",
                       "TavikPurchaseEvent$Builder.setErrCode 0", "TavikPurchaseEvent$Builder.build",
                       "static trackPurchaseEnd Event"}));
}

TEST_F(RecordingJava, AFailingJavaCallStillReleasesTheBuilderAndReachesTheCaller) {
    throwOn = "setOnlyFirst";
    InnerRegisterEventParam reg;
    reg.onlyFirst = true;
    EXPECT_THROW(bridge.TrackRegister(reg), engine::JavaException);
    // The size is asserted first, because a failed builder construction would make the index below
    // invalid.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(made[0]->released());
    throwOn.clear();
    // The same parameters now go through. The failed call made one object, so index 1 is the first
    // one of this call.
    bridge.TrackRegister(reg);
    EXPECT_TRUE(made[1]->released());  // the register builder is released too
}

}  // namespace
