/*
 * Runs FilePreferences against real files in a scratch directory that the fixture makes anew for
 * each test. Tests of loading plant their files before they construct the object, because
 * construction is when prefs.json is read or set aside. Results are then checked through a second
 * instance on the same directory or through the raw bytes on disk. Where errors are counted, the
 * LogCapture is made just before the step that should, or should not, log.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/FilePreferences.h"
#include "engine/storage/JsonText.h"

namespace fs = std::filesystem;
using engine::FilePreferences;
using engine::LogCapture;
using engine::LogLevel;

namespace {

std::string ReadFile(const fs::path& p) {
    // Binary mode rules out newline translation, so comparisons see the bytes on disk, NUL and
    // invalid UTF-8 included. A file that cannot be opened reads as empty text.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<std::string> FileNames(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted before they are compared with
    // a list.
    std::sort(names.begin(), names.end());
    return names;
}

class FilePreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsole(false);
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart and the counter keeps tests within
        // one process apart: in process 4321 the first two directories end in 4321-0 and 4321-1.
        dir_ = fs::temp_directory_path() /
               ("vandra-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids get reused, so a killed earlier run may have left this path behind. Removing
        // a path that does not exist is no error.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path file() const { return dir_ / "prefs.json"; }

    fs::path dir_;
};

TEST_F(FilePreferencesTest, ValuesSurviveAReopen) {
    {
        FilePreferences prefs(dir_);
        EXPECT_FALSE(prefs.HasKey("vandra_game_qesh"));
        EXPECT_EQ(prefs.GetString("vandra_game_qesh"), "");
        // In a raw string \n and \" stay as backslash pairs, so the value is itself JSON text with
        // escapes. Saving has to escape those backslashes and quotes once more, and loading has to
        // undo exactly that one layer.
        prefs.SetString("vandra_game_qesh", R"({"level":12,"name":"鹅\n\"x\"","speed":0.1})");
        prefs.SetString("empty", "");
        prefs.SetString("gone", "soon");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    FilePreferences again(dir_);
    EXPECT_EQ(again.GetString("vandra_game_qesh"), R"({"level":12,"name":"鹅\n\"x\"","speed":0.1})");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_EQ(again.GetString("empty"), "");
    EXPECT_FALSE(again.HasKey("gone"));
    // The long value and "empty" remain. A key with an empty value counts as present, unlike a
    // deleted one, although GetString gives "" for both.
    EXPECT_EQ(again.size(), 2u);
    // The file is one JSON object of texts, UTF-8 kept raw.
    auto doc = engine::JsonText::Parse(ReadFile(file()));
    ASSERT_TRUE(doc && doc->is_object());
    EXPECT_NE(ReadFile(file()).find("鹅"), std::string::npos);
}

TEST_F(FilePreferencesTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
    FilePreferences prefs(dir_);
    prefs.SetString("a", "1");
    ASSERT_TRUE(prefs.Save());
    prefs.SetString("a", "2");
    ASSERT_TRUE(prefs.Save());
    // Comparing the whole listing makes any leftover fail the test, whatever its name.
    EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(FilePreferences(dir_).GetString("a"), "2");
}

TEST_F(FilePreferencesTest, SaveCreatesAMissingDataDirectory) {
    FilePreferences prefs(dir_ / "nested" / "data");
    prefs.SetString("k", "v");
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(dir_ / "nested" / "data").GetString("k"), "v");
}

TEST_F(FilePreferencesTest, UnfinishedTemporaryFileIsDroppedAndTheSavedFileWins) {
    // The two files disagree about "a", so the value read shows which one was used. The temporary
    // text is cut off inside a string, yet no error may be logged for it: an interrupted save is
    // an expected state, not damage.
    WriteFile(file(), R"({"a":"saved"})");
    WriteFile(dir_ / "prefs.json.tmp", R"({"a":"half)");
    LogCapture log;
    FilePreferences prefs(dir_);
    EXPECT_EQ(prefs.GetString("a"), "saved");
    EXPECT_EQ(FileNames(dir_), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(FilePreferencesTest, DamagedFileIsReportedKeptAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::string text;
    };
    // The cases fail at different points: incomplete JSON, valid JSON that is no object, an object
    // holding a number, and bytes that are no text at all. The last one passes its length because
    // the embedded NUL would otherwise end the string after two bytes.
    const Case cases[] = {
        {"torn", R"({"vandra_game_qesh":"{\"lev)"},
        {"empty", ""},
        {"not an object", R"(["a","b"])"},
        {"value not a text", R"({"a":1})"},
        {"garbage bytes", std::string("\xff\xfe\x00\x01", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty directory, or the file kept from the case before would push
        // this one on to the next number.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteFile(file(), c.text);
        LogCapture log;
        FilePreferences prefs(dir_);
        EXPECT_EQ(prefs.size(), 0u);
        // This has to be an assertion that stops the test, since the next line reads the first
        // captured entry.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_NE(log.lines()[0].text.find(file().string()), std::string::npos) << log.lines()[0].text;
        const fs::path kept = dir_ / "prefs.json.corrupt-1";
        EXPECT_EQ(prefs.setAsidePath(), kept);
        EXPECT_EQ(ReadFile(kept), c.text);
        // Saving afterwards writes a fresh file and leaves the damaged one alone.
        prefs.SetString("a", "new");
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(ReadFile(kept), c.text);
        EXPECT_EQ(FilePreferences(dir_).GetString("a"), "new");
    }
}

TEST_F(FilePreferencesTest, ASecondDamagedFileDoesNotReplaceTheFirstOneKept) {
    WriteFile(file(), "first{");
    { FilePreferences prefs(dir_); }
    // The number 1 is taken by now, so this file must move on to 2 instead of replacing the
    // earlier one.
    WriteFile(file(), "second{");
    LogCapture log;
    FilePreferences prefs(dir_);
    EXPECT_EQ(prefs.setAsidePath(), dir_ / "prefs.json.corrupt-2");
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-1"), "first{");
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt-2"), "second{");
}

TEST_F(FilePreferencesTest, TextThatIsNotUtf8IsRefusedAndTheOldValueStays) {
    FilePreferences prefs(dir_);
    prefs.SetString("k", "good");
    LogCapture log;
    // The byte ff never occurs in UTF-8, and c0 could only start an overlong form. The value and
    // the key are therefore refused separately, with one error each, and neither call changes what
    // is stored.
    prefs.SetString("k", "bad\xff");
    prefs.SetString("bad\xc0", "v");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(prefs.GetString("k"), "good");
    EXPECT_EQ(prefs.size(), 1u);
    EXPECT_TRUE(prefs.Save());
}

TEST_F(FilePreferencesTest, SaveThatCannotWriteReportsFailure) {
    // A regular file at the directory's path makes the save fail for every user, while permission
    // bits would not stop a test run as root.
    WriteFile(dir_ / "blocker", "a file where the data directory should be");
    FilePreferences prefs(dir_ / "blocker");
    prefs.SetString("k", "v");
    // Capturing starts after construction, so the single error counted comes from Save.
    LogCapture log;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(dir_ / "blocker"), "a file where the data directory should be");
}

}  // namespace
