/*
 * Checks the signing and the settings behind an upload request. The HMAC function is held against
 * known vectors first, then serves as the reference for the request's signature and headers. The
 * last test covers which settings switch uploading on and how the endpoint and time-out are
 * derived from them.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/upload/CryptoUtil.h"
#include "sdk/upload/KrtaRequest.h"

using tavik::CryptoUtil;
using tavik::KrtaRequest;

namespace {
// Turns two hex digits at a time into one byte, so "0102" gives the bytes 1 and 2. An odd last
// digit is dropped.
std::string Unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}
}  // namespace

// The published HMAC-SHA256 test vectors (the truncated-output case left out).
TEST(CryptoUtil, MatchesTheRfc4231Vectors) {
    struct Case {
        std::string key, data, mac;
    } cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {Unhex("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::string(50, '\xcd'),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs "
         "to "
         "be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    // The function takes the data first and the key second, the reverse of the order in the table.
    // The 131-byte keys are longer than SHA-256's 64-byte block and so take the path that hashes
    // the key first.
    for (const auto& c : cases) EXPECT_EQ(CryptoUtil::GenHmacSha256(c.data, c.key), c.mac) << c.data;
    // Text outside ASCII must work as both data and key; the 32-byte result is 64 hex digits.
    EXPECT_EQ(CryptoUtil::GenHmacSha256("鹅", "键").size(), 64u);
}

TEST(KrtaRequest, SignsAliasTimeAndNonceInCodeUnitOrder) {
    struct Case {
        std::string alias, nonce, message;
    } cases[] = {
        // digits sort before lower-case letters
        {"vandra", "0f3a-x", "0f3a-x\n1767000000000\nvandra"},
        {"vandra", "9a", "1767000000000\n9a\nvandra"},
        // upper case sorts before lower case, and before nothing of the digits
        {"Vandra", "abc", "1767000000000\nVandra\nabc"},
        {"_game", "abc", "1767000000000\n_game\nabc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KrtaRequest::SignedMessage(c.alias, 1767000000000, c.nonce), c.message)
            << c.alias << c.nonce;
        // Ties the signature to the message checked above: it is the HMAC of exactly that text
        // under the app key.
        EXPECT_EQ(KrtaRequest::Sign(c.alias, 1767000000000, c.nonce, "k"),
                  CryptoUtil::GenHmacSha256(c.message, "k"));
    }
}

TEST(KrtaRequest, CarriesTheBodyAndTheFiveHeadersInOrder) {
    tavik::KrtaSettings s;
    s.endpoint = "https://collector.test/v1/dc_api";
    s.projectAlias = "vandra";
    s.appKey = "secret";
    auto r = KrtaRequest::Build(s, R"({"a":1})", 42, "n-1");
    EXPECT_EQ(r.url, s.endpoint);
    EXPECT_EQ(r.body, R"({"a":1})");
    // The size is asserted because the loop and the lines below index the headers directly.
    ASSERT_EQ(r.headers.size(), 5u);
    const char* names[] = {"Content-Type", "X-Project-Alias", "X-Timestamp", "X-Nonce", "X-Sign"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.headers[i].first, names[i]);
    EXPECT_EQ(r.headers[2].second, "42");
    // Sorted, the parts are 42, n-1 and vandra, and the app key is the HMAC key.
    EXPECT_EQ(r.headers[4].second, CryptoUtil::GenHmacSha256("42\nn-1\nvandra", "secret"));
    // The app key may enter the signature but must not appear in any header value.
    for (const auto& [k, v] : r.headers) EXPECT_EQ(v.find("secret"), std::string::npos) << k;
}

TEST(KrtaSettings, NeedsAllThreeKeysAndASafeAddress) {
    struct Case {
        const char* json;
        // Plain http is accepted for the loopback hosts alone. The row with 127.0.0.1.example.org
        // guards against matching by prefix: it starts like the loopback address but names another
        // host.
        bool on;
    } cases[] = {
        {R"({"analyticsUrl":"https://c.test","krTaAppId":"a","krTaAppKey":"k"})", true},
        {R"({"analyticsUrl":"http://127.0.0.1:8080/","krTaAppId":"a","krTaAppKey":"k"})", true},
        {R"({"analyticsUrl":"http://localhost:1","krTaAppId":"a","krTaAppKey":"k"})", true},
        {R"({"analyticsUrl":"http://example.org","krTaAppId":"a","krTaAppKey":"k"})", false},
        {R"({"analyticsUrl":"http://127.0.0.1.example.org","krTaAppId":"a","krTaAppKey":"k"})", false},
        {R"({"analyticsUrl":"https://c.test","krTaAppId":"a"})", false},
        {R"({"analyticsUrl":"https://c.test","krTaAppKey":"k"})", false},
        {R"({"gid":"g"})", false},
    };
    for (const auto& c : cases) {
        auto s = tavik::KrtaSettings::FromSdkSettings(engine::Json::parse(c.json), "/tmp");
        EXPECT_EQ(s.has_value(), c.on) << c.json;
    }
    auto s = tavik::KrtaSettings::FromSdkSettings(
        engine::Json::parse(
            R"({"analyticsUrl":"http://127.0.0.1:8080/","krTaAppId":"a","krTaAppKey":"k","requestTimeoutMs":300})"),
        "/tmp");
    ASSERT_TRUE(s);
    // The trailing slash of the base address is not doubled when the path is added, and 300 ms
    // becomes 0.3 seconds.
    EXPECT_EQ(s->endpoint, "http://127.0.0.1:8080/v1/dc_api");
    EXPECT_DOUBLE_EQ(s->timeoutSeconds, 0.3);
}
