#include "sdk/core/Logger.h"
#include "sdk/core/SafeJson.h"
#include "sdk/net/KRHttp.h"
#include "sdk/net/ReplyFields.h"

namespace tavik {
namespace {

// A row's "num": a whole number in 32 bits, or the read fails.
int32_t Num(const engine::Json& row) {
    auto n = SafeJson::Int32(row, "num");
    if (!n) throw SafeJson::TypeError("num", "integer");
    return *n;
}

const engine::Json* List(const engine::Json& reply) { return SafeJson::Array(reply, "list"); }

}  // namespace

engine::Json KRHttp::TimeType2String(TimeType t) {
    switch (t) {
        case TimeType::Day:
            return "day";
        case TimeType::Week:
            return "week";
        case TimeType::Month:
            return "month";
        default:
            return nullptr;
    }
}

std::vector<PersonRankData> KRHttp::ReadPersonRank(const std::string& dataText, int limit) {
    const auto reply = SafeJson::ParseObject(dataText, "data");
    std::vector<PersonRankData> rows;
    const auto* list = List(reply);
    if (!list) return rows;
    for (const auto& e : *list) {
        if (limit >= 0 && rows.size() >= static_cast<size_t>(limit)) break;
        if (!e.is_object()) throw SafeJson::TypeError("list", "objects");
        PersonRankData r;
        r.uid = SafeJson::Text(e, "uid").value_or("");
        r.num = Num(e);
        r.nickname = ReplyFields::Nickname(SafeJson::Text(e, "nickname").value_or(""));
        r.avatar = ReplyFields::Avatar(SafeJson::Text(e, "avatar").value_or(""));
        r.rankData = SafeJson::Text(e, "rank_data").value_or("");
        rows.push_back(std::move(r));
    }
    return rows;
}

void KRHttp::GetPersonRankData(const GetPersonRankDataParam& param,
                               std::function<void(const std::vector<PersonRankData>&)> ok, OnFail fail) {
    engine::Json req{{"type", param.type},
                     {"limit", param.limit},
                     {"period_type", TimeType2String(param.timeType)},
                     {"prev_period_num", param.round}};
    const int limit = param.limit;
    Req(
        Routers::UserRank, req, engine::Json::object(),
        [ok, limit](const std::string& text) { ok(ReadPersonRank(text, limit)); }, fail);
}

void KRHttp::SetPersonRankData(const SetPersonRankDataParam& param, Done done) {
    engine::Json req{{"type", param.type},
                     {"value_type", 2},
                     {"num", param.num},
                     {"limit", param.limit},
                     {"period_type", TimeType2String(param.timeType)},
                     {"rank_data", param.rankData}};
    Req(
        Routers::UserRankChange, req, engine::Json::object(),
        [done](const std::string&) {
            if (done) done();
        },
        [done](const ErrorInfo&) {
            if (done) done();
        });
}

void KRHttp::GetProvinceData(std::function<void(const ProvinceData&)> ok, OnFail fail) {
    Req(
        Routers::UserProvince, engine::Json::object(), engine::Json::object(),
        [ok](const std::string& text) {
            const auto reply = SafeJson::ParseObject(text, "data");
            ok(ProvinceData{SafeJson::Text(reply, "province").value_or(""),
                            SafeJson::Text(reply, "province_code").value_or("")});
        },
        fail);
}

void KRHttp::GetProvinceRankData(const GetProvinceRankDataParam& param,
                                 std::function<void(const std::vector<ProvinceRankData>&)> ok, OnFail fail) {
    engine::Json req{
        {"type", param.type}, {"round", param.round}, {"period_type", TimeType2String(param.timeType)}};
    Req(
        Routers::UserProvinceRank, req, engine::Json::object(),
        [ok](const std::string& text) {
            const auto reply = SafeJson::ParseObject(text, "data");
            std::vector<ProvinceRankData> rows;
            if (const auto* list = List(reply))
                for (const auto& e : *list) {
                    if (!e.is_object()) throw SafeJson::TypeError("list", "objects");
                    rows.push_back(ProvinceRankData{Num(e), SafeJson::Text(e, "province").value_or(""),
                                                    SafeJson::Text(e, "province_code").value_or("")});
                }
            ok(rows);
        },
        fail);
}

void KRHttp::SetProvinceRankData(const SetProvinceRankDataParam& param, Done done) {
    engine::Json req{
        {"type", param.type}, {"period_type", TimeType2String(param.timeType)}, {"num", param.num}};
    auto end = [done] {
        if (done) done();
    };
    Req(
        Routers::UserProvinceRankChange, req, engine::Json::object(), [end](const std::string&) { end(); },
        [end](const ErrorInfo&) { end(); });
}

void KRHttp::SetUserInfo(const SetUserInfoParam& userInfo) {
    engine::Json req{
        {"data",
         {{"avatar", userInfo.avatar}, {"nickname", userInfo.nickname}, {"gender", userInfo.gender}}}};
    Req(Routers::UserInfoUpdate, req, engine::Json::object(), nullptr, nullptr);
}

void KRHttp::SetFeedGameData(const SetFeedGameDataParam& param, Done done) {
    const int64_t ts = param.timestamp;
    const int64_t seconds = ts / 1000 + (ts % 1000 > 0 ? 1 : 0);  // rounded up to a whole second
    engine::Json record{{"scene", param.scene},
                        {"content_ids", param.contentIds},
                        {"extra", param.extra},
                        {"timestamp", seconds}};
    engine::Json req{{"data", {{"zw." + std::to_string(param.scene), record}}}};
    auto end = [done] {
        if (done) done();
    };
    Req(
        Routers::UserDataUpdateNew, req, engine::Json::object(), [end](const std::string&) { end(); },
        [end](const ErrorInfo&) { end(); });
}

}  // namespace tavik
