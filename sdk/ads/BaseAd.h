/*
 * Links a platform ad object to the listeners of one ad unit. Commands go out through Invoke;
 * events come in through listener(), whose forwarder passes them to virtual handlers that
 * subclasses override. The default handlers tell the listener lists about revenue and failures and
 * ignore the rest.
 */
#pragma once
#include <memory>

#include "sdk/ads/AdListener.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/ListenerList.h"

namespace tavik {

// One ad object of the platform's SDK. Its listener() is what the unit's proxy calls on the main thread.
class BaseAd {
  public:
    explicit BaseAd(std::shared_ptr<AdObject> ad) : AD(std::move(ad)), forwarder_(*this) {}
    virtual ~BaseAd() = default;
    // The forwarder holds a reference to its own unit, so a copy's forwarder would still call the
    // original.
    BaseAd(const BaseAd&) = delete;
    BaseAd& operator=(const BaseAd&) = delete;

    std::shared_ptr<AdObject> AD;

    // The token is what OffError needs to remove the listener. Tokens start at 1 in each list, and
    // an empty function is not added and gives 0.
    int OnError(OnFail listener) { return ErrorList.Add(std::move(listener)); }
    void OffError(int token) { ErrorList.Remove(token); }
    int OnLoad(Action listener) { return LoadList.Add(std::move(listener)); }
    void OffLoad(int token) { LoadList.Remove(token); }
    int OnAdRevenuePaid(std::function<void(double)> listener) { return RevenueList.Add(std::move(listener)); }
    void OffAdRevenuePaid(int token) { RevenueList.Remove(token); }

    void Destroy();
    AdInfo GetAdInfo();

    AdListener& listener() { return forwarder_; }

  protected:
    void Invoke(const char* method);

    virtual void HandleRevenue(double revenue) { RevenueList.Call(revenue); }
    virtual void HandleClose(bool) {}
    // An override replaces this call, so it must call ErrorList itself to keep OnError listeners
    // informed, as VideoAd does.
    virtual void HandleLoadFail(const ErrorInfo& e) { ErrorList.Call(e); }
    // The default does not touch LoadList; VideoAd's override calls it.
    virtual void HandleLoadSuccess() {}
    virtual void HandleResize(int, int) {}
    virtual void HandleShowFail(const ErrorInfo& e) { ErrorList.Call(e); }
    virtual void HandleShowSuccess() {}

    ListenerList<const ErrorInfo&> ErrorList;
    ListenerList<> LoadList;
    ListenerList<double> RevenueList;

  private:
    // Being nested, it may call the protected handlers, so they need not be public. It does not
    // override OnClick, so a click reaches no handler of the unit.
    struct Forwarder : AdListener {
        explicit Forwarder(BaseAd& unit) : ad(unit) {}
        void OnAdRevenuePaid(double revenue) override { ad.HandleRevenue(revenue); }
        void OnClose(bool rewarded) override { ad.HandleClose(rewarded); }
        void OnLoadFail(const ErrorInfo& e) override { ad.HandleLoadFail(e); }
        void OnLoadSuccess() override { ad.HandleLoadSuccess(); }
        void OnResize(int w, int h) override { ad.HandleResize(w, h); }
        void OnShowFail(const ErrorInfo& e) override { ad.HandleShowFail(e); }
        void OnShowSuccess() override { ad.HandleShowSuccess(); }
        BaseAd& ad;
    };
    Forwarder forwarder_;
};

}  // namespace tavik
