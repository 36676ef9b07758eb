/*
 * Keeps the callbacks of load and show requests until the platform answers. General listeners are
 * told first, then the callbacks of the requests.
 */
#include "sdk/ads/VideoAd.h"

namespace tavik {

void VideoAd::Load(Action success, OnFail fail) {
    // Both lists grow and are cleared together, so one answer settles a request once.
    _loadSuccessList.push_back(std::move(success));
    _loadFailList.push_back(std::move(fail));
    Invoke("loadAd");
}

void VideoAd::Show(Action success, OnFail fail) {
    if (_showPending) {
        auto old = std::move(_showFail);
        _showSuccess = nullptr;
        _showFail = nullptr;
        if (old) old(ErrorInfo{-1, "广告展示请求已被新的请求替代"});
    }
    // Stored before the platform call, so that an answer arriving during it finds them.
    _showSuccess = std::move(success);
    _showFail = std::move(fail);
    _showPending = true;
    Invoke("showAd");
}

void VideoAd::HandleLoadSuccess() {
    LoadList.Call();
    auto taken = std::move(_loadSuccessList);
    _loadSuccessList.clear();
    _loadFailList.clear();
    for (auto& s : taken)
        if (s) s();
}

void VideoAd::HandleLoadFail(const ErrorInfo& e) {
    ErrorList.Call(e);
    auto taken = std::move(_loadFailList);
    _loadFailList.clear();
    _loadSuccessList.clear();
    for (auto& f : taken)
        if (f) f(e);
}

void VideoAd::HandleShowSuccess() {
    auto s = std::move(_showSuccess);
    // The state is reset before the callback runs, so a Show made inside it does not count as
    // replacing a pending one.
    _showSuccess = nullptr;
    _showFail = nullptr;
    _showPending = false;
    if (s) s();
}

void VideoAd::HandleShowFail(const ErrorInfo& e) {
    ErrorList.Call(e);
    auto f = std::move(_showFail);
    _showSuccess = nullptr;
    _showFail = nullptr;
    _showPending = false;
    if (f) f(e);
}

}  // namespace tavik
