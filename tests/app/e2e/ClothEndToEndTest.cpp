/*
 * Plays two scripted runs through the dress-up dialog, one keeping the chosen hat and one leaving
 * without it, and compares what was stored and drawn. AtHome must write the player before Play
 * starts. The checks then read the store and the home figure that run left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "GameRun.h"

namespace e2e {
namespace {

const std::string kCloth = "Canvas/ui/dialog/ClothDialog";

void AtHome(GameRun& run) {
    run.WritePlayer(9,
                    {{"item", {{"2001", 1}, {"3001", 1}, {"102", 1}}},
                     {"signData", {{"day", 2}, {"receive", 1}, {"targetIdx", 0}, {"awardIds", {1, 2, 3}}}}});
    // The hat was just won: it carries its new mark.
    Json prefs = GameRun::ReadJson(run.dir() / "data" / "prefs.json");
    // The store is JSON text inside a JSON string, so it is parsed, changed and dumped back before
    // the outer file is written.
    Json store = Json::parse(prefs["vandra_game_qesh"].get<std::string>());
    store["newClothes"] = "[102]";
    prefs["vandra_game_qesh"] = store.dump();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Play reads it.
    std::ofstream(run.dir() / "data" / "prefs.json", std::ios::trunc) << prefs.dump();
}

// Slots of the home figure that show a picture.
std::vector<std::string> FigurePictures(const GameRun& run) {
    std::vector<std::string> out;
    for (const auto& e : run.Elements("HomeCanvas/figure/goose"))
        for (const auto& s : e.value("slots", Json::array()))
            if (!s.value("picture", std::string()).empty()) out.push_back(s["picture"]);
    return out;
}

// Both variants pick the hat; without keep the script goes straight from the pick at 3.0 to the
// close at 6.0.
Json Script(bool keep) {
    Json s =
        Json::array({GameRun::Click(1.0, "HomeCanvas/btnCloth"),
                     GameRun::Click(2.0, kCloth + "/bg/slotsPanel/partCon/hat"),
                     GameRun::Click(3.0, kCloth + "/bg/listPanel/scroll/viewport/content/ClothPropItem1")});
    if (keep) s.push_back(GameRun::Click(4.0, kCloth + "/bg/listPanel/btnCloseList"));
    if (keep) s.push_back(GameRun::Click(5.0, kCloth + "/bg/stateCon/btnKeep"));
    s.push_back(GameRun::Click(6.0, kCloth + "/bg/btnClose"));
    return s;
}

TEST(ClothEndToEnd, AHatChosenAndKeptIsStoredCountedAndWornAtHome) {
    GameRun run("clothkeep");
    AtHome(run);
    ASSERT_EQ(run.Play(7.0, Script(true)), 0);
    EXPECT_FALSE(run.Shows(kCloth));
    // Arrays compare element by element, so the order of the ids counts too.
    EXPECT_EQ(Json::parse(run.Store().value("user_clothes", std::string("[]"))),
              Json({102, 201, 301, 401, 501, 601}));
    const Json tasks = Json::parse(run.Store().value("user_dayTaskData", std::string("{}")));
    EXPECT_EQ(tasks["taskPros"].value("9", 0), 1);
    const auto pictures = FigurePictures(run);
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "Assets/Res/clothes/102.png"), pictures.end());
    EXPECT_EQ(run.Store().value("newClothes", std::string()), "[]");
}

TEST(ClothEndToEnd, LeavingWithoutKeepingStoresNoOutfitButTheNewMarkClears) {
    GameRun run("clothleave");
    AtHome(run);
    ASSERT_EQ(run.Play(7.0, Script(false)), 0);
    EXPECT_FALSE(run.Shows(kCloth));
    // Checks for the key itself, since an empty stored outfit would also be a failure.
    EXPECT_FALSE(run.Store().contains("user_clothes"));
    EXPECT_EQ(run.Store().value("newClothes", std::string()), "[]");
    const auto pictures = FigurePictures(run);
    EXPECT_EQ(std::find(pictures.begin(), pictures.end(), "Assets/Res/clothes/102.png"), pictures.end());
}

}  // namespace
}  // namespace e2e
