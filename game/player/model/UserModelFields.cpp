/*
 * Connects stored keys with members of UserModel and loads stored values into them. Bind builds a
 * loader for one member, All keeps the table of these bindings, and Find returns the entry for a
 * key regardless of case. LastPart cuts a longer store key down to its final part. A loader
 * converts the value to the member's type through ConvertValue, and on failure logs the reason and
 * resets the member.
 */
#include "game/player/model/UserModelFields.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Log.h"
#include "game/foundation/common/storage/StoreJson.h"
#include "game/player/model/UserModel.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is required: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for bytes outside ASCII.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Decides two things that belong together: how ConvertValue reads a value and what Bind puts in
// the member when that fails.
template <class T>
constexpr bool IsBasic = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A JSON value as T with the reason when it does not fit.
template <class T>
std::optional<T> FromJsonValue(const engine::Json& j, const std::string& typeName, std::string& error) {
    // Two optionals are nested here: the outer one tells whether the conversion worked, the inner
    // one is the member's value. JSON null therefore succeeds with an empty member, while a misfit
    // returns an empty outer optional and leaves the reason in error.
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) return T{};
        auto inner = FromJsonValue<typename T::value_type>(j, typeName, error);
        if (!inner) return std::nullopt;
        return T{std::move(*inner)};
    } else if constexpr (StoreList<T> || StoreMap<T>) {
        auto v = StoreJson::FromJson<T>(j);
        if (!v) error = "JSON value does not fit " + typeName;
        return v;
    } else {
        // The JSON library reports a mismatch by throwing; it is turned into an empty result here
        // so that the loader can reset the member.
        try {
            return j.get<T>();
        } catch (const std::exception& e) {
            error = e.what();
            return std::nullopt;
        }
    }
}

// Basic targets take the ordinary conversions; everything else is read from the value's JSON text.
template <class T>
std::optional<T> ConvertValue(const StoredValue& value, const std::string& typeName, std::string& error) {
    if constexpr (IsBasic<T>) {
        auto v = value.To<T>();
        if (!v) error = "value does not convert to " + typeName;
        return v;
    } else {
        // A stored text is taken as JSON itself, and other values are written out as JSON first,
        // so both take the same path through the parser. The text "[1,2]" is parsed as a list of
        // two numbers, not as a string.
        const std::string text = value.Text() ? *value.Text() : value.ToJsonText();
        auto j = StoreJson::Parse(text, &error);
        if (!j) {
            // A reason given by Parse is kept; this is only the fallback.
            if (error.empty()) error = "not JSON text";
            return std::nullopt;
        }
        return FromJsonValue<T>(*j, typeName, error);
    }
}

std::string TextForm(const StoredValue& value) {
    if (const std::string* text = value.Text()) return *text;
    return value.ToJsonText();
}

}  // namespace

template <class T>
UserModelFields::Field UserModelFields::Bind(std::string key, std::string typeName, T UserModel::*member) {
    // Numbers, flags and texts are cleared by a failed conversion; lists, maps and records go back to their
    // defaults, since the rest of the game expects them present.
    T cleared{};
    // A whole UserModel is built just to read the member's default. This happens once per bound
    // field while the table is built, not on each load.
    if constexpr (!IsBasic<T>) cleared = UserModel().*member;
    // The captures are copies because the loader outlives this call. A member pointer is tied to
    // no object, so one table serves any UserModel passed in.
    auto load = [member, typeName, cleared](UserModel& m, const StoredValue& value) {
        std::string error;
        auto converted = ConvertValue<T>(value, typeName, error);
        if (converted) {
            m.*member = std::move(*converted);
            return;
        }
        engine::Log::Error(engine::FormatText("类型转换失败: {0} -> {1}, 错误: {2}", {TextForm(value), typeName, error}));
        m.*member = cleared;
    };
    return {std::move(key), std::move(typeName), std::move(load)};
}

// The table is built on the first call and lives until the program ends, so the pointers Find
// returns stay valid. The conversion follows the type of the member pointer; the type name beside
// it serves the error texts.
const std::vector<UserModelFields::Field>& UserModelFields::All() {
    static const std::vector<Field> fields = {
        Bind("isNew", "Boolean", &UserModel::_isNew),
        Bind("loginTime", "Int64", &UserModel::_loginTime),
        Bind("onlineTime", "Single", &UserModel::_onlineTime),
        Bind("isOnLine", "Boolean", &UserModel::_isOnLine),
        Bind("deadType", "Int32", &UserModel::_deadType),
        Bind("coin", "Int32", &UserModel::_coin),
        Bind("level", "Int32", &UserModel::_level),
        Bind("awardLevel", "Int32", &UserModel::_awardLevel),
        Bind("rank", "Int32", &UserModel::_rank),
        Bind("eatGuideLevel", "Int32", &UserModel::_eatGuideLevel),
        Bind("movableUnlocks", "List<Int32>", &UserModel::_movableUnlocks),
        Bind("addMiniProgramAward", "Int32", &UserModel::_addMiniProgramAward),
        Bind("gameClubAward", "Int32", &UserModel::_gameClubAward),
        Bind("isGameClubFirst", "Int32", &UserModel::_isGameClubFirst),
        Bind("inviteAwardRecord", "List<Int32>", &UserModel::_inviteAwardRecord),
        Bind("giftPacksFirst", "Int32", &UserModel::_giftPacksFirst),
        Bind("challengeData", "DailyChallengeVo", &UserModel::_challengeData),
        Bind("challengeDayData", "DailyChallengeDayVo", &UserModel::_challengeDayData),
        Bind("challengeCoin", "Int32", &UserModel::_challengeCoin),
        Bind("challengeShopRecord", "Dictionary<Int32,Int32>", &UserModel::_challengeShopRecord),
        Bind("signData", "SignDataType", &UserModel::_signData),
        Bind("clothes", "Int32[6]", &UserModel::_clothes),
        Bind("item", "Dictionary<Int32,Int32>", &UserModel::_item),
        Bind("levelBgID", "Int32", &UserModel::_levelBgID),
        Bind("useAnimal", "List<Int32>", &UserModel::_useAnimal),
        Bind("useTrailing", "List<Int32>", &UserModel::_useTrailing),
        Bind("handShadow", "Int32", &UserModel::_handShadow),
        Bind("dayTaskData", "DayTaskDataType", &UserModel::_dayTaskData),
        Bind("careerData", "CareerDataType", &UserModel::_careerData),
        Bind("clothCollectData", "ClothCollectType", &UserModel::_clothCollectData),
    };
    return fields;
}

// Keys are lowered both in the index and in the query, so "Coin" and "coin" reach the same entry.
// If two keys differed only in case, emplace would keep the first. An unknown key gives nullptr.
const UserModelFields::Field* UserModelFields::Find(std::string_view key) {
    static const std::unordered_map<std::string, size_t> byKey = [] {
        std::unordered_map<std::string, size_t> m;
        const auto& fields = All();
        for (size_t i = 0; i < fields.size(); ++i) m.emplace(Lower(fields[i].key), i);
        return m;
    }();
    auto it = byKey.find(Lower(key));
    return it == byKey.end() ? nullptr : &All()[it->second];
}

// "a_b_coin" gives "coin", a key without an underscore comes back whole, and one ending in an
// underscore gives an empty view. A field key containing an underscore would be cut short here.
// The result points into the caller's text and must not outlive it.
std::string_view UserModelFields::LastPart(std::string_view storeKey) {
    const size_t pos = storeKey.rfind('_');
    return pos == std::string_view::npos ? storeKey : storeKey.substr(pos + 1);
}

}  // namespace game
