/*
 * Fixes the strings that user-property reports and level events go by. ReportUtil passes ONCE and
 * SET as the set type of ReportUserInfo, and the text reaches the bridge and sinks unchanged.
 */
#pragma once

namespace tavik {

// Set types of a user-property report.
namespace UserInfoType {
// Sent with facts recorded at first launch and registration, such as gid and register_time.
inline constexpr const char* ONCE = "user_setOnce";
inline constexpr const char* ADD = "user_add";
// Sent with values that move on, such as level, max_level and login_count.
inline constexpr const char* SET = "user_set";
inline constexpr const char* UNSET = "user_unset";
inline constexpr const char* APPEND = "user_append";
inline constexpr const char* DEL = "user_del";
}  // namespace UserInfoType

// Event names of the level events.
namespace EventType {
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* LevelLose = "level_lose";
inline constexpr const char* LevelPass = "level_pass";
inline constexpr const char* LevelQuit = "level_quit";
inline constexpr const char* LevelReplay = "level_replay";
inline constexpr const char* LevelRevive = "level_revive";
inline constexpr const char* LevelProgress = "level_progress";
inline constexpr const char* LevelPropUse = "level_prop_use";
inline constexpr const char* Register = "register";
}  // namespace EventType

}  // namespace tavik
