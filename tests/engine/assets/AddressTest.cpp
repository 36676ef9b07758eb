/*
 * Checks how an asset address becomes a file under a root: which extensions a kind may be found
 * with, which addresses are refused, and what name an address gives. The resolving tests create
 * real files in or beside the fixture's temporary root and look at the path that comes back.
 * Nothing is loaded, so the contents of the files do not matter.
 */
#include <gtest/gtest.h>

#include "AssetTestFixture.h"
#include "engine/assets/AssetAddress.h"

namespace {

using engine::AssetAddress;
using engine::AssetKind;

struct ResolveCase {
    const char* address;
    AssetKind kind;
    // Created under the root before the address is resolved, and cleared away before the next
    // case.
    std::vector<const char*> files;
    const char* expected;  // relative to the root; nullptr = nothing found
};

class AddressTest : public AssetTest {};

TEST_F(AddressTest, ResolvesByKindExtensions) {
    // The ".mp3" rows show the order: a file with the address's own extension wins, and another
    // sound extension answers when that file is absent.
    const std::vector<ResolveCase> cases = {
        {"Assets/Res/animal/2001.png", AssetKind::Picture, {"Assets/Res/animal/2001.png"}, "Assets/Res/animal/2001.png"},
        {"Assets/Res/animal/2001", AssetKind::Picture, {"Assets/Res/animal/2001.png"}, "Assets/Res/animal/2001.png"},
        {"Assets/uiPrefab/SetDialog", AssetKind::Template, {"Assets/uiPrefab/SetDialog.json"},
         "Assets/uiPrefab/SetDialog.json"},
        {"Assets/Sounds/bjm.mp3", AssetKind::Sound, {"Assets/Sounds/bjm.wav"}, "Assets/Sounds/bjm.wav"},
        {"Assets/Sounds/bjm.mp3", AssetKind::Sound, {"Assets/Sounds/bjm.ogg"}, "Assets/Sounds/bjm.ogg"},
        {"Assets/Sounds/bjm.mp3", AssetKind::Sound, {"Assets/Sounds/bjm.mp3", "Assets/Sounds/bjm.wav"},
         "Assets/Sounds/bjm.mp3"},
        {"Assets/Scene/Home", AssetKind::Scene, {"Assets/Scene/Home.json"}, "Assets/Scene/Home.json"},
        {"Assets/Scene/Home.scene", AssetKind::Scene, {"Assets/Scene/Home.json"}, "Assets/Scene/Home.json"},
        {"Assets/Config/names", AssetKind::Text, {"Assets/Config/names.txt"}, "Assets/Config/names.txt"},
        // A folder of the same name is not the asset.
        {"Assets/3dModel/animal_1", AssetKind::Template, {"Assets/3dModel/animal_1/x", "Assets/3dModel/animal_1.json"},
         "Assets/3dModel/animal_1.json"},
        // A picture address never answers a JSON file.
        {"Assets/Res/head/1000", AssetKind::Picture, {"Assets/Res/head/1000.json"}, nullptr},
    };
    for (const auto& c : cases) {
        // Rows share addresses, so a file left by one row, such as bjm.wav, could answer for the
        // next.
        std::filesystem::remove_all(root_ / "Assets");
        for (const char* f : c.files) Write(f, "x");
        auto found = AssetAddress::Resolve(root_, c.address, c.kind);
        SCOPED_TRACE(c.address);
        if (!c.expected) {
            EXPECT_FALSE(found.has_value());
        } else {
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, root_ / c.expected);
        }
    }
}

TEST_F(AddressTest, AddressesNeverLeaveTheRoot) {
    // A file next to the root, reachable only by climbing out of it.
    std::filesystem::path outside = root_.parent_path() / (root_.filename().string() + "-outside.json");
    std::ofstream(outside) << "{}";
    const std::string escape = "../" + outside.filename().string();
    for (const std::string& address :
         {escape, "Assets/../../" + outside.filename().string(), outside.string(), std::string(""),
          std::string("Assets\\x"), std::string("a/..")}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(AssetAddress::IsValid(address));
        EXPECT_FALSE(AssetAddress::Resolve(root_, address, AssetKind::Text).has_value());
    }
    // It lies beside root_, so the fixture's TearDown would not delete it.
    std::filesystem::remove(outside);
    // Two dots are refused as a whole path segment; inside a name they are ordinary characters.
    EXPECT_TRUE(AssetAddress::IsValid("Assets/a..b/c.json"));
}

TEST(AddressName, IsTheLastSegmentWithoutExtension) {
    EXPECT_EQ(AssetAddress::NameOf("Assets/Scene/Home.json"), "Home");
    EXPECT_EQ(AssetAddress::NameOf("Assets/uiPrefab/SetDialog"), "SetDialog");
    EXPECT_EQ(AssetAddress::NameOf("Home"), "Home");
    // A leading dot belongs to the name and does not start an extension.
    EXPECT_EQ(AssetAddress::NameOf("Assets/Sounds/.hidden"), ".hidden");
}

}  // namespace
