#pragma once
#include <memory>

namespace tavik {

class KRTA;

// Connects analytics, the base counters, the ad manager and the signed uploader to the SDK manager and the
// platform bridge. Installed before start-up; the uploader joins the analytics sinks after the player's
// consent, when the settings name its address, project and key.
class SdkServices {
  public:
    static void Install();
    // The player agreed: the uploader joins (when set up) and analytics starts.
    static void OnConsent();
    static std::shared_ptr<KRTA> uploader();
    static void Reset();

  private:
    static void RegisterUploader();
};

}  // namespace tavik
