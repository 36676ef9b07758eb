// A game server's reply as it arrives: read as the reply envelope, then as a leaderboard's data. A
// bad reply is refused with an error record, never a crash.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "sdk/core/ErrorInfo.h"
#include "sdk/core/SafeJson.h"
#include "sdk/net/KRHttp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsole(false);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Json body = tavik::SafeJson::Parse(text);
        if (body.is_object()) {
            (void)tavik::SafeJson::Int32(body, "code");
            (void)tavik::SafeJson::Int(body, "timestamp");
            (void)tavik::SafeJson::Text(body, "msg");
            if (const engine::Json* d = tavik::SafeJson::Object(body, "data")) (void)d->size();
        }
    } catch (const tavik::ErrorInfo&) {
    }
    for (int limit : {-1, 3}) {
        try {
            (void)tavik::KRHttp::ReadPersonRank(text, limit);
        } catch (const tavik::ErrorInfo&) {
        }
    }
    return 0;
}
