/*
 * Times the making of an upload request from a batch of events, and apart from that the
 * HMAC-SHA256 step alone. The first benchmark turns one fixed batch into a body and signs that
 * body into a request on every iteration, so both costs are in its figure. The second signs a
 * message prepared before its loop, which shows how much of the first is spent on the hash. Clock,
 * ids and nonce are constants, so each iteration works on the same input.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "sdk/upload/CryptoUtil.h"
#include "sdk/upload/KRTA.h"
#include "sdk/upload/KrtaRequest.h"

namespace {

// One batch of 100 level events with a few properties each: the body is built once, then signed into a
// request, as the uploader does for each batch.
void BM_KrtaBuildAndSignBatchOf100(benchmark::State& state) {
    engine::Log::SetConsole(false);
    auto dir = std::filesystem::temp_directory_path() / ("vandra-krta-bench-" + std::to_string(::getpid()));
    // The process id in the name keeps runs at the same time apart; this clears what an earlier
    // process with the same id may have left.
    std::filesystem::remove_all(dir);
    {
        // The inner block ends the uploader's life before the directory it was given is removed.
        tavik::KrtaSettings s;
        s.endpoint = "https://collector.test/v1/dc_api";
        s.projectAlias = "vandra";
        s.appKey = "bench-key";
        s.dataDir = dir;
        tavik::KRTA::Identity id;
        id.now = [] { return int64_t{1767000000000}; };
        id.deviceId = [] { return std::string("device-0123456789"); };
        id.accountId = [] { return std::string("g1_u123"); };
        id.newNonce = [] { return std::string("3f2504e0-4f89-41d3-9a0c-0305e82c3301"); };
        tavik::KRTA krta(s, id);
        std::deque<engine::Json> events;
        for (int i = 0; i < 100; ++i)
            events.push_back(
                {{"event_id", "level_pass"},
                 {"properties",
                  {{"use_time", 40 + i}, {"revive_count", i % 3}, {"level", i}, {"level_mode", "主玩法"}}},
                 {"event_time", int64_t{1767000000000} + i}});
        for (auto _ : state) {
            std::string body = krta.BuildBody(events);
            auto request =
                tavik::KrtaRequest::Build(s, body, 1767000000000, "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
            benchmark::DoNotOptimize(request);
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_KrtaBuildAndSignBatchOf100);

void BM_HmacSha256OfTheSignedMessage(benchmark::State& state) {
    const std::string message =
        tavik::KrtaRequest::SignedMessage("vandra", 1767000000000, "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    for (auto _ : state) benchmark::DoNotOptimize(tavik::CryptoUtil::GenHmacSha256(message, "bench-key"));
}
BENCHMARK(BM_HmacSha256OfTheSignedMessage);

}  // namespace
