/*
 * Produces the texts and small numbers that screens show: how a part is obtained, daily-task
 * descriptions, short number forms and the rank tier of a level. Task texts come from the fixed
 * table below, while tiers are read from the rank table. Unknown kinds give empty wording rather
 * than an error.
 */
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/foundation/config/ConfigManager.h"
#include "game/foundation/helper/GameHelper.h"

namespace game {
namespace {

struct TaskText {
    const char* name;
    const char* desc;
};

// Indexed by DayTaskType 1 to 9.
constexpr std::array<TaskText, 9> kTaskTexts{{
    {"通关", "今日通过X次关卡"},
    {"观看视频", "今日观看X个视频"},
    {"挪出鹅鹅", "挪出X只鹅鹅"},
    {"发帖", "游戏圈发表X个帖子"},
    {"点赞", "游戏圈点赞X个帖子"},
    {"在线", "今日累积在线X分钟"},
    {"动物关卡", "使用除大白鹅外的动物通过X次关卡"},
    {"拖尾关卡", "使用除水流外的拖尾通过X次关卡"},
    {"装扮", "更换X次装扮"},
}};

// Kind 1 maps to index 0 and kind 9 to index 8; anything outside gives null, which callers must
// check.
const TaskText* TextOf(DayTaskType kind) {
    const int k = static_cast<int>(kind);
    return k >= 1 && k <= static_cast<int>(kTaskTexts.size()) ? &kTaskTexts[static_cast<size_t>(k - 1)] : nullptr;
}

// Fixed-point text of v with 0, 1 or 2 decimals by its size.
std::string Short(float v) {
    // Keeps about three digits: 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives "123".
    const int decimals = v >= 100.f ? 0 : v >= 10.f ? 1 : 2;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}

}  // namespace

std::string GameHelper::GetPartAccessDesc(const std::vector<int32_t>& access) {
    if (access.empty()) return "";
    // Kinds 1 and 2 need their value; a list that lacks it says nothing rather than reading past its end.
    auto value = [&]() -> std::optional<int32_t> {
        if (access.size() < 2) return std::nullopt;
        // The text shows one less than the stored value, so access {1, 6} speaks of level 5.
        // Subtracting in 64 bits keeps the lowest int32 value from overflowing.
        return static_cast<int32_t>(static_cast<int64_t>(access[1]) - 1);
    };
    switch (access[0]) {
        case 1:
            if (auto v = value()) return engine::FormatText("通关{0}关获得", {std::to_string(*v)});
            return "";
        case 2:
            if (auto v = value()) return engine::FormatText("签到第{0}天获得", {std::to_string(*v)});
            return "";
        case 3: return "完成任务开随机宝箱";
        case 4: return "邀请好友奖励";
        case 5: return "收集装扮进度奖励";
        case 6: return "收集套装奖励";
        case 7: return "通关每日挑战";
        default: return "";
    }
}

std::string GameHelper::GetDayTaskDesc(DayTaskType kind, int32_t num, int32_t state) {
    // A state other than 1 or 2 takes the colour of an open task.
    const char* color = state == 1 ? "<color=#A25E0F>" : state == 2 ? "<color=#7B52AE>" : "<color=#156AA8>";
    const TaskText* text = TextOf(kind);
    std::string desc = std::string(color) + (text ? text->desc : "") + "</color>";
    const std::string number = "<color=#F55549>" + std::to_string(num) + "</color>";
    std::string out;
    // Each X becomes the number in its own colour tag, nested inside the state's colour. The
    // replacement covers the tags too, so a colour code or task text must not contain a capital X
    // meant to stay.
    for (char c : desc) {
        if (c == 'X')
            out += number;
        else
            out += c;
    }
    return out;
}

std::string GameHelper::GetDayTaskTypeName(DayTaskType kind) {
    const TaskText* text = TextOf(kind);
    return text ? text->name : "";
}

int32_t GameHelper::getDuan(int32_t level) {
    int32_t tier = 1;
    // The last row that the level reaches wins, in table order, whatever its threshold.
    for (const auto& [key, row] : ConfigManager::Ins().GetRankConfig())
        if (row->level <= level) tier = row->ID;
    return tier;
}

std::string GameHelper::FormatNumber(int32_t number) {
    // Millions are tested first. 999999 is not above the limit, so it becomes 999.999, rounds
    // without decimals and reads "1000K"; 1000000 reads "1.00M". Negative numbers fall under 1000
    // and are printed in full.
    if (number > 999999) return Short(static_cast<float>(number) / 1000000.f) + "M";
    if (number < 1000) return std::to_string(number);
    return Short(static_cast<float>(number) / 1000.f) + "K";
}

// The threshold itself counts as close, and a NaN on either side gives false.
bool GameHelper::IsApprox(float a, float b, float threshold) { return std::fabs(a - b) <= threshold; }

}  // namespace game
