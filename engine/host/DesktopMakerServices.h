#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/host/DesktopMakerPay.h"

namespace engine {

struct DesktopMakerServicesSettings {
    // How ads answer: "reward" (shown, closed with the reward), "close" (closed before the reward),
    // "load-fail", "show-fail", "no-fill" (no ad object is made) or "silent" (the load never answers).
    std::string adMode = "reward";
    double adDelaySeconds = 0.5;
    bool modalConfirms = true;
    DesktopMakerPaySettings pay;
};

// The ad side, the dialogs and the rating of the maker's Android SDK on the desktop, beside
// DesktopMakerSdk (made after it, so its dialog answer is the one that counts). Answers come on the main
// thread after the set delay, through the listener proxies, as the Java SDK's threads would hand them.
class DesktopMakerServices {
  public:
    explicit DesktopMakerServices(DesktopMakerServicesSettings settings);
    ~DesktopMakerServices();
    DesktopMakerServices(const DesktopMakerServices&) = delete;
    DesktopMakerServices& operator=(const DesktopMakerServices&) = delete;

    static bool ValidAdMode(const std::string& mode);

  private:
    DesktopMakerServicesSettings settings_;
    std::vector<int> tokens_;
    DesktopMakerPay pay_;
};

}  // namespace engine
