#include "sdk/net/KRUtil.h"

#include "sdk/bridge/GF.h"
#include "sdk/state/SdkStorage.h"
#include "sdk/state/TestData.h"

namespace tavik {

std::string KRUtil::GetValueFromKey(const std::map<std::string, std::string>& query, const std::string& key,
                                    const std::string& key2, const std::string& key3,
                                    const std::string& key4) {
    for (const std::string* k : {&key, &key2, &key3, &key4}) {
        if (k->empty()) break;
        auto it = query.find(*k);
        if (it != query.end() && !it->second.empty()) return it->second;
    }
    return {};
}

std::optional<std::string> KRUtil::GetValueOrNull(const std::map<std::string, std::string>& query,
                                                  const std::string& key) {
    auto v = GetValueFromKey(query, key);
    if (v.empty()) return std::nullopt;
    return v;
}

bool KRUtil::Support(const std::string& version) { return SdkStorage().SdkVersionSupports(version); }

KRLaunchOptions KRUtil::GetLaunchOptionsSync() {
    if (_launchOptions && !(TestData::TavikTest && _launchOptions->clue_token.empty()))
        return *_launchOptions;
    auto launch = SdkStorage().GetLaunchOptionsSync();
    auto& query = launch.query;
    if (TestData::TavikTest && !query.count("clickid"))
        for (const char* k : {"advertiser_id", "clickid", "callback", "channel", "projectid"})
            query[k] = "test";
    auto q = [&](const char* a, const char* b = "", const char* c = "") {
        return GetValueFromKey(query, a, b, c);
    };
    KRLaunchOptions o;
    o.etag = q("etag", "channel");
    const std::string& pf = GF::pf;
    auto ksRow = [&] {
        o.advertiser_id = q("ksSiteAccountId");
        o.ad_id = q("ksCampaignId");
        o.creative_id = q("ksCreativeId");
        o.clue_token = q("callback");
        o.group_id = q("ksUnitId");
        o.page_id = q("ksPageId");
        o.etag = "kuaishou";
    };
    auto clickRow = [&](bool wx) {
        o.advertiser_id = q("advertiser_id");
        o.request_id = q("request_id", "requestid");
        o.ad_id = wx ? q("adid", "ad_id", "promotionid") : q("adid", "promotionid");
        o.creative_id = q("creativeid");
        o.clue_token = q("clickid");
        o.group_id = q("projectid");
    };
    if (pf == "wx" && !q("gdt_vid").empty()) {
        o.advertiser_id = q("gdt_vid");
        o.request_id = q("request_id", "advertiser_id");
        o.ad_id = q("ad_id");
        if (o.ad_id.empty()) {
            const auto info = q("weixinadinfo");
            o.ad_id = info.substr(0, info.find('.'));
        }
        o.tag_id = q("tag_id");
        o.channel_id = q("channel_id");
        o.dmp = DMPType::Gdt;
    } else if (pf == "wx" && !q("ksSiteAccountId").empty()) {
        ksRow();
        o.dmp = DMPType::Ks2Wx;
    } else if (pf == "wx") {
        clickRow(true);
        o.dmp = o.clue_token.empty() ? DMPType::None : DMPType::Dy2Wx;
    } else if (pf == "tt") {
        clickRow(false);
        o.dmp = o.clue_token.empty() ? DMPType::None : DMPType::Dy;
    } else if (pf == "ks") {
        ksRow();
        o.dmp = o.clue_token.empty() ? DMPType::None : DMPType::Ks;
    }
    if (pf == "ali" && o.etag.empty()) o.etag = "other";
    o.scene = launch.scene;
    _launchOptions = o;
    return o;
}

}  // namespace tavik
