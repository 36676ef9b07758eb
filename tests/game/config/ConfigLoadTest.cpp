/*
 * Drives the config manager's load path from text assets or a folder to filled tables, and pins
 * the log lines that report each outcome. A file is parsed, its first key picks the table, and the
 * content under that key fills it; the share file instead goes from its root object into GameData.
 * A bad file is logged and passed over, and the files after it still load. The manager and the
 * captured log are reached through the fixture, so a test that runs several cases in a row must
 * reset both itself.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ConfigTestFixture.h"
#include "game/foundation/common/util/GameData.h"
#include "game/foundation/config/ShareConfig.h"

using engine::LogLevel;
using game::ConfigTextAsset;

namespace {
// Shared by tests that need one good file: it brings LevelMax to 2, and the invokeId values 11 and
// 12 identify its rows afterwards.
const char* kTwoLevels = R"({"level": {"1": {"level": 1, "invokeId": 11}, "2": {"level": 2, "invokeId": 12}}})";
}

class ConfigLoadTest : public ConfigTest {};

TEST_F(ConfigLoadTest, EmptyListWarnsAndFillsNothing) {
    cm().LoadAllConfig({});
    // The whole log is this one line: an empty list ends the load before the start and completion
    // messages.
    EXPECT_EQ(Texts(), std::vector<std::string>{"No local config files provided."});
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_EQ(cm().LevelMax(), 0);
}

TEST_F(ConfigLoadTest, LogsEveryStepAndSkipsANoneEntry) {
    // The none entry still counts toward the total of 2 in the first message, costs one warning
    // and does not stop the file after it.
    cm().LoadAllConfig({std::nullopt, ConfigTextAsset{"levels", kTwoLevels}});
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "开始加载本地配置，共 2 个配置文件",
                           "Found null TextAsset in config array.",
                           "正在加载配置文件: levels",
                           "配置文件 levels 的顶层键名: level",
                           "正在加载配置: level 从文件: levels",
                           "成功加载本地配置: level 从文件: levels",
                           "所有本地配置加载完成，当前LevelMax: 2",
                       }));
    EXPECT_EQ(TextsAt(LogLevel::Warning), std::vector<std::string>{"Found null TextAsset in config array."});
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
    ASSERT_TRUE(cm().GetLevelConfigById(2));
    EXPECT_EQ(cm().GetLevelConfigById(2)->invokeId, 12);
}

TEST_F(ConfigLoadTest, EmptyTextWarns) {
    // Empty text has a warning of its own, apart from the parse errors that malformed text gives.
    Load({{"blank", ""}});
    EXPECT_EQ(TextsAt(LogLevel::Warning), std::vector<std::string>{"Config file blank is empty."});
}

TEST_F(ConfigLoadTest, ObjectWithoutKeysHasNoTopKey) {
    Load({{"nothing", "{}"}});
    // The line about the top key is logged even when there is no key, with nothing after the
    // colon.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "配置文件 nothing 的顶层键名: "));
    EXPECT_EQ(TextsAt(LogLevel::Warning),
              std::vector<std::string>{"Failed to get top key from config file: nothing"});
}

TEST_F(ConfigLoadTest, NullContentWarns) {
    // Null content under a valid key is a warning; content of a wrong kind, as in the next test,
    // is an error.
    Load({{"f", R"({"level": null})"}});
    EXPECT_EQ(TextsAt(LogLevel::Warning),
              std::vector<std::string>{"Failed to get config data for key 'level' from file: f"});
}

TEST_F(ConfigLoadTest, BadFilesFailAloneAndTheNextStillLoads) {
    struct Case {
        const char* text;
        const char* reasonStart;  // how the failure message begins after the fixed part
    };
    // The texts fail at different depths: the kind of the root, the parsing itself (twice), the
    // kind of the table content and the kind of a single row.
    const std::vector<Case> cases = {
        {"[1, 2, 3]", "the root is no JSON object"},
        {"{\"level\": {", "[json.exception.parse_error"},
        {"not json at all", "[json.exception.parse_error"},
        {R"({"level": [1, 2]})", "table content is no JSON object"},
        {R"({"level": {"1": 5}})", "row '1' is no JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without a new manager the rows of the previous case would keep LevelMax at 2 and hide a
        // good file that failed to load. Clearing the log ties the single error to this case.
        game::ConfigManager::ResetInstance();
        log().Clear();
        Load({{"bad", c.text}, {"good", kTwoLevels}});
        auto errors = TextsAt(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        const std::string prefix = std::string("加载配置文件 bad 失败, 错误信息: ") + c.reasonStart;
        EXPECT_EQ(errors[0].rfind(prefix, 0), 0u) << errors[0];
        // The failed file must not be reported as loaded as well.
        EXPECT_FALSE(log().Contains("成功加载本地配置: level 从文件: bad"));
        EXPECT_TRUE(log().Contains("成功加载本地配置: level 从文件: good"));
        EXPECT_EQ(cm().LevelMax(), 2);
    }
}

TEST_F(ConfigLoadTest, OnlyTheFirstPropertyNamesATable) {
    // First means first in the text: award sorts before level, yet level is taken. A parser that
    // sorts its keys would pick the wrong table here.
    Load({{"f", R"({"level": {"1": {"level": 1}}, "award": {"5": {"awardId": 5}}})"}});
    EXPECT_EQ(cm().LevelMax(), 1);
    EXPECT_TRUE(cm().getAllAwardAll().empty());
}

TEST_F(ConfigLoadTest, FirstLetterIsRaisedButOtherCaseIsKept) {
    // The type name is Config plus the key with its first letter raised, so level and Level both
    // lead to ConfigLevel, while LEVEL becomes ConfigLEVEL, which is unknown.
    Load({{"up", R"({"Level": {"1": {"level": 1}}})"}});
    EXPECT_EQ(cm().LevelMax(), 1);

    Load({{"caps", R"({"LEVEL": {"1": {"level": 1}, "2": {"level": 2}}})"}});
    // The unknown table leaves the level rows alone; its two rows would otherwise have made this
    // 2.
    EXPECT_EQ(cm().LevelMax(), 1);
    auto texts = Texts();
    auto notFound = std::find(texts.begin(), texts.end(), "ConfigManager: Config type ConfigLEVEL not found.");
    ASSERT_NE(notFound, texts.end());
    EXPECT_EQ(*(notFound + 1), "成功加载本地配置: LEVEL 从文件: caps");
    EXPECT_TRUE(log().Contains(LogLevel::Error, "ConfigManager: Config type ConfigLEVEL not found."));
}

TEST_F(ConfigLoadTest, ShareFileIsReadFromItsRootObject) {
    // The object under share holds different values from the root, open false against true, so the
    // checks below show which of the two was read. The first key merely selects this path.
    Load({{"share", R"({"share": {"open": false, "title": ["ignored"]}, "open": true, "title": ["t1", "t2"],
                        "imageUrl": ["u1"], "imageUrlId": ["i1"], "extra": 3})"}});
    EXPECT_TRUE(log().Contains(LogLevel::Info, "已加载share配置"));
    // The usual message for loading a table must be absent, since share does not go through a
    // table.
    EXPECT_FALSE(log().Contains("正在加载配置: share 从文件: share"));
    auto share = game::GameData::shareConfig;
    ASSERT_TRUE(share);
    EXPECT_TRUE(share->open);
    EXPECT_EQ(share->title, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(share->imageUrl, std::vector<std::string>{"u1"});
    EXPECT_EQ(share->imageUrlId, std::vector<std::string>{"i1"});
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(ConfigLoadTest, ShareFileOfWrongTypesFailsAndKeepsNone) {
    // The 1 under share does no harm because that value is not read; the failure comes from title
    // at the root.
    Load({{"share", R"({"share": 1, "open": true, "title": "one title"})"}});
    // open is valid here, but a record that was read in part is not published.
    EXPECT_FALSE(game::GameData::shareConfig);
    auto errors = TextsAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "加载配置文件 share 失败, 错误信息: field 'title': expected a list, got string \"one title\"");
}

TEST_F(ConfigLoadTest, SecondFileOfATableReplacesItsRows) {
    Load({{"a", kTwoLevels}, {"b", R"({"level": {"7": {"level": 7}}})"}});
    // LevelMax is the number of rows, not the highest id: the one row with id 7 gives 1. Rows 1
    // and 2 are gone because files are not merged.
    EXPECT_EQ(cm().LevelMax(), 1);
    EXPECT_FALSE(cm().GetLevelConfigById(1));
    EXPECT_TRUE(cm().GetLevelConfigById(7));
}

TEST_F(ConfigLoadTest, TypeMismatchFailsOnlyThatFileAndKeepsEarlierRows) {
    // Row 1 of the bad file is valid but has no invokeId. Finding 11 below proves that the earlier
    // row survived and was not overwritten before row 2 failed.
    Load({{"first", kTwoLevels},
          {"bad", R"({"level": {"1": {"level": 1}, "2": {"level": 2, "lvAward": "abc"}}})"},
          {"awards", R"({"award": {"3": {"awardId": 3, "num": 10}}})"}});
    auto errors = TextsAt(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0],
              "加载配置文件 bad 失败, 错误信息: row '2': field 'lvAward': expected a 32-bit integer, got string \"abc\"");
    EXPECT_EQ(cm().LevelMax(), 2);
    EXPECT_EQ(cm().GetLevelConfigById(1)->invokeId, 11);
    ASSERT_TRUE(cm().getAwardById(3));
    EXPECT_EQ(cm().getAwardById(3)->num, 10);
}

TEST_F(ConfigLoadTest, LevelMaxFollowsTheLevelRows) {
    EXPECT_EQ(cm().LevelMax(), 0);
    engine::Json rows = engine::Json::object();
    for (int i = 1; i <= 100; ++i) rows[std::to_string(i)] = {{"level", i}};
    Load({{"level", engine::Json{{"level", rows}}.dump()}});
    EXPECT_EQ(cm().LevelMax(), 100);
    // The closing message carries the count taken after the files were loaded.
    EXPECT_EQ(Texts().back(), "所有本地配置加载完成，当前LevelMax: 100");
}

TEST_F(ConfigLoadTest, LookUpBeforeLoadingMakesAnEmptyTableThatALoadFills) {
    EXPECT_FALSE(cm().GetLevelConfigById(1));
    // The failed lookup has already created the table. A later load must fill this same object,
    // because code that holds the pointer would otherwise keep looking at an empty table.
    auto table = cm().getConfig<game::ConfigLevel>();
    ASSERT_TRUE(table);
    Load({{"levels", kTwoLevels}});
    EXPECT_EQ(cm().getConfig<game::ConfigLevel>(), table);
    EXPECT_EQ(table->data().size(), 2u);
}

TEST_F(ConfigLoadTest, ReadsEveryJsonFileOfAFolderByName) {
    namespace fs = std::filesystem;
    // The process id keeps runs at the same time apart, and the removal below clears what an
    // earlier run may have left.
    fs::path dir = fs::temp_directory_path() / ("vandra_config_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream is a temporary, so it is closed at the end of the statement and the file is
    // complete before it is read.
    auto write = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
    // Written before a_level.json, so the order checked below has to come from sorting by name and
    // not from creation.
    write("b_level.json", R"({"level": {"9": {"level": 9}}})");
    write("a_level.json", kTwoLevels);
    write("notes.txt", "not a config");
    auto assets = game::ConfigManager::ReadTextAssets(dir.string());
    ASSERT_EQ(assets.size(), 2u);
    // The asset name is the file name without its extension.
    EXPECT_EQ(assets[0]->name, "a_level");
    EXPECT_EQ(assets[1]->name, "b_level");
    cm().LoadAll(dir.string());
    EXPECT_TRUE(cm().GetLevelConfigById(9));  // the later file by name wins
    EXPECT_EQ(cm().LevelMax(), 1);
    fs::remove_all(dir);

    log().Clear();
    // A missing folder logs its error and then goes on like an empty list, which is where the
    // second message comes from.
    cm().LoadAll((dir / "missing").string());
    EXPECT_EQ(TextsAt(LogLevel::Error), std::vector<std::string>{"Config folder " + (dir / "missing").string() + " not found."});
    EXPECT_EQ(TextsAt(LogLevel::Warning), std::vector<std::string>{"No local config files provided."});
}
