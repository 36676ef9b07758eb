#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/crypto/Guid.h"

using engine::Guid;

namespace {

TEST(Guid, TextIsALowerCaseVersion4Guid) {
    const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    for (int i = 0; i < 200; ++i) {
        std::string g = Guid::NewText();
        ASSERT_EQ(g.size(), 36u);
        EXPECT_TRUE(std::regex_match(g, form)) << g;
    }
}

TEST(Guid, CompactFormHasNoHyphens) {
    const std::regex form("^[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}$");
    std::string g = Guid::NewCompact();
    EXPECT_EQ(g.size(), 32u);
    EXPECT_TRUE(std::regex_match(g, form)) << g;
}

TEST(Guid, EachCallGivesANewValue) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Guid::NewText());
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
