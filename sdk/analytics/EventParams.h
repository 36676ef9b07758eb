/*
 * Defines the plain parameter records of the analytics events, covering levels, start-up,
 * accounts, ads and purchases. Level records build on one another by inheritance, each layer
 * adding fields. An optional field tells "not given" apart from zero or false, while a plain field
 * falls back to its default.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace tavik {

// A property map: a JSON object, kept in insertion order. A null value stands for "no map".
using PropertyMap = engine::Json;

struct BaseEventParam {
    // Null by default, which differs from an empty object: that is a map without entries.
    PropertyMap extra;  // null: none given
};

struct BaseLevelEventParam : BaseEventParam {
    std::optional<int32_t> level;
    std::optional<std::string> mode;
};

// Does not extend BaseLevelEventParam, because level here is a plain number: left unset it reads
// as 0, not as absent.
struct LevelStartEventParam : BaseEventParam {
    int32_t level = 0;
    std::optional<std::string> mode;
};

struct LevelEventParam : BaseLevelEventParam {
    std::optional<int32_t> progress;
    std::optional<int32_t> reviveCount;
    std::optional<bool> revive;
};

struct LevelEndEventParam : LevelEventParam {
    std::optional<int32_t> useTime;  // seconds
};

// This type and the next two add no fields; they differ only in type, which keeps the events
// apart.
struct LevelLoseEventParam : LevelEndEventParam {};
struct LevelPassEventParam : LevelEndEventParam {};
struct LevelReviveEventParam : LevelEndEventParam {};

struct LevelQuitEventParam : LevelEndEventParam {
    std::string quitType;
};

struct LevelReplayEventParam : LevelEndEventParam {
    std::string replayType;
};

// Built on the base level record, not on LevelEventParam, so progress is a plain value here and
// there are no revive fields.
struct LevelProgressEventParam : BaseLevelEventParam {
    std::optional<int32_t> useTime;
    int32_t progress = 0;
};

struct LevelPropUseEventParam : LevelEventParam {
    std::string prop;
};

struct LevelOperateEventParam : LevelEventParam {
    std::string operate;
};

struct SdkInitEventParam {
    bool first = false;
    std::string scene;
};

struct TimeEventParam {
    int32_t duration = 0;
};

struct LoadCompleteEventParam : TimeEventParam {
    bool first = false;
};

struct RegisterEventParam {
    bool onlyFirst = false;
};

// Adds account and version details to the public record. It can be passed where a
// RegisterEventParam is expected, but a copy made as that type loses the added fields.
struct InnerRegisterEventParam : RegisterEventParam {
    int32_t abTest = 0;
    std::string cfgVersion;
    std::string channel;
    std::string gameVersion;
    std::string openId;
    int64_t regTime = 0;
    std::string uuid;
};

struct LoginEventParam {
    int64_t regTime = 0;
    int32_t day = 0;
};

struct InnerLoginEventParam : LoginEventParam {
    int32_t abTest = 0;
    std::string cfgVersion;
    std::string channel;
    int32_t count = 0;
    std::string gameVersion;
    int64_t loginTime = 0;
    std::string openId;
    std::string platform;
    std::string uuid;
};

struct GuideEventParam {
    int32_t id = 0;
    bool startOrEnd = false;
    PropertyMap extra;
};

struct AdEventParam {
    std::string scene;
    int32_t position = 0;
    std::string placement;
    std::string positionTag;
    double revenue = 0;
    PropertyMap extra;
};

// Extends the ad record, so a failure carries the same scene, position and placement details as
// other ad events.
struct AdErrorEventParam : AdEventParam {
    int32_t errCode = 0;
    std::string errMsg;
};

// One record serves success and failure alike: the error fields sit beside the order and stay at 0
// and empty unless set.
struct PurchaseEventParam {
    std::string orderId;
    std::string orderType;
    double price = 0;
    std::string currency;
    std::string productId;
    std::string token;
    bool first = false;
    int32_t errCode = 0;
    std::string errMsg;
    PropertyMap extra;
};

// Has the same five fields as AdInfo, plus the id of the ad unit.
struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnitId;
    std::string placement;
};

}  // namespace tavik
