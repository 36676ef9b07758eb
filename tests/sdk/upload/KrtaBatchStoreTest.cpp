/*
 * Checks that the on-disk queue of events and sealed batches keeps its order across reopening and
 * stays within its size cap. Events wait until SealEvents joins them into one batch text, and
 * batches leave from the front by their text. Each test works in its own emptied directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "sdk/upload/KrtaBatchStore.h"

using tavik::KrtaBatchStore;

namespace {

class KrtaStore : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        // The process id keeps test processes running side by side apart; removing the directory
        // first clears leftovers from an earlier run with the same id.
        dir = std::filesystem::temp_directory_path() / ("krta-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Stands in for the real body builder: events a and b seal to "ab", so the order can be read
    // off the batch.
    static std::string Join(const std::deque<engine::Json>& events) {
        std::string s;
        for (const auto& e : events) s += e["n"].get<std::string>();
        return s;
    }
    std::filesystem::path dir;
};

TEST_F(KrtaStore, EventsAndBatchesSurviveReopeningInOrder) {
    {
        // The inner block closes this store before the same directory is opened again.
        KrtaBatchStore s(dir);
        s.AddEvent({{"n", "a"}});
        s.AddEvent({{"n", "b"}});
        s.SealEvents(Join);
        s.AddEvent({{"n", "c"}});
    }
    KrtaBatchStore s(dir);
    EXPECT_EQ(s.batchCount(), 1u);
    EXPECT_EQ(s.FrontBatch(), "ab");
    ASSERT_EQ(s.events().size(), 1u);
    s.SealEvents(Join);
    s.RemoveBatch("ab");
    EXPECT_EQ(s.FrontBatch(), "c");
    s.RemoveBatch("gone");  // a batch dropped meanwhile changes nothing
    EXPECT_EQ(s.batchCount(), 1u);
}

TEST_F(KrtaStore, TheCapDropsTheOldestWithAWarning) {
    engine::LogCapture log;
    KrtaBatchStore s(dir, 200);
    // One digit and 90 letters make a batch of 91 bytes. Two take 182 and fit under 200; the third
    // would make 273, so batch 0 goes.
    const std::string big(90, 'x');
    for (int i = 0; i < 3; ++i) {
        s.AddEvent({{"n", std::to_string(i) + big}});
        s.SealEvents(Join);
    }
    EXPECT_LE(s.bytes(), 200u);
    EXPECT_EQ(s.batchCount(), 2u);
    EXPECT_EQ(s.FrontBatch()->substr(0, 1), "1");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "analytics store over 200 bytes: the oldest batch was dropped (91 bytes)"));
    // Without batches the oldest waiting events go.
    KrtaBatchStore t(dir / "t", 100);
    t.AddEvent({{"n", "1" + big}});
    t.AddEvent({{"n", "2" + big}});
    ASSERT_EQ(t.events().size(), 1u);
    EXPECT_EQ(t.events()[0]["n"].get<std::string>().substr(0, 1), "2");
    KrtaBatchStore again(dir, 200);
    EXPECT_EQ(again.batchCount(), 2u);
}

}  // namespace
