/*
 * Compares SHA-256, MD5 and HMAC-SHA256 results with fixed hex strings, including empty and
 * non-ASCII input. The expected strings are lowercase and compared exactly, so a change of letter
 * case would fail too.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"

using engine::Digest;

namespace {

TEST(Digest, Sha256KnownVectors) {
    EXPECT_EQ(Digest::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Digest::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The hash covers the bytes of the literal, so this file must stay encoded as UTF-8.
    EXPECT_EQ(Digest::Sha256Hex("鹅"), "416dc43358dd63ef3c1c1d56e57dfc287c409119eed0cedd28e4663825751a43");
}

TEST(Digest, Md5KnownVectors) {
    EXPECT_EQ(Digest::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Digest::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digest::Md5Hex("鹅"), "b301be8a79dd2bae512095ce244f2e0c");
}

TEST(Digest, HmacSha256KnownVectors) {
    struct Case {
        std::string key, message, hex;
    };
    // SHA-256 works on 64-byte blocks. HMAC first hashes a longer key, such as the one of 131
    // bytes, and pads a shorter one with zeros.
    const Case cases[] = {
        // RFC 4231 test cases 1, 2 and 6 (a key longer than the block).
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
        {"密钥", "package_id=1&time=2", "10087d77d2cb1a1015a9e727304d45dea35e274f35fb1cab7df656428c454139"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest::HmacSha256Hex(c.key, c.message), c.hex) << c.message;
        auto raw = Digest::HmacSha256(c.key, c.message);
        // The raw bytes, once turned into hex, must match the direct hex call.
        EXPECT_EQ(Digest::ToHex(raw.data(), raw.size()), c.hex);
    }
}

TEST(Digest, DataWithNulBytesIsHashedWhole) {
    // The explicit length of 3 keeps the NUL and the b; without it the string would end after the
    // a.
    EXPECT_NE(Digest::Sha256Hex(std::string("a\0b", 3)), Digest::Sha256Hex("a"));
}

}  // namespace
