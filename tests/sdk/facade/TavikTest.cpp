#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/core/Logger.h"
#include "sdk/facade/Tavik.h"

using namespace tavik;

TEST(TavikNotStarted, RankReadFailsThenCompletesBeforeReturning) {
    std::vector<std::string> calls;
    GetPersonRankDataParam p;
    p.type = "world";
    p.timeType = TimeType::Month;
    p.success = [&](const std::vector<PersonRankData>&) { calls.push_back("success"); };
    p.fail = [&](const ErrorInfo& e) { calls.push_back("fail " + std::to_string(e.errCode)); };
    p.complete = [&] { calls.push_back("complete"); };
    Tavik::GetPersonRankData(p);
    EXPECT_EQ(calls, (std::vector<std::string>{"fail -1", "complete"}));
}

TEST(TavikNotStarted, InnerRequestFailsOnceAndWritesSendNothing) {
    int fails = 0;
    InnerRequestParam r;
    r.router = "inviter/getList";
    r.fail = [&](const ErrorInfo&) { ++fails; };
    Tavik::InnerRequest(r);
    EXPECT_EQ(fails, 1);
    SetPersonRankDataParam s;
    s.type = "world";
    Tavik::SetPersonRankData(s);
    Tavik::SetArchiveData(engine::Json::object());
    EXPECT_EQ(Tavik::sentCount(), 0);
}

TEST(TavikLogger, SilentUntilALevelIsSet) {
    engine::Log::SetConsole(false);
    engine::LogCapture cap;
    Logger::Debug("x");
    EXPECT_TRUE(cap.lines().empty());
    Logger::SetLevel(LoggerLevel::DEBUG);
    Logger::Debug("x");
    Logger::Info("hidden");
    Logger::SetLevel(LoggerLevel::OFF);
    EXPECT_TRUE(cap.Contains("[Tavik SDK]x"));
    EXPECT_FALSE(cap.Contains("[Tavik SDK]hidden"));
    EXPECT_EQ(ErrorInfo({-1, "m"}).ToString(), "errCode=-1, errMsg=m");
}
