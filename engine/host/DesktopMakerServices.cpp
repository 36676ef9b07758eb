/*
 * Registers scripted ads, analytics and dialog answers with the Java bridge and owns the payment
 * part. Creating an ad gives an object whose loadAd and showAd return at once and report to the
 * listener later through DelayedCall, with the outcome picked by the ad mode. Analytics objects
 * accept whatever is called on them, and analytics calls only leave a log line. The handlers work
 * on a copy of the settings taken in the constructor, and the destructor gives back each
 * registration's token.
 */
#include "engine/host/DesktopMakerServices.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/host/JavaBridge.h"
#include "engine/host/JavaObject.h"
#include "engine/host/JavaProxy.h"
#include "engine/tasks/DelayedCall.h"

namespace engine {
namespace {

constexpr const char* kSdkClass = "com.tavik.sdk.TavikSdk";

// Null for a position past the end or an argument that is no proxy, so callers test the result
// instead of the argument count.
JavaValue::Proxy ProxyAt(const JavaArgs& a, size_t i) {
    return i < a.size() && a[i].isProxy() ? a[i].AsProxy() : nullptr;
}

// Any Java object of the analytics side: every method is accepted; "build" answers the event, setters the
// builder itself.
class AcceptingObject : public JavaObject, public std::enable_shared_from_this<AcceptingObject> {
  public:
    using JavaObject::JavaObject;

