#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"

namespace game {

// Shared helpers: UTC day rules, random picks and order, the kept video action and the toast shortcut.
class ConstantFun {
  public:
    // The pending video action; none when nothing waits.
    static inline std::function<void()> _adAction;
    // The video answer: runs the pending action on success, shows "广告未播放完成" on failure, and
    // clears the pending action either way.
    static std::function<void(bool)> _videoAction;
    // The toast view's object, written by the toast when it shows.
    static inline engine::Ref<engine::GameObject> _tip;

    // Same UTC calendar date ("yyyy-MM-dd"); logs both dates.
    static bool isSameDay(int64_t cur, int64_t pre);
    // UTC date of cur minus UTC date of pre, in days (times of day do not count).
    static int GetDaysDifference(int64_t cur, int64_t pre);
    // cur is before the local date and time of dateStr ("yyyy-MM-dd", "yyyy/MM/dd", optionally followed
    // by " HH:mm" or " HH:mm:ss"). A text that does not parse is logged as an error and answers false.
    static bool IsBeforeDate(int64_t cur, const std::string& dateStr);
    // Height of the interface canvas's rectangle minus 1334; 0 when there is none. The view module
    // passes its canvas height.
    static float GetCanvasOffHeight(std::optional<float> canvasRectHeight);
    // Integer in [min, max); min when the range is empty.
    static int GetRandom(int min, int max);
    // Weighted index, walking from the last weight down; an empty array gives 0, all-zero weights the
    // last index. No checks.
    static int RandomWeight(const std::vector<int>& weightArr);
    // The same walk for a given draw in [0, 1].
    static int RandomWeight(const std::vector<int>& weightArr, double unit);

    // One element with even odds; none (and a warning) for an empty input.
    template <class C>
    static auto RandomArray(const C& items) -> std::optional<std::decay_t<decltype(*std::begin(items))>> {
        const auto n = static_cast<int>(std::size(items));
        if (n == 0) {
            engine::Log::Warning("RandomArray: 列表为空");
            return std::nullopt;
        }
        return *std::next(std::begin(items), GetRandom(0, n));
    }
    // A random order of the elements, in place; every order can come out.
    template <class C>
    static void ListRandomSort(C& list) {
        std::shuffle(std::begin(list), std::end(list), engine::Random::engine());
    }

    // Destroys every child at once.
    static void RemoveAllChild(engine::Transform* tf);
    // Keeps the action as the pending video action; plays nothing.
    static void PlayVideo(int id, std::function<void()> action);
    // Screen height / width x 0.5622189 (750 / 1334).
    static float getWindowScaling();
    // A toast through the installed handler (the view manager's ShowMsg); logged when none is installed.
    static void ShowTip(const std::string& str);
    static inline std::function<void(const std::string&)> tipHandler;
};

}  // namespace game
