/*
 * Reads the uploader's settings out of the SDK's JSON and gives either a complete record or
 * nothing. The three required texts are checked before the address, and the endpoint is put
 * together only once both checks have passed.
 */
#include "sdk/upload/KrtaSettings.h"

#include "engine/core/Log.h"

namespace tavik {
namespace {

// A missing key and a value that is not a string both come back empty, so the caller needs only
// one test.
std::string Text(const engine::Json& settings, const char* key) {
    auto it = settings.find(key);
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// https anywhere; plain http only to this machine.
bool AllowedAddress(const std::string& url) {
    if (url.rfind("https://", 0) == 0) return url.size() > 8;
    for (const char* host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        std::string h(host);
        if (url.rfind(h, 0) != 0) continue;
        if (url.size() == h.size()) return true;
        // The host must end here, at a port or a path; otherwise a longer host name that merely
        // begins with "localhost" would match too.
        char next = url[h.size()];
        if (next == ':' || next == '/') return true;
    }
    return false;
}

}  // namespace

std::optional<KrtaSettings> KrtaSettings::FromSdkSettings(const engine::Json& settings,
                                                          const std::filesystem::path& dataDir) {
    if (!settings.is_object()) return std::nullopt;
    KrtaSettings s;
    std::string url = Text(settings, "analyticsUrl");
    s.projectAlias = Text(settings, "krTaAppId");
    s.appKey = Text(settings, "krTaAppKey");
    // All three empty counts as a deliberate absence and stays silent; only a partial set reaches
    // the error line below.
    if (url.empty() && s.projectAlias.empty() && s.appKey.empty())
        return std::nullopt;  // analytics not set up
    for (auto [key, value] :
         {std::pair{"analyticsUrl", &url}, {"krTaAppId", &s.projectAlias}, {"krTaAppKey", &s.appKey}}) {
        if (value->empty()) {
            engine::Log::Error(std::string("analytics upload off: the SDK settings have no \"") + key + "\"");
            return std::nullopt;
        }
    }
    if (!AllowedAddress(url)) {
        engine::Log::Error(
            "analytics upload off: \"analyticsUrl\" must be https (plain http only to this machine)");
        return std::nullopt;
    }
    while (!url.empty() && url.back() == '/') url.pop_back();
    s.endpoint = url + "/v1/dc_api";
    s.dataDir = dataDir;
    // A value of 2500 becomes 2.5 seconds; zero, negative or non-numeric values leave the default
    // in place.
    auto timeout = settings.find("requestTimeoutMs");
    if (timeout != settings.end() && timeout->is_number() && timeout->get<double>() > 0)
        s.timeoutSeconds = timeout->get<double>() / 1000.0;
    return s;
}

}  // namespace tavik
