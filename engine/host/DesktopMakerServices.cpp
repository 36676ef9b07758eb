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

JavaValue::Proxy ProxyAt(const JavaArgs& a, size_t i) {
    return i < a.size() && a[i].isProxy() ? a[i].AsProxy() : nullptr;
}

}  // namespace

bool DesktopMakerServices::ValidAdMode(const std::string& m) {
    return m == "reward" || m == "close" || m == "load-fail" || m == "show-fail" || m == "no-fill" ||
           m == "silent";
}

DesktopMakerServices::DesktopMakerServices(DesktopMakerServicesSettings settings)
    : settings_(std::move(settings)) {
    const auto s = settings_;
    tokens_.push_back(
        JavaBridge::RegisterConstructor("com.tavik.sdk.ad.TavikAdSlot$Builder", [](const JavaArgs&) {
            auto builder = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.ad.TavikAdSlot$Builder");
            auto slot = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.ad.TavikAdSlot");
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
    auto create = [this, s](const char* method, bool video) {
        tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, method, [s, method, video](const JavaArgs& a) {
            if (s.adMode == "no-fill") {
                Log::Info(std::string("desktop maker sdk: ") + method + " made no ad (no fill)");
                return JavaValue();
            }
            auto proxy = ProxyAt(a, 2);
            auto ad = std::make_shared<ScriptedJavaObject>("com.tavik.sdk.ad.TavikAd");
            std::weak_ptr<ScriptedJavaObject> weakAd = ad;
            auto later = [s, proxy, weakAd](const char* what, std::function<void(JavaValue)> fn) {
                DelayedCall(static_cast<float>(s.adDelaySeconds), [proxy, weakAd, fn, what] {
                    auto self = weakAd.lock();
                    if (!proxy || !self) return;
                    Log::Info(std::string("desktop maker sdk: ad ") + what);
                    fn(JavaValue(std::static_pointer_cast<JavaObject>(self)));
                });
            };
            ad->On("loadAd", [s, proxy, later](const JavaArgs&) {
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
                if (s.adMode == "show-fail") {
                    later("show failed", [proxy](JavaValue ad) {
                        proxy->InvokeValues("onShowFail", {ad, 1002, 4, "cannot show"});
                    });
                    return JavaValue();
                }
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
    tokens_.push_back(JavaBridge::RegisterValue(kSdkClass, "showModal", [s](const JavaArgs& a) {
        Log::Info(std::string("desktop maker sdk: modal ") + (s.modalConfirms ? "confirmed" : "cancelled"));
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
