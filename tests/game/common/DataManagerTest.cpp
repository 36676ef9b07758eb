/*
 * Checks the player-data store from both ends: typed values go in through SetData and come out
 * through GetData, while the tests also read the raw entry text that lands in the preferences. The
 * store is one instance that keeps its values in memory, writes them as one JSON object under
 * SAVE_KEY, and parses that text when the instance is created. A fixture therefore installs its
 * preferences before the store is first used, and a restart means dropping the instance so that
 * the next one reloads. The last tests add the red dot events sent when marks for new items
 * change.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/storage/FilePreferences.h"
#include "engine/storage/MemoryPreferences.h"
#include "game/foundation/common/event/EventCode.h"
#include "game/foundation/common/event/EventMng.h"
#include "game/foundation/common/storage/DataManager.h"
#include "game/foundation/common/storage/LocalKey.h"
#include "game/foundation/common/storage/RedDotType.h"

using engine::Json;
using engine::LogCapture;
using engine::LogLevel;
using game::DataManager;
using game::LocalKey;
using game::RedDotType;
using game::StoredValue;

namespace {

// A user-defined struct stored through its own JSON conversions. The defaulted comparison is
// exact, floats included, so weight must come back as the same float.
struct SignRecord {
    int day = 0;
    float weight = 0;
    std::string name;
    std::vector<int> awards;
    bool operator==(const SignRecord&) const = default;
};
// Both conversions sit in the struct's namespace, where the JSON library finds them by
// argument-dependent lookup. The names and the order of the fields show up in the expected entry
// text.
void to_json(Json& j, const SignRecord& r) {
    j = Json{{"day", r.day}, {"weight", r.weight}, {"name", r.name}, {"awards", r.awards}};
}
// at() throws on a missing key, so a record text that lacks a field fails to convert.
void from_json(const Json& j, SignRecord& r) {
    j.at("day").get_to(r.day);
    j.at("weight").get_to(r.weight);
    j.at("name").get_to(r.name);
    j.at("awards").get_to(r.awards);
}

// The values are not 0 and 1, so the 7 in the entry shows that the enumerator's number is stored,
// not its position.
enum class Kind { a = 1, b = 7 };

// Each test has its own in-memory preferences; "restart" drops the store so it loads the entry again.
class DataManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::Set(prefs);
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::Preferences::Set(nullptr);
    }
    DataManager& Store() { return DataManager::Instance(); }
    // Use the returned reference afterwards; one taken before the reset belongs to the dropped
    // instance.
    DataManager& Restart() {
        DataManager::ResetInstance();
        return DataManager::Instance();
    }
    std::string Entry() const { return prefs->GetString(DataManager::SAVE_KEY); }
    // Writes the entry by hand and loads it.
    DataManager& LoadEntry(const std::string& text) {
        // The text goes straight into the preferences, so the store cannot check or rewrite it
        // before parsing.
        prefs->SetString(DataManager::SAVE_KEY, text);
        return Restart();
    }

    std::shared_ptr<engine::MemoryPreferences> prefs;
};

}  // namespace

TEST_F(DataManagerTest, NoEntryMeansEmptyStoreAndTheFirstWriteCreatesIt) {
    EXPECT_TRUE(Store().GetAllData().empty());
    EXPECT_EQ(Store().GetData(LocalKey::ChallengeGuide, 1), 1);
    EXPECT_EQ(Store().GetData(LocalKey::NewAnimal, std::vector<int>{9}), std::vector<int>{9});
    // Reading with a default must not create the entry.
    EXPECT_FALSE(prefs->HasKey(DataManager::SAVE_KEY));
    EXPECT_TRUE(Store().SetData("local_music_switch", 0));
    EXPECT_EQ(Entry(), R"({"local_music_switch":0})");
    EXPECT_EQ(prefs->saveCount(), 1);
}

TEST_F(DataManagerTest, EntryTextIsCompactWithContainersAsJsonText) {
    ASSERT_TRUE(Store().SetData(DataManager::DataBatch{
        {"i", 5},
        {"f", 60.f},
        {"g", 0.1f},
        {"d", 0.1},
        {"b", true},
        {"s", std::string("大白鹅 \"q\" \\ \n\x01")},
        {"l", std::vector<int>{2001, 2003}},
        {"m", std::map<int, int>{{3, 1}, {12, 2}}},
        {"e", Kind::b},
        {"fl", std::vector<float>{60.f, 0.1f, 2.5f}},
        {"r", SignRecord{2, 1.5f, "鹅", {1, 2}}},
    }));
    // Eleven values, one save: a batch is written once.
    EXPECT_EQ(prefs->saveCount(), 1);
    // Outer keys are sorted by text, not by batch order. Containers and structs become strings
    // holding JSON, hence the escaped quotes. Inside them the source order stays: 3 comes before
    // 12 as in the int map, although the text "12" sorts before "3", and the record keeps day,
    // weight, name, awards.
    EXPECT_EQ(Entry(),
              R"({"b":true,"d":0.1,"e":7,"f":60.0,"fl":"[60.0,0.1,2.5]","g":0.1,"i":5,"l":"[2001,2003]",)"
              R"("m":"{\"3\":1,\"12\":2}","r":"{\"day\":2,\"weight\":1.5,\"name\":\"鹅\",\"awards\":[1,2]}",)"
              R"("s":"大白鹅 \"q\" \\ \n\u0001"})");
}

TEST_F(DataManagerTest, FloatsAreWrittenAsTheirShortestFloatText) {
    struct Case {
        float value;
        const char* text;
    };
    // 0.1f widened to double would print as 0.10000000149011612, so the text must be made from the
    // float itself. Whole values keep a .0, which marks them as reals in the entry.
    const Case cases[] = {
        {60.f, "60.0"}, {0.1f, "0.1"}, {-0.f, "-0.0"}, {1.f / 3.f, "0.33333334"}, {16777216.f, "16777216.0"},
        {1e20f, "1e+20"}, {-2.5f, "-2.5"},
    };
    for (const auto& c : cases) {
        Store().SetData("v", c.value);
        EXPECT_EQ(Entry(), std::string(R"({"v":)") + c.text + "}") << c.text;
        // -0.f equals 0.f, so for that case only the text check above proves that the sign is
        // kept.
        EXPECT_EQ(Restart().GetData("v", 0.f), c.value) << c.text;
    }
}

namespace {

// One value of every kind the game stores, written in one batch and checked key by key.
struct EveryKind {
    const std::string text = "签到 \"第1天\" \\ \t\n\x1f end";
    const std::vector<int> list{2001, 2003, 2001};
    const std::map<int, int> marks{{3, 1}, {-4, 2}};
    const std::vector<std::string> names{"a", "鹅", ""};
    // Includes an empty inner list, which must not vanish.
    const std::vector<std::vector<int>> nested{{1, 2}, {}, {3}};
    const std::array<int, 3> passRate{26, 2, 45};
    const std::map<std::string, double> byName{{"x", 0.25}, {"y", 1e300}};
    const SignRecord record{3, 0.1f, "第三天", {7, 8, 9}};
    const std::vector<float> reals{60.f, 0.1f, -1.25f};

    bool Write(DataManager& s) const {
        // Several values sit at a limit: INT_MIN is the lowest int, UINT64_MAX does not fit a
        // signed 64-bit integer, and 0.30000000000000004 differs from 0.3 only in its last digits,
        // so rounding the text would lose it.
        return s.SetData(DataManager::DataBatch{
            {"i32", INT_MIN},     {"i64", int64_t{1} << 53}, {"u64", UINT64_MAX}, {"fwhole", 60.f},
            {"ffrac", 0.1f},      {"dbl", 0.30000000000000004}, {"bt", true},      {"bf", false},
            {"txt", text},        {"chr", 'x'},              {"enm", Kind::b},    {"list", list},
            {"marks", marks},     {"names", names},          {"nested", nested},  {"pass", passRate},
            {"byName", byName},   {"record", record},        {"reals", reals},
        });
    }
    // The type of the default picks the type that is read. Each default differs from the stored
    // value, so a read that fell back cannot pass.
    void Expect(const DataManager& s) const {
        EXPECT_EQ(s.GetData("i32", 0), INT_MIN);
        EXPECT_EQ(s.GetData("i64", int64_t{0}), int64_t{1} << 53);
        EXPECT_EQ(s.GetData("u64", uint64_t{0}), UINT64_MAX);
        EXPECT_EQ(s.GetData("fwhole", 0.f), 60.f);
        EXPECT_EQ(s.GetData("ffrac", 0.f), 0.1f);
        EXPECT_EQ(s.GetData("dbl", 0.0), 0.30000000000000004);
        EXPECT_TRUE(s.GetData("bt", false));
        EXPECT_FALSE(s.GetData("bf", true));
        EXPECT_EQ(s.GetData("txt", ""), text);
        // A char reads back as a text of one character.
        EXPECT_EQ(s.GetData("chr", ""), "x");
        EXPECT_EQ(s.GetData("enm", Kind::a), Kind::b);
        EXPECT_EQ(s.GetData("list", std::vector<int>{}), list);
        EXPECT_EQ(s.GetData("marks", std::map<int, int>{}), marks);
        EXPECT_EQ(s.GetData("names", std::vector<std::string>{}), names);
        EXPECT_EQ(s.GetData("nested", std::vector<std::vector<int>>{}), nested);
        EXPECT_EQ(s.GetData("pass", std::array<int, 3>{}), passRate);
        EXPECT_EQ(s.GetData("byName", std::map<std::string, double>{}), byName);
        EXPECT_EQ(s.GetData("record", SignRecord{}), record);
        EXPECT_EQ(s.GetData("reals", std::vector<float>{}), reals);
    }
};

}  // namespace

// Every kind the game stores reads back the same in the same run and after a restart.
TEST_F(DataManagerTest, EveryStoredKindRoundTripsThroughARestart) {
    const EveryKind kinds;
    ASSERT_TRUE(kinds.Write(Store()));
    {
        SCOPED_TRACE("same run");
        kinds.Expect(Store());
    }
    {
        SCOPED_TRACE("after restart");
        // In the same run the values come from memory; after the restart they are rebuilt from the
        // entry text, so both paths need the check.
        kinds.Expect(Restart());
    }
    // Loaded numbers are 64-bit integers and 64-bit reals, whatever they were written as.
    const auto all = DataManager::Instance().GetAllData();
    EXPECT_TRUE(std::holds_alternative<int64_t>(all.at("i32").value()));
    EXPECT_TRUE(std::holds_alternative<double>(all.at("ffrac").value()));
    // Lists stay JSON text after loading; a typed read parses them.
    EXPECT_TRUE(std::holds_alternative<std::string>(all.at("list").value()));
}

namespace {

// The store on a preferences file in a fresh directory; "reopen" reads the file from disk again.
class DataManagerFileTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Process id plus test name keeps test processes running side by side from sharing a
        // directory, and the removal below clears what an earlier run with the same name left.
        dir = std::filesystem::temp_directory_path() /
              ("vandra_common_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Reopen();
    }
    void TearDown() override {
        WorldTest::TearDown();
        engine::Preferences::Set(nullptr);
        std::filesystem::remove_all(dir);
    }
    // The new preferences must be in place before Instance(), because creating the store reads the
    // entry at once.
    DataManager& Reopen() {
        DataManager::ResetInstance();
        file = std::make_shared<engine::FilePreferences>(dir);
        engine::Preferences::Set(file);
        return DataManager::Instance();
    }
    std::filesystem::path dir;
    std::shared_ptr<engine::FilePreferences> file;
};

}  // namespace

TEST_F(DataManagerFileTest, EveryStoredKindRoundTripsThroughTheFile) {
    const EveryKind kinds;
    // There is no explicit Save here: SetData has to bring the values to disk itself.
    ASSERT_TRUE(kinds.Write(DataManager::Instance()));
    kinds.Expect(Reopen());
}

TEST_F(DataManagerFileTest, MalformedEntryOnDiskIsKeptThroughTheNextWrite) {
    // The text breaks off after a colon, so it is not valid JSON. It is put on disk past the
    // store.
    file->SetString(DataManager::SAVE_KEY, R"({"user_level":12,"user_coin":)");
    ASSERT_TRUE(file->Save());
    LogCapture log;
    auto& s = Reopen();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(s.GetAllData().empty());
    s.SetData("user_level", 1);
    // Opening again proves that the backup is on disk and not just in memory.
    Reopen();
    EXPECT_EQ(file->GetString(DataManager::BACKUP_KEY), R"({"user_level":12,"user_coin":)");
    EXPECT_EQ(DataManager::Instance().GetData("user_level", 0), 1);
}

TEST_F(DataManagerTest, TypedReadsConvertOrFallBackSilently) {
    auto& s = LoadEntry(
        R"({"int":5,"big":2147483648,"min":-2147483648,"half":2.5,"half3":3.5,"halfNeg":-2.5,"near":2.6,)"
        R"("huge":1e300,"num":"12","blank":" 7 ","frac":"12.5","word":"abc","yes":true,"no":false,)"
        R"("listText":"[1,2]","nested":[1,2],"obj":{"a":1},"nul":null,"real":0.1,"whole":60.0,"True":"True",)"
        R"("mapText":"{\"3\":1}","badMap":"{\"x\":1}","mixed":"[1,\"a\"]","fracList":"[1.5]"})");
    LogCapture log;
    struct IntCase {
        const char* key;
        int expected;
    };
    // -1 is the default and no stored value converts to it, so it marks a fallback. 2147483648 is
    // one above INT_MAX and falls back, while INT_MIN still fits. Halves go to the even neighbour:
    // 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Text must hold a whole number, with blanks around
    // it allowed: " 7 " gives 7, but "12.5" gives -1 although the real 2.5 is rounded.
    const IntCase ints[] = {
        {"int", 5},        {"big", -1},     {"min", INT_MIN}, {"half", 2},      {"half3", 4},  {"halfNeg", -2},
        {"near", 3},       {"huge", -1},    {"num", 12},      {"blank", 7},     {"frac", -1},  {"word", -1},
        {"yes", 1},        {"no", 0},       {"listText", -1}, {"nested", -1},   {"obj", -1},   {"nul", -1},
        {"absent", -1},    {"whole", 60},
    };
    for (const auto& c : ints) EXPECT_EQ(s.GetData(c.key, -1), c.expected) << c.key;

    struct TextCase {
        const char* key;
        const char* expected;
    };
    // A whole real reads as text without its fraction (60.0 gives 60), an array as its compact
    // JSON, and null counts as no value.
    const TextCase texts[] = {
        {"int", "5"},     {"real", "0.1"},       {"whole", "60"}, {"yes", "true"},
        {"word", "abc"},  {"nested", "[1,2]"},   {"nul", "-"},    {"listText", "[1,2]"},
    };
    for (const auto& c : texts) EXPECT_EQ(s.GetData(c.key, "-"), c.expected) << c.key;

    EXPECT_TRUE(s.GetData("int", false));
    EXPECT_FALSE(s.GetData("no", true));
    EXPECT_TRUE(s.GetData("True", false));
    EXPECT_TRUE(s.GetData("word", true));  // not a boolean text: the default
    EXPECT_EQ(s.GetData("num", 0.f), 12.f);
    EXPECT_EQ(s.GetData("yes", 0.0), 1.0);
    // The entry holds a 64-bit 0.1; narrowing it gives exactly 0.1f.
    EXPECT_EQ(s.GetData("real", 0.f), 0.1f);
    // The same key fell back as an int above; here the target is wide enough.
    EXPECT_EQ(s.GetData("big", int64_t{0}), 2147483648);

    using List = std::vector<int>;
    EXPECT_EQ(s.GetData("listText", List{}), (List{1, 2}));
    EXPECT_EQ(s.GetData("nested", List{}), (List{1, 2}));  // hand-edited nested array still reads as a list
    // A single number is not wrapped into a list.
    EXPECT_EQ(s.GetData("int", List{9}), List{9});
    EXPECT_EQ(s.GetData("word", List{9}), List{9});
    // One wrong element rejects the whole list, and the 1.5 in the next case is not rounded as a
    // lone 2.5 is.
    EXPECT_EQ(s.GetData("mixed", List{9}), List{9});
    EXPECT_EQ(s.GetData("fracList", List{9}), List{9});
    EXPECT_EQ(s.GetData("mapText", std::map<int, int>{}), (std::map<int, int>{{3, 1}}));
    // Map keys are text in JSON and must parse as integers; x does not, so the whole default comes
    // back.
    EXPECT_EQ(s.GetData("badMap", std::map<int, int>{{0, 0}}), (std::map<int, int>{{0, 0}}));
    // Falling back is a normal outcome, so none of the reads above may log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(DataManagerTest, ValuesWrittenThisRunConvertByTheirOwnKind) {
    // No restart here, so the reads start from the float, the 64-bit integer and the string
    // themselves, not from loaded JSON numbers.
    auto& s = Store();
    s.SetData("f", 2.5f);
    s.SetData("big", int64_t{1} << 40);
    s.SetData("text", std::string("42"));
    EXPECT_EQ(s.GetData("f", 0), 2);  // halves to even
    EXPECT_EQ(s.GetData("big", 0), 0);  // does not fit 32 bits
    EXPECT_EQ(s.GetData("text", 0), 42);
    EXPECT_EQ(s.GetData("f", ""), "2.5");
}

TEST_F(DataManagerTest, NullRemovesTheKeyAndStillRewritesTheEntry) {
    auto& s = Store();
    s.SetData("a", 1);
    const int saves = prefs->saveCount();
    // Setting null on an absent key still saves once.
    EXPECT_TRUE(s.SetData("absent", nullptr));
    EXPECT_EQ(prefs->saveCount(), saves + 1);
    // An empty optional acts like null; one with a value, as for b below, is stored as the plain
    // value.
    EXPECT_TRUE(s.SetData("a", std::optional<int>{}));
    EXPECT_FALSE(s.HasKey("a"));
    // The entry stays as an empty object when its last key goes.
    EXPECT_EQ(Entry(), "{}");
    s.SetData("b", std::optional<int>{3});
    EXPECT_EQ(Restart().GetData("b", 0), 3);
}

TEST_F(DataManagerTest, ValuesThatCannotBeStoredAreRefusedWholesale) {
    auto& s = Store();
    s.SetData("keep", 1);
    const std::string before = Entry();
    const int saves = prefs->saveCount();
    LogCapture log;
    // The bytes 0xff and 0xfe never occur in UTF-8, and JSON has no way to write the NaN tried
    // next.
    EXPECT_FALSE(s.SetData("bad", std::string("\xff\xfe")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "本地数据 bad 无法保存：text is not UTF-8"));
    EXPECT_FALSE(s.SetData("nan", std::nanf("")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "本地数据 nan 无法保存：number is not finite"));
    // keep is valid and comes first, yet it must stay 1: one bad value refuses the whole batch.
    // 0xc3 opens a two-byte character whose second byte is missing.
    EXPECT_FALSE(s.SetData(DataManager::DataBatch{
        {"keep", 2},
        {"list", std::vector<std::string>{"ok", "\xc3"}},
    }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "本地数据 list 无法保存：text is not UTF-8"));
    EXPECT_EQ(s.GetData("keep", 0), 1);  // the batch changed nothing
    EXPECT_FALSE(s.HasKey("bad"));
    EXPECT_EQ(Entry(), before);
    EXPECT_EQ(prefs->saveCount(), saves);
}

// An entry that cannot be read is kept aside and reported before the store starts empty, so the next
// write cannot take the player's data with it.
TEST_F(DataManagerTest, UnreadableEntryIsKeptAndReported) {
    // Each text fails in its own way: no JSON, an array as root, a cut object, a bare string as
    // root, and text after a complete object.
    const char* entries[] = {"not json", "[1,2]", R"({"user_level":12)", R"("text")", "{\"a\":1} trailing"};
    for (const char* text : entries) {
        SCOPED_TRACE(text);
        // Fresh preferences per text, so each backup goes under the plain BACKUP_KEY; a second,
        // different one would get a suffix.
        prefs = std::make_shared<engine::MemoryPreferences>();
        engine::Preferences::Set(prefs);
        LogCapture log;
        auto& s = LoadEntry(text);
        EXPECT_TRUE(s.GetAllData().empty());
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& line = log.lines().back().text;
        // rfind with position 0 tests for a prefix. The reason in the brackets depends on the
        // text, so only the parts around it are compared.
        EXPECT_EQ(line.rfind("本地数据 vandra_game_qesh 无法读取（", 0), 0u) << line;
        EXPECT_NE(line.find("），原文已保存到 vandra_game_qesh_backup，以空数据继续"), std::string::npos) << line;
        EXPECT_EQ(prefs->GetString(DataManager::BACKUP_KEY), text);
        s.SetData("user_level", 1);
        EXPECT_EQ(prefs->GetString(DataManager::BACKUP_KEY), text);
    }
    prefs = std::make_shared<engine::MemoryPreferences>();
    engine::Preferences::Set(prefs);
    LoadEntry(R"([3])");
    LogCapture log;
    Restart();  // same text again: no second copy
    LoadEntry("other junk");
    EXPECT_EQ(prefs->GetString(DataManager::BACKUP_KEY), "[3]");
    // BACKUP_KEY is taken by [3], so a different text goes to the next numbered key and the older
    // copy survives.
    EXPECT_EQ(prefs->GetString(DataManager::BACKUP_KEY + "_1"), "other junk");
    EXPECT_FALSE(prefs->HasKey(DataManager::BACKUP_KEY + "_2"));
    // The log was opened after the first load, so this line comes from Restart: the error is
    // reported again even though no new copy is made.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "本地数据 vandra_game_qesh 无法读取（root is not a JSON object），原文已保存到 "
                             "vandra_game_qesh_backup，以空数据继续"));
}

TEST_F(DataManagerTest, EmptyEntryLoadsQuietly) {
    LogCapture log;
    LoadEntry("");
    EXPECT_TRUE(Store().GetAllData().empty());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(prefs->HasKey(DataManager::BACKUP_KEY));
}

TEST_F(DataManagerTest, AllDataIsACopy) {
    Store().SetData("a", 1);
    auto copy = Store().GetAllData();
    // The edits go to the copy; the store keeps 1 and does not see b.
    copy["a"] = StoredValue::Of<int32_t>(2);
    copy["b"] = StoredValue::Of<int32_t>(3);
    EXPECT_EQ(Store().GetData("a", 0), 1);
    EXPECT_FALSE(Store().HasKey("b"));
    // A loaded value written back keeps its value.
    Store().SetData("c", copy["a"]);
    // The 2 comes from the edited copy, not from the store's own a.
    EXPECT_EQ(Restart().GetData("c", 0), 2);
}

TEST_F(DataManagerTest, DeleteAndClear) {
    auto& s = Store();
    s.SetData("a", 1);
    s.SetData("b", 2);
    const int saves = prefs->saveCount();
    // An absent key causes no save here, in contrast to SetData with null.
    s.DeleteKey("missing");
    EXPECT_EQ(prefs->saveCount(), saves);
    s.DeleteKey("a");
    EXPECT_EQ(Entry(), R"({"b":2})");
    s.ClearAll();
    // ClearAll removes the entry itself, where nulling the last key leaves {}.
    EXPECT_FALSE(prefs->HasKey(DataManager::SAVE_KEY));
    EXPECT_TRUE(Restart().GetAllData().empty());
}

namespace {

// Records the red dot type of each UpdateRedDot event, so tests can check which dot is refreshed
// and how often.
class NewMarksTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        game::EventMng::addEventListener(
            game::EventCode::UpdateRedDot,
            game::EventListenerDelegate(this, "dots", [this](const game::EventStruct& e) {
                // An event without a target is recorded as none, so it would show up as a
                // mismatch.
                dots.push_back(e.TargetOr<RedDotType>(RedDotType::none));
            }));
    }
    std::vector<int> List(const std::string& key) { return Store().GetData(key, std::vector<int>{}); }
    std::vector<RedDotType> dots;
};

}  // namespace

TEST_F(NewMarksTest, SkinMarksAppendRemoveOnceAndClearOnZero) {
    // With a second argument of 0 an id is added, with 1 one occurrence is removed. Id 0 is not a
    // mark but clears the list, whatever the second argument: it is 0 for newAnimal and 1 for
    // newTrailing below.
    auto& s = Store();
    s.UpdateNewAnimal(5, 0);
    s.UpdateNewAnimal(5, 0);
    EXPECT_EQ(List("newAnimal"), (std::vector<int>{5, 5}));
    s.UpdateNewAnimal(5, 1);
    EXPECT_EQ(List("newAnimal"), (std::vector<int>{5}));  // still marked: the dot stays on
    s.UpdateNewTrailing(3001, 0);
    s.UpdateNewTrailing(3002, 0);
    s.UpdateNewAnimal(0, 0);
    EXPECT_TRUE(List("newAnimal").empty());
    EXPECT_EQ(List("newTrailing"), (std::vector<int>{3001, 3002}));
    s.UpdateNewTrailing(0, 1);
    EXPECT_TRUE(List("newTrailing").empty());
    // Seven calls give seven events, clearing included.
    EXPECT_EQ(dots, std::vector<RedDotType>(7, RedDotType::skin));
    // A cleared list stays in the entry as [] and its key is not removed.
    EXPECT_EQ(Entry(), R"({"newAnimal":"[]","newTrailing":"[]"})");
}

TEST_F(NewMarksTest, ClothesMarksToggleAndIdZeroIsAnOrdinaryId) {
    // Here 0 toggles and 1 only removes. The list goes [7], [7,8], [8], [8,0], [0], and stays [0]
    // for the unlisted 9. Id 0 does not clear as it does for the skin lists.
    auto& s = Store();
    s.UpdateNewClothes(7, 0);
    s.UpdateNewClothes(8, 0);
    s.UpdateNewClothes(7, 0);  // already listed: removed
    EXPECT_EQ(List("newClothes"), (std::vector<int>{8}));
    s.UpdateNewClothes(0, 0);
    s.UpdateNewClothes(8, 1);
    s.UpdateNewClothes(9, 1);  // not listed: nothing to remove
    EXPECT_EQ(List("newClothes"), (std::vector<int>{0}));
    // Six calls give six events, even for the 9 that changed nothing.
    EXPECT_EQ(dots, std::vector<RedDotType>(6, RedDotType::clothes));
}

TEST_F(NewMarksTest, SuitMarksOnlyRise) {
    // A suit with no record has state 0. HasNewClothesSuit is true while the suit is at 1 and
    // false at 0 and at 2.
    auto& s = Store();
    EXPECT_EQ(s.GetNewClothesSuitState(3), 0);
    EXPECT_FALSE(s.HasNewClothesSuit());
    s.UpdateNewClothesSuitState(3, 1);
    EXPECT_TRUE(s.HasNewClothesSuit());
    s.UpdateNewClothesSuitState(3, 2);
    EXPECT_FALSE(s.HasNewClothesSuit());
    const int saves = prefs->saveCount();
    // Clears the earlier events, so the empty list checked below covers just the next two calls.
    dots.clear();
    s.UpdateNewClothesSuitState(3, 1);  // lower: nothing written, nothing sent
    s.UpdateNewClothesSuitState(3, 2);  // equal: the same
    EXPECT_EQ(prefs->saveCount(), saves);
    EXPECT_TRUE(dots.empty());
    EXPECT_EQ(Restart().GetNewClothesSuitState(3), 2);
    // The states form one int map stored as JSON text, here suit 3 at state 2.
    EXPECT_EQ(Entry(), R"({"NewClothesSuit":"{\"3\":2}"})");
}