  protected:
    JavaValue Invoke(const std::string& method, const JavaArgs&) override {
        // Each build makes a new object, named after the builder with "#event" added, which
        // accepts calls in the same way.
        if (method == "build")
            return JavaValue(std::static_pointer_cast<JavaObject>(
                std::make_shared<AcceptingObject>(className() + "#event")));
        // Matches only at the start of the name. Returning itself keeps setter chains going;
        // shared_from_this needs an owning shared_ptr, so these objects must be made with
        // make_shared.
        if (method.rfind("set", 0) == 0)
            return JavaValue(std::static_pointer_cast<JavaObject>(shared_from_this()));
        return JavaValue();
    }
    JavaValue Field(const std::string&) override { return JavaValue(); }
};

const char* const kAnalyticsClasses[] = {"com.tavik.sdk.track.TavikLevelEvent$Builder",
                                         "com.tavik.sdk.track.TavikSdkInitParam$Builder",
                                         "com.tavik.sdk.track.TavikLoadCompleteEvent$Builder",
                                         "com.tavik.sdk.track.TavikRegisterEvent$Builder",
                                         "com.tavik.sdk.track.TavikLoginEvent$Builder",
                                         "com.tavik.sdk.track.TavikGuideEvent$Builder",
                                         "com.tavik.sdk.track.TavikAdEvent$Builder",
                                         "com.tavik.sdk.track.TavikPurchaseEvent$Builder",
                                         "java.util.HashMap",
                                         "java.util.ArrayList",
                                         "java.lang.Integer",
                                         "java.lang.Long",
                                         "java.lang.Boolean",
                                         "java.lang.Double",
                                         "java.lang.Float"};

// Static methods that are only logged. The bridge fails a call to a method without a handler, so a
// newly used tracking call needs its name here.
const char* const kAnalyticsMethods[] = {"trackLevelStart",
                                         "trackLevelLose",
                                         "trackLevelPass",
                                         "trackLevelQuit",
                                         "trackLevelReplay",
                                         "trackLevelRevive",
                                         "trackLevelProgress",
                                         "trackLevelPropUse",
                                         "trackLevelOperate",
                                         "setSuperProperties",
                                         "reportEvent",
                                         "reportUserInfo",
                                         "trackEvent",
                                         "trackSdkInit",
                                         "trackLoadComplete",
                                         "trackRegister",
                                         "trackLogin",
                                         "trackGuideStart",
                                         "trackGuideEnd",
                                         "trackAdStart",
                                         "trackAdLoad",
                                         "trackAdLoadFail",
                                         "trackAdShow",
                                         "trackAdShowFail",
                                         "trackAdCancel",
                                         "trackAdEnd",
                                         "trackPurchasePull",
                                         "trackPurchaseEnd",
                                         "trackPurchaseDelivery",
                                         "trackPurchaseFail"};

}  // namespace

// An exact, case-sensitive match. The constructor's handlers compare with five of these words;
// "close" has no branch of its own and gives a normal load and show without the reward.
bool DesktopMakerServices::ValidAdMode(const std::string& m) {
    return m == "reward" || m == "close" || m == "load-fail" || m == "show-fail" || m == "no-fill" ||
           m == "silent";
}

// pay_ is built from settings_, which works because settings_ is declared before it in the class
// and members are initialised in that order.
DesktopMakerServices::DesktopMakerServices(DesktopMakerServicesSettings settings)
    : settings_(std::move(settings)), pay_(settings_.pay) {
    const auto s = settings_;
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.ad.TavikAdSlot$Builder", [](const JavaArgs&) {
            auto builder = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.ad.TavikAdSlot$Builder");
            auto slot = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.ad.TavikAdSlot");
            // The builder stores the setters below, so a strong pointer to itself would form a
            // cycle and never be freed.
            std::weak_ptr<ScriptedJavaObject> self = builder;
            for (const char* setter :
                 {"setAdUnitId", "setUserId", "setTop", "setLeft", "setWidth", "setHeight", "setTimeout"})
                builder->On(setter, [slot, self, setter](const JavaArgs& a) -> JavaValue {
                    slot->SetField(std::string(setter).substr(3), a.empty() ? JavaValue() : a[0]);
                    return JavaValue(std::static_pointer_cast<JavaObject>(self.lock()));
                });
            builder->On("build", [slot](const JavaArgs&) { return JavaValue(slot); });
            return JavaValue(builder);
        }));
    // Registers one ad factory. The video flag decides whether showing also reports a close: false
    // for banners, true for interstitial and rewarded ads.
    auto create = [this, s](const char* method, bool video) {
        tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, method, [s, method, video](const JavaArgs& a) {
            // No-fill answers an empty value and tells the listener nothing, so the caller learns
            // of it only from the result.
            if (s.adMode == "no-fill") {
                Log::Info(std::string("desktop maker sdk: ") + method + " made no ad (no fill)");
                return JavaValue();
            }
            auto proxy = ProxyAt(a, 2);
            auto ad = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.ad.TavikAd");
            // The ad owns its handlers and they hold the later function, so that function may hold
            // the ad only weakly.
            std::weak_ptr<ScriptedJavaObject> weakAd = ad;
            // Queues one listener report after the set delay. The text must be a string literal,
            // since its pointer is read only when the delay is over.
            auto later = [s, proxy, weakAd](const char* what, std::function<void(JavaValue)> fn) {
                DelayedCall(static_cast<float>(s.adDelaySeconds), [proxy, weakAd, fn, what] {
                    auto self = weakAd.lock();
                    // An ad released before the delay ends reports nothing. This is also the only
                    // null test for the proxy, which the callbacks below use without checking.
                    if (!proxy || !self) return;
                    Log::Info(std::string("desktop maker sdk: ad ") + what);
                    fn(JavaValue(std::static_pointer_cast<JavaObject>(self)));
                });
            };
            ad->On("loadAd", [s, proxy, later](const JavaArgs&) {
                // Nothing is queued here, so the listener hears neither success nor failure of the
                // load.
                if (s.adMode == "silent") return JavaValue();
                if (s.adMode == "load-fail")
                    later("load failed", [proxy](JavaValue ad) {
                        proxy->InvokeValues("onLoadFail", {ad, 1001, 3, "no ad to show"});
                    });
                else
                    later("loaded", [proxy](JavaValue ad) { proxy->InvokeValues("onLoadSuccess", {ad}); });
                return JavaValue();
            });
            ad->On("showAd", [s, proxy, later, video](const JavaArgs&) {
                // Loading still succeeds in this mode; only showing fails.
                if (s.adMode == "show-fail") {
                    later("show failed", [proxy](JavaValue ad) {
                        proxy->InvokeValues("onShowFail", {ad, 1002, 4, "cannot show"});
                    });
                    return JavaValue();
                }
                // The reward is settled when showAd is called: true in "reward" mode, otherwise
                // false. With the default delay of 0.5, a rewarded ad sends onShowSuccess and then
                // onClose from the same delayed call, half a second after showAd; a banner sends
                // only the first.
                later("shown", [proxy, video, rewarded = s.adMode == "reward"](JavaValue ad) {
                    proxy->InvokeValues("onShowSuccess", {ad});
                    if (video) proxy->InvokeValues("onClose", {ad, rewarded});
                });
                return JavaValue();
            });
            for (const char* quiet : {"hideAd", "destroyAd", "setStyle"})
                ad->On(quiet, [](const JavaArgs&) { return JavaValue(); });
            return JavaValue(ad);
        }));
    };
    create("createBannerAd", false);
    create("createInterstitialAd", true);
    create("createRewardedVideoAd", true);
    for (const char* cls : kAnalyticsClasses)
        tokens_.push_back(JavaBridge::RegisterConstructor(cls, [cls](const JavaArgs&) {
            return JavaValue(std::static_pointer_cast<JavaObject>(std::make_shared<AcceptingObject>(cls)));
        }));
    // What analytics hands the platform is logged.
    for (const char* method : kAnalyticsMethods)
        tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, method, [method](const JavaArgs& a) {
            // A trackEvent call whose second argument is the text "boss" logs "analytics
            // trackEvent boss"; a second argument of another kind is left out.
            std::string what = a.size() > 1 && a[1].isString() ? " " + a[1].AsString() : std::string();
            Log::Info(std::string("desktop maker sdk: analytics ") + method + what);
            return JavaValue();
        }));
    // The bridge asks the newest entry first, so these last three answer instead of entries made
    // earlier for the same methods, and unregistering them brings the earlier ones back.
    tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, "showModal", [s](const JavaArgs& a) {
        Log::Info(std::string("desktop maker sdk: modal ") + (s.modalConfirms ? "confirmed" : "cancelled"));
        // A cancelled dialog also arrives as onSuccess, with false as its value.
        if (auto p = ProxyAt(a, 2)) p->InvokeValues("onSuccess", {s.modalConfirms});
        return JavaValue();
    }));
    tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, "appReview", [](const JavaArgs& a) {
        Log::Info("desktop maker sdk: store rating opened");
        if (auto p = ProxyAt(a, 1)) p->InvokeValues("onSuccess", {});
        return JavaValue();
    }));
    tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, "gotoStore", [](const JavaArgs& a) {
        Log::Info("desktop maker sdk: store page opened");
        if (auto p = ProxyAt(a, 1)) p->InvokeValues("onSuccess", {});
        return JavaValue();
    }));
}

DesktopMakerServices::~DesktopMakerServices() {
    for (int t : tokens_) JavaBridge::Unregister(t);
}

}  // namespace engine
