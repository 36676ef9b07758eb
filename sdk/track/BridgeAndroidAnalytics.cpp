/*
 * Turns analytics calls into Java calls on Android. A typed track method lists the setter names
 * and values of its event; Send creates the Java builder, applies the setters, attaches the extra
 * properties and passes the built event to a static SDK method through Static. Calls that carry a
 * free-form map skip the builder and convert the map with Dict2Map, which Send also uses for the
 * extras. The class keeps no state between calls. Whoever calls Dict2Map owns the returned map
 * handle and holds it in a Releaser until the Java call is over.
 */
#include "sdk/track/BridgeAndroidAnalytics.h"

#include <functional>
#include <limits>
#include <memory>

#include "engine/host/JavaBridge.h"
#include "engine/host/JavaObject.h"
#include "engine/host/JavaPlayer.h"

namespace tavik {
namespace {

using engine::JavaArgs;
using engine::JavaValue;
using Setters = std::vector<std::pair<const char*, JavaValue>>;

constexpr const char* kSdk = "com.tavik.sdk.TavikSdk";
// In a Java binary name the $ joins a nested class to its outer class. These classes, their
// setters and the static methods are found by text at run time, so a rename on the Java side must
// be matched here or the call fails only when it runs.
constexpr const char* kLevel = "com.tavik.sdk.track.TavikLevelEvent$Builder";
constexpr const char* kGuide = "com.tavik.sdk.track.TavikGuideEvent$Builder";
constexpr const char* kAd = "com.tavik.sdk.track.TavikAdEvent$Builder";
constexpr const char* kPurchase = "com.tavik.sdk.track.TavikPurchaseEvent$Builder";

// Releases a handle when it goes out of scope, on failure too.
struct Releaser {
    std::shared_ptr<engine::JavaObject> obj;
    ~Releaser() {
        if (obj) obj->Release();
    }
};

// Read anew for each call instead of being cached, because Android can destroy and recreate the
// activity while the process lives on.
JavaValue Act() {
    return engine::JavaBridge::GetStatic(engine::JavaPlayer::kClass, engine::JavaPlayer::kCurrentActivity);
}
// The activity is put in front of the caller's arguments, so Static("trackEvent", {name, m}) calls
// trackEvent(activity, name, m). Callers must not pass the activity themselves.
void Static(const char* method, JavaArgs args) {
    args.insert(args.begin(), Act());
    engine::JavaBridge::Call(kSdk, method, args);
}

// An absent value becomes a Java null, so the setter is still called and "unknown" stays distinct
// from 0 or false.
JavaValue Opt(const std::optional<int32_t>& v) { return v ? JavaValue(*v) : JavaValue(); }
JavaValue Opt(const std::optional<bool>& v) { return v ? JavaValue(*v) : JavaValue(); }

// The Java box of a scalar, or null when the value is none Java carries.
std::shared_ptr<engine::JavaObject> Box(const engine::Json& v) {
    if (v.is_boolean()) return engine::JavaBridge::New("java.lang.Boolean", {v.get<bool>()});
    if (v.is_number_integer()) {
        // An unsigned value above the int64 maximum would turn negative in the conversion below,
        // and a Java long cannot hold it, so it is left out.
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return nullptr;
        int64_t i = v.get<int64_t>();
        // Picks the smallest fitting box: 5 becomes an Integer, 3000000000 a Long.
        bool small = i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
        return engine::JavaBridge::New(small ? "java.lang.Integer" : "java.lang.Long", {i});
    }
    if (v.is_number_float()) return engine::JavaBridge::New("java.lang.Double", {v.get<double>()});
    // Null, nested objects, arrays and strings end here; Dict2Map handles strings and arrays
    // before it asks for a box.
    return nullptr;
}

// One kind for every element: all texts, all bools, all whole numbers or all numbers.
bool SameKind(const engine::Json& a) {
    if (a.empty()) return true;
    auto kind = [](const engine::Json& v) {
        // Whole and fractional numbers share kind 3, so [1, 2.5] passes, while [1, "a"] and [1,
        // true] do not.
        if (v.is_string()) return 1;
        if (v.is_boolean()) return 2;
        if (v.is_number()) return 3;
        return 0;
    };
    int k = kind(a.front());
    // Nulls, objects and nested arrays have kind 0, so a list that starts with one is refused even
    // when all its elements are alike.
    if (k == 0) return false;
    for (const auto& e : a)
        if (kind(e) != k) return false;
    return true;
}

// Builds the event with its setters (in order) and the extra map, then hands it to the Java method.
void Send(const char* builderClass, const Setters& setters, const PropertyMap* extra, const char* method) {
    // Held in a Releaser from the start, so the handle is freed even when a setter, build or the
    // static call throws.
    Releaser builder{engine::JavaBridge::New(builderClass)};
    for (const auto& [name, value] : setters) builder.obj->Call(name, {value});
    // A null pointer means the event type has no extras at all; a JSON value that is not an object
    // means the caller gave none. Both take the path without setExtra.
    if (extra && extra->is_object()) {
        JavaValue m = BridgeAndroidAnalytics::Dict2Map(*extra);
        // Declared before the calls that use the map, so its handle stays valid until the static
        // method has returned.
        Releaser map{m.AsObject()};
        builder.obj->Call("setExtra", {m});
        JavaValue event = builder.obj->Call("build");
        Static(method, {event});
        return;
    }
    JavaValue event = builder.obj->Call("build");
    Static(method, {event});
}

// Setter names are kept as raw pointers, so they must be string literals or outlive the call to
// Send.
Setters AdSetters(const AdEventParam& p) {
    return {{"setPlacement", p.placement}, {"setPositionTag", p.positionTag}, {"setRevenue", p.revenue}};
}

Setters AdErrorSetters(const AdErrorEventParam& p) {
    return {{"setPlacement", p.placement},
            {"setPositionTag", p.positionTag},
            {"setErrCode", p.errCode},
            {"setErrMsg", p.errMsg}};
}

// Empty texts are skipped, leaving those builder fields untouched, while price and error code are
// set each time because 0 is a meaningful value for them. A purchase with only a price of 6
// therefore calls setPrice and setErrCode and nothing else.
Setters PurchaseSetters(const PurchaseEventParam& p) {
    Setters s;
    auto text = [&](const char* name, const std::string& v) {
        if (!v.empty()) s.emplace_back(name, v);
    };
    text("setOrderId", p.orderId);
    text("setOrderType", p.orderType);
    s.emplace_back("setPrice", p.price);
    text("setCurrency", p.currency);
    text("setProductId", p.productId);
    text("setToken", p.token);
    // Set only when true; otherwise the builder keeps whatever it starts with.
    if (p.first) s.emplace_back("setFirst", true);
    s.emplace_back("setErrCode", p.errCode);
    text("setErrMsg", p.errMsg);
    return s;
}

}  // namespace

// Strings go in directly, numbers and booleans are boxed, and a uniform array becomes an
// ArrayList. Entries that Java cannot carry are dropped with their key and without an error: {"a":
// 1, "b": null, "c": [1, "x"]} yields a map holding only "a". An empty object gives an empty map,
// not null.
JavaValue BridgeAndroidAnalytics::Dict2Map(const PropertyMap& map) {
    if (!map.is_object()) return JavaValue();
    auto hash = engine::JavaBridge::New("java.util.HashMap");
    try {
        for (const auto& [key, v] : map.items()) {
            if (v.is_string()) {
                hash->Call("put", {key, v.get<std::string>()});
            } else if (v.is_array()) {
                // A mixed array is dropped whole, since leaving out single elements would shift
                // the positions of the rest.
                if (!SameKind(v)) continue;
                Releaser list{engine::JavaBridge::New("java.util.ArrayList")};
                for (const auto& e : v) {
                    // Strings are passed to Java as they are; only the other scalars need a box
                    // and a handle to release.
                    if (e.is_string()) {
                        list.obj->Call("add", {e.get<std::string>()});
                        continue;
                    }
                    Releaser box{Box(e)};
                    // An element can still lack a box, such as an unsigned number beyond int64,
                    // and is then left out of the list.
                    if (box.obj) list.obj->Call("add", {JavaValue(box.obj)});
                }
                hash->Call("put", {key, JavaValue(list.obj)});
            } else if (auto boxed = Box(v)) {
                // The Java map refers to the boxed object itself after put, so this side's handle
                // can go at once.
                Releaser box{boxed};
                hash->Call("put", {key, JavaValue(boxed)});
            }
        }
    } catch (...) {
        // No Releaser holds the map here, because on success it has to outlive this function. A
        // failure must therefore free it by hand before passing the exception on.
        hash->Release();
        throw;
    }
    return JavaValue(hash);
}

// The level events share one builder class, and only the static method's name tells Java which of
// them happened. Setters that do not apply to an event are simply not called.
void BridgeAndroidAnalytics::TrackLevelStart(const LevelStartEventParam& p) {
    Send(kLevel, {{"setLevel", p.level}}, &p.extra, "trackLevelStart");
}
void BridgeAndroidAnalytics::TrackLevelLose(const LevelLoseEventParam& p) {
    Send(kLevel,
         {{"setLevel", Opt(p.level)},
          {"setRevive", Opt(p.revive)},
          {"setUseTime", Opt(p.useTime)},
          {"setProgress", Opt(p.progress)}},
         &p.extra, "trackLevelLose");
}
void BridgeAndroidAnalytics::TrackLevelPass(const LevelPassEventParam& p) {
    Send(kLevel, {{"setLevel", Opt(p.level)}, {"setRevive", Opt(p.revive)}, {"setUseTime", Opt(p.useTime)}},
         &p.extra, "trackLevelPass");
}
void BridgeAndroidAnalytics::TrackLevelQuit(const LevelQuitEventParam& p) {
    Send(kLevel,
         {{"setLevel", Opt(p.level)},
          {"setProgress", Opt(p.progress)},
          {"setRevive", Opt(p.revive)},
          {"setUseTime", Opt(p.useTime)}},
         &p.extra, "trackLevelQuit");
}
void BridgeAndroidAnalytics::TrackLevelReplay(const LevelReplayEventParam& p) {
    Send(kLevel,
         {{"setLevel", Opt(p.level)},
          {"setProgress", Opt(p.progress)},
          {"setRevive", Opt(p.revive)},
          {"setUseTime", Opt(p.useTime)}},
         &p.extra, "trackLevelReplay");
}
void BridgeAndroidAnalytics::TrackLevelRevive(const LevelReviveEventParam& p) {
    Send(kLevel,
         {{"setLevel", Opt(p.level)}, {"setProgress", Opt(p.progress)}, {"setUseTime", Opt(p.useTime)}},
         &p.extra, "trackLevelRevive");
}
// The progress is a plain value in this event, so it needs no null case, unlike in the other level
// events.
void BridgeAndroidAnalytics::TrackLevelProgress(const LevelProgressEventParam& p) {
    Send(kLevel, {{"setLevel", Opt(p.level)}, {"setProgress", p.progress}, {"setUseTime", Opt(p.useTime)}},
         &p.extra, "trackLevelProgress");
}
void BridgeAndroidAnalytics::TrackLevelPropUse(const LevelPropUseEventParam& p) {
    Send(kLevel, {{"setLevel", Opt(p.level)}, {"setProgress", Opt(p.progress)}, {"setProp", p.prop}},
         &p.extra, "trackLevelPropUse");
}
void BridgeAndroidAnalytics::TrackLevelOperate(const LevelOperateEventParam& p) {
    Send(kLevel, {{"setLevel", Opt(p.level)}, {"setProgress", Opt(p.progress)}, {"setOperate", p.operate}},
         &p.extra, "trackLevelOperate");
}

void BridgeAndroidAnalytics::SetSuperProperties(const PropertyMap& map) {
    JavaValue m = Dict2Map(map);
    // Without a map there is nothing to set, so Java is not called. ReportEvent and TrackEvent
    // differ: their name alone is worth sending, so they go out with a null map.
    if (m.isNull()) return;
    Releaser r{m.AsObject()};
    Static("setSuperProperties", {m});
}
void BridgeAndroidAnalytics::ReportEvent(const std::string& name, const PropertyMap& map) {
    JavaValue m = Dict2Map(map);
    // A null map leaves the Releaser empty, and its destructor then does nothing.
    Releaser r{m.isNull() ? nullptr : m.AsObject()};
    Static("reportEvent", {name, m});
}
void BridgeAndroidAnalytics::ReportUserInfo(const std::string& setType, const PropertyMap& map) {
    JavaValue m = Dict2Map(map);
    if (m.isNull()) return;
    Releaser r{m.AsObject()};
    Static("reportUserInfo", {setType, m});
}
void BridgeAndroidAnalytics::TrackEvent(const std::string& name, const PropertyMap& map) {
    JavaValue m = Dict2Map(map);
    Releaser r{m.isNull() ? nullptr : m.AsObject()};
    Static("trackEvent", {name, m});
}

// Events without free-form properties pass nullptr for the extras.
void BridgeAndroidAnalytics::TrackSdkInit(const SdkInitEventParam& p) {
    Send("com.tavik.sdk.track.TavikSdkInitParam$Builder", {{"setFirst", p.first}}, nullptr, "trackSdkInit");
}
void BridgeAndroidAnalytics::TrackLoadComplete(const LoadCompleteEventParam& p) {
    Send("com.tavik.sdk.track.TavikLoadCompleteEvent$Builder",
         {{"setDuration", p.duration}, {"setFirst", p.first}}, nullptr, "trackLoadComplete");
}
void BridgeAndroidAnalytics::TrackRegister(const InnerRegisterEventParam& p) {
    Send("com.tavik.sdk.track.TavikRegisterEvent$Builder", {{"setOnlyFirst", p.onlyFirst}}, nullptr,
         "trackRegister");
}
void BridgeAndroidAnalytics::TrackLogin(const InnerLoginEventParam& p) {
    Send("com.tavik.sdk.track.TavikLoginEvent$Builder", {{"setRegTime", p.regTime}, {"setDay", p.day}},
         nullptr, "trackLogin");
}
// Start and end build the same event and differ only in the static method that receives it.
void BridgeAndroidAnalytics::TrackGuideStart(const GuideEventParam& p) {
    Send(kGuide, {{"setId", p.id}, {"setStartOrEnd", p.startOrEnd}}, &p.extra, "trackGuideStart");
}
void BridgeAndroidAnalytics::TrackGuideEnd(const GuideEventParam& p) {
    Send(kGuide, {{"setId", p.id}, {"setStartOrEnd", p.startOrEnd}}, &p.extra, "trackGuideEnd");
}
void BridgeAndroidAnalytics::TrackAdStart(const AdEventParam& p) {
    Send(kAd, AdSetters(p), &p.extra, "trackAdStart");
}
void BridgeAndroidAnalytics::TrackAdLoad(const AdEventParam& p) {
    Send(kAd, AdSetters(p), &p.extra, "trackAdLoad");
}
// Failure events carry the error code and message in place of the revenue.
void BridgeAndroidAnalytics::TrackAdLoadFail(const AdErrorEventParam& p) {
    Send(kAd, AdErrorSetters(p), &p.extra, "trackAdLoadFail");
}
void BridgeAndroidAnalytics::TrackAdShow(const AdEventParam& p) {
    Send(kAd, AdSetters(p), &p.extra, "trackAdShow");
}
void BridgeAndroidAnalytics::TrackAdShowFail(const AdErrorEventParam& p) {
    Send(kAd, AdErrorSetters(p), &p.extra, "trackAdShowFail");
}
void BridgeAndroidAnalytics::TrackAdCancel(const AdEventParam& p) {
    Send(kAd, AdSetters(p), &p.extra, "trackAdCancel");
}
void BridgeAndroidAnalytics::TrackAdEnd(const AdEventParam& p) {
    Send(kAd, AdSetters(p), &p.extra, "trackAdEnd");
}
// The four purchase steps send the same fields, so a change in PurchaseSetters reaches all of
// them.
void BridgeAndroidAnalytics::TrackPurchasePull(const PurchaseEventParam& p) {
    Send(kPurchase, PurchaseSetters(p), &p.extra, "trackPurchasePull");
}
void BridgeAndroidAnalytics::TrackPurchaseEnd(const PurchaseEventParam& p) {
    Send(kPurchase, PurchaseSetters(p), &p.extra, "trackPurchaseEnd");
}
void BridgeAndroidAnalytics::TrackPurchaseDelivery(const PurchaseEventParam& p) {
    Send(kPurchase, PurchaseSetters(p), &p.extra, "trackPurchaseDelivery");
}
void BridgeAndroidAnalytics::TrackPurchaseFail(const PurchaseEventParam& p) {
    Send(kPurchase, PurchaseSetters(p), &p.extra, "trackPurchaseFail");
}

}  // namespace tavik
