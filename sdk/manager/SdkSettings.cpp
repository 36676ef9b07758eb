/*
 * Checks the SDK's start-up settings, either as a JSON value in hand or as a file. Load reads and
 * parses the file and passes the result to Validate, which stops at the first problem and leans on
 * IsAllowedUrl and IsValidGid for the two kinds of text with a grammar of their own. Nothing is
 * stored between calls, and no defaults are filled in: a key absent from the input is still absent
 * from the result.
 */
#include "sdk/manager/SdkSettings.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "sdk/core/SafeJson.h"

namespace tavik {
namespace {

bool IsLoopbackHost(const std::string& rest) {
    // The name must be followed by a port, a path or the end of the text: localhost:8080 passes,
    // while localhost.test stops at the dot and is refused.
    for (const char* h : {"127.0.0.1", "[::1]", "localhost"}) {
        const std::string host = h;
        if (rest.rfind(host, 0) == 0 &&
            (rest.size() == host.size() || rest[host.size()] == ':' || rest[host.size()] == '/'))
            return true;
    }
    return false;
}

}  // namespace

bool SdkSettings::IsAllowedUrl(const std::string& url) {
    // Refusing "@" matters for the loopback test below: localhost:1@other starts like a loopback
    // address, but its host is other.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f || c == '\\' || c == '@')
            return false;  // no spaces, controls or user parts
    // The scheme takes 8 characters, so index 8 must exist and start a host.
    if (url.rfind("https://", 0) == 0) return url.size() > 8 && url[8] != '/';
    if (url.rfind("http://", 0) == 0) return IsLoopbackHost(url.substr(7));
    return false;
}

bool SdkSettings::IsValidGid(const std::string& gid) {
    if (gid.empty() || gid.size() > 64) return false;
    for (unsigned char c : gid)
        if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
    return true;
}

std::optional<std::string> SdkSettings::Validate(const engine::Json& s) {
    if (!s.is_object()) return "sdk settings: not a JSON object";
    const auto text = [&](const char* key) -> std::optional<std::string> {
        auto it = s.find(key);
        if (it == s.end() || it->is_null()) return std::nullopt;
        // A value of the wrong type becomes one control character instead of nullopt, so it does
        // not pass for a missing key. IsValidGid and IsAllowedUrl both refuse it, and the plain
        // text keys are compared against it.
        if (!it->is_string()) return std::string("\x01");
        return it->get<std::string>();
    };
    const auto gid = text("gid");
    if (!gid || gid->empty()) return "gid: missing";
    if (!IsValidGid(*gid)) return "gid: letters, digits, \"_\" and \"-\" only";
    const auto server = text("serverUrl");
    if (!server || server->empty()) return "serverUrl: missing";
    for (const char* key : {"serverUrl", "cdnUrl", "configUrl"}) {
        const auto v = text(key);
        if (v && !v->empty() && !IsAllowedUrl(*v))
            return std::string(key) +
                   ": not an https address (plain http only to 127.0.0.1, ::1 or localhost)";
    }
    if (const auto v = text("configUrl"); v && !v->empty() && v->back() != '/')
        return "configUrl: must end in \"/\"";
    for (const char* key : {"version", "krTaAppId", "krTaAppKey"})
        if (text(key) == std::string("\x01")) return std::string(key) + ": not a text";
    for (const char* key : {"debug", "jumpWX", "oldReport", "useArchive"})
        if (s.contains(key) && !s[key].is_boolean()) return std::string(key) + ": not true or false";
    for (const char* key : {"loggerLevel", "requestTimeoutMs"})
        if (s.contains(key) && !s[key].is_number_integer()) return std::string(key) + ": not a whole number";
    if (s.contains("requestTimeoutMs")) {
        const auto ms = s["requestTimeoutMs"].get<int64_t>();
        if (ms < 1 || ms > 600000) return "requestTimeoutMs: 1 to 600000";
    }
    return std::nullopt;
}

std::optional<engine::Json> SdkSettings::Load(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "sdk settings " + path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    engine::Json j;
    try {
        j = SafeJson::Parse(ss.str());
    } catch (const ErrorInfo& e) {
        if (error) *error = "sdk settings " + path + ": " + e.errMsg;
        return std::nullopt;
    }
    if (auto problem = Validate(j)) {
        if (error) *error = "sdk settings " + path + ": " + *problem;
        return std::nullopt;
    }
    return j;
}

}  // namespace tavik
