#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/WallClock.h"

namespace game {

// Stateless helpers: weighted draws, calendar arithmetic on unix seconds (UTC days unless said
// otherwise), countdown texts. The clock is engine::WallClock::Get(), the random source engine::Random.
class Tools {
public:
    // Index drawn with odds by weight; a weight of 0 is never drawn. -1 with a warning for an empty list
    // ("权重列表为空或无效"), a negative weight ("权重值不能为负数") or a sum of 0 ("总权重为0或负数").
    static int GetWeightedRandomIndex(const std::vector<int>& weights);
    static int GetWeightedRandomIndex(const std::vector<float>& weights);

    // `count` distinct numbers of [min, max], in draw order. Asking for more than the range holds gives
    // the whole range (with a warning).
    static std::vector<int> GetRandomNumbersList(int count, int min, int max);

    // Screen conversions. The camera and canvas steps are handed in until the interface module
    // provides the main camera and the "Canvas" canvas.
    // Main camera: world point to screen point (pixels, z = depth).
    using WorldToScreenFn = std::function<glm::vec3(const glm::vec3&)>;
    // Canvas camera: screen point cast onto the canvas rectangle's plane; nullopt when it misses.
    using ScreenToCanvasPlaneFn = std::function<std::optional<glm::vec3>(const glm::vec2&)>;
    // Screen point to a point in a rectangle's local coordinates; nullopt when that fails.
    using ScreenToRectLocalFn = std::function<std::optional<glm::vec2>(const glm::vec2&)>;
    // x and y of the canvas-plane point under the world point; (0, 0) when the cast misses.
    static glm::vec2 ConvertWorldToCanvasPosition(const glm::vec3& wdPos, const WorldToScreenFn& mainCamera,
                                                  const ScreenToCanvasPlaneFn& canvasPlane);
    // The world point in the parent rectangle's local coordinates; (0, 0) when that fails.
    static glm::vec2 ConvertWorldToUILocalPosition(const ScreenToRectLocalFn& parent, const glm::vec3& wdPos,
                                                   const WorldToScreenFn& mainCamera);

    static bool isDeviceLow() { return false; }
    // True when the clip player (given by its clip-state names; nullptr for none) has a clip of that name.
    static bool HasAnimation(const std::string& animName, const std::vector<std::string>* clipStateNames);

    // "yyyy/MM/dd", "yyyy/M/dd", "yyyy-M-d" or "yyyy-MM-dd" (blanks around allowed) as 00:00 of that date
    // in the local zone, in unix seconds; -1 for any other text.
    static int64_t ConvertDateToUnixSeconds(const std::string& dateStr);
    // 00:00 UTC of the next Monday (a week ahead on a Monday).
    static int64_t GetNextWeekMondayTimestamp();
    // 00:00 UTC of the first day of the next month.
    static int64_t GetNextMonthFirstDayTimestamp();
    // "1天1时1分": days when at least one, hours when at least one, minutes always; "0分钟" for s <= 0.
    static std::string FormatCountdown(int64_t remainingSeconds);
    // Sharing calls no platform: draws a picture and returns, as after a finished share.
    static void ShareRandomImageUrl(const std::string& query);

    // UTC calendar day of a unix time (days since 1970-01-01, rounded down).
    static int64_t UtcDays(int64_t unixSeconds);
    // "yyyy-MM-dd" of the UTC date.
    static std::string UtcDateText(int64_t unixSeconds);
    // Unix seconds of 00:00 local time on a date, in the clock's zone.
    static int64_t LocalMidnightToUnixSeconds(const engine::CivilDate& date);
    static bool IsValidDate(int year, int month, int day);
};

}  // namespace game
