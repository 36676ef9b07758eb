// Reading game-server replies as the client does: the envelope body parsed (depth-capped), its "data"
// handed on as text, then read into records with every field's type checked.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Json.h"
#include "sdk/core/SafeJson.h"
#include "sdk/net/KRHttp.h"

namespace {

// Puts the data in as a nested value, not as text, so parsing the body parses the whole payload
// with it.
std::string Envelope(const engine::Json& data) {
    return engine::Json{{"code", 1}, {"msg", "ok"}, {"data", data}, {"timestamp", 1767000000}}.dump();
}

// Scores fall as the uids rise: row 0 is uid 100000 with 1000, row 99 is uid 100099 with 901.
// rank_data is JSON held in a string, so its quotes are escaped in the body, and the nicknames
// bring in multi-byte characters.
std::string LeaderboardReply(int rows) {
    engine::Json list = engine::Json::array();
    for (int i = 0; i < rows; ++i)
        list.push_back({{"uid", std::to_string(100000 + i)},
                        {"num", 1000 - i},
                        {"nickname", "玩家" + std::to_string(i)},
                        {"avatar", "https://cdn.example.invalid/head/" + std::to_string(i) + ".png"},
                        {"rank_data", "{\"level\":" + std::to_string(i) + "}"}});
    return Envelope({{"list", list}});
}

// With 200 keys this gives 50 lists held as text, 50 booleans and 100 numbers; key 2, for example,
// holds 74.
std::string ArchiveReply(int keys) {
    engine::Json game = engine::Json::object();
    for (int i = 0; i < keys; ++i) {
        if (i % 4 == 0)
            game["user_list" + std::to_string(i)] = "[1,2,3,4,5,6,7,8]";
        else if (i % 4 == 1)
            game["user_flag" + std::to_string(i)] = i % 2 == 0;
        else
            game["user_count" + std::to_string(i)] = i * 37;
    }
    // Milliseconds, too large for 32 bits, hence the explicit int64_t.
    game["_saveTime"] = int64_t{1767000000000};
    return Envelope({{"archives", {{"game", game}, {"base", {{"rv_sum", 3}}}, {"login", {{"login_0", 2}}}}}});
}

// Expects a body with a "data" key, as Envelope writes. The value is written out as text again, a
// cost both reply benchmarks count in each iteration.
std::string DataText(const std::string& body) {
    const auto j = tavik::SafeJson::Parse(body);
    return j["data"].dump();
}

void BM_LeaderboardReply100Rows(benchmark::State& state) {
    const std::string body = LeaderboardReply(100);
    for (auto _ : state) {
        auto rows = tavik::KRHttp::ReadPersonRank(DataText(body), 100);
        benchmark::DoNotOptimize(rows);
    }
    // Counts the envelope body once per iteration, though its data is also written out and read
    // again, so the rate is per byte received.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_LeaderboardReply100Rows);

void BM_ArchiveReply200Keys(benchmark::State& state) {
    const std::string body = ArchiveReply(200);
    for (auto _ : state) {
        auto archive = tavik::KRHttp::ReadArchive(DataText(body));
        benchmark::DoNotOptimize(archive);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ArchiveReply200Keys);

}  // namespace

BENCHMARK_MAIN();
