/*
 * Checks the MD5 helpers against fixed digests and the serialization wrapper against the order of
 * its two lists, with no fixture or shared state.
 */
#include <gtest/gtest.h>

#include "game/foundation/common/util/Md5.h"
#include "game/foundation/common/util/SerializationWrapper.h"

using game::Md5;

TEST(Md5, DigestsOfTheUtf8Bytes) {
    struct Case {
        const char* in;
        const char* hex;
    };
    const Case cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                          {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                          {"鹅", "b301be8a79dd2bae512095ce244f2e0c"}};
    for (const auto& c : cases) EXPECT_EQ(Md5::CalculateMD5(c.in), c.hex) << c.in;
    // The signature is the digest of the three parts joined with nothing between them.
    EXPECT_EQ(Md5::GenerateSignature("a", "b", "c"), Md5::CalculateMD5("abc"));
}

TEST(SerializationWrapper, KeepsTheMapOrderInTwoLists) {
    // Given as b, a so that insertion order would fail; value i belongs to key i.
    game::SerializationWrapper w({{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(w.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(w.values, (std::vector<std::string>{"1", "2"}));
}
