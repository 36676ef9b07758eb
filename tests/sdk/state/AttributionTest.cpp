/*
 * Checks how the query a game is launched with becomes the attribution fields of KRLaunchOptions:
 * source type, advertiser, ad id, clue token and etag. The fixture puts a bridge with a settable
 * query behind GF::bridge, and For resets KRUtil, sets the platform prefix and query, and reads
 * the result. KRUtil keeps its options between calls, so a fresh query needs that reset first.
 */
#include <map>
#include <string>

#include "SdkServerFixture.h"

using namespace tavik;

namespace {

// A bridge whose launch query the test sets.
class QueryBridge : public BridgeAndroid {
  public:
    LaunchOptions GetLaunchOptionsSync() override { return options; }
    LaunchOptions options;
};

class Attribution : public SdkServerTest {
  protected:
    // The query bridge goes in after StartClient, so GF::bridge holds it whatever the start left
    // there.
    void SetUp() override {
        SdkServerTest::SetUp();
        StartClient();
        bridge = std::make_shared<QueryBridge>();
        GF::bridge = bridge;
    }
    KRLaunchOptions For(const std::string& pf, std::map<std::string, std::string> query) {
        // Without the reset, options kept from the row before could answer for this one.
        KRUtil::Reset();
        GF::pf = pf;
        bridge->options.query = std::move(query);
        bridge->options.scene = "1001";
        return KRUtil::GetLaunchOptionsSync();
    }
    std::shared_ptr<QueryBridge> bridge;
};

}  // namespace

TEST_F(Attribution, RowsByPrefixAndQuery) {
    struct Case {
        const char* pf;
        std::map<std::string, std::string> query;
        int dmp;
        std::string advertiser, adId, clue, etag;
    };
    // The prefix picks which keys are read, and the click key decides the type: on "wx" an
    // advertiser_id alone stays None, and adding clickid makes it Dy2Wx. In the first row
    // weixinadinfo "77.x" yields ad id "77", the part before the dot.
    const Case cases[] = {
        {"wx", {{"gdt_vid", "g1"}, {"weixinadinfo", "77.x"}}, DMPType::Gdt, "g1", "77", "", ""},
        {"wx", {{"gdt_vid", "g1"}, {"ad_id", "5"}, {"channel", "c"}}, DMPType::Gdt, "g1", "5", "", "c"},
        {"wx",
         {{"ksSiteAccountId", "k1"}, {"ksCampaignId", "kc"}, {"callback", "cb"}},
         DMPType::Ks2Wx,
         "k1",
         "kc",
         "cb",
         "kuaishou"},
        {"wx",
         {{"advertiser_id", "a"}, {"clickid", "ck"}, {"promotionid", "p"}},
         DMPType::Dy2Wx,
         "a",
         "p",
         "ck",
         ""},
        {"wx", {{"advertiser_id", "a"}}, DMPType::None, "a", "", "", ""},
        {"tt", {{"clickid", "ck"}, {"adid", "ad"}, {"projectid", "pj"}}, DMPType::Dy, "", "ad", "ck", ""},
        {"tt", {{"adid", "ad"}, {"projectid", "pj"}}, DMPType::None, "", "ad", "", ""},
        {"tt", {{"ad_id", "only-wx-reads-this"}, {"clickid", "ck"}}, DMPType::Dy, "", "", "ck", ""},
        {"ks", {{"ksSiteAccountId", "k"}, {"callback", "cb"}}, DMPType::Ks, "k", "", "cb", "kuaishou"},
        {"ks", {{"ksSiteAccountId", "k"}}, DMPType::None, "k", "", "", "kuaishou"},
        {"ali", {}, DMPType::None, "", "", "", "other"},
        {"ali", {{"etag", "e"}}, DMPType::None, "", "", "", "e"},
        {"qq", {{"clickid", "ck"}}, DMPType::None, "", "", "", ""},
        // An empty value goes on to the next key.
        {"wx", {{"adid", ""}, {"ad_id", "second"}, {"clickid", "c"}}, DMPType::Dy2Wx, "", "second", "c", ""},
    };
    for (const auto& c : cases) {
        const auto o = For(c.pf, c.query);
        const std::string label = std::string(c.pf) + " " + std::to_string(c.query.size());
        EXPECT_EQ(o.dmp, c.dmp) << label;
        EXPECT_EQ(o.advertiser_id, c.advertiser) << label;
        EXPECT_EQ(o.ad_id, c.adId) << label;
        EXPECT_EQ(o.clue_token, c.clue) << label;
        EXPECT_EQ(o.etag, c.etag) << label;
        EXPECT_EQ(o.scene, "1001") << label;
    }
}

TEST_F(Attribution, TestModeFillsAClickAndRebuildsWhileTheTokenIsEmpty) {
    TestData::TavikTest = true;
    auto o = For("tt", {});
    EXPECT_EQ(o.clue_token, "test");
    EXPECT_EQ(o.dmp, DMPType::Dy);
    TestData::TavikTest = false;
    // The second read calls KRUtil directly, because For would reset the kept options and hide
    // what is tested here.
    bridge->options.query = {{"clickid", "later"}};
    EXPECT_EQ(KRUtil::GetLaunchOptionsSync().clue_token, "test");  // kept for the run
}
