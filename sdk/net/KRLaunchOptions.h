#pragma once
#include <cstdint>
#include <string>

namespace tavik {

// Attribution kinds.
struct DMPType {
    static constexpr int32_t None = 0;
    static constexpr int32_t Gdt = 1;
    static constexpr int32_t Dy = 2;
    static constexpr int32_t Ks = 3;
    static constexpr int32_t Dy2Wx = 101;
    static constexpr int32_t Ks2Wx = 102;
};

// Which ad brought the player.
struct KRLaunchOptions {
    std::string ad_id;
    std::string advertiser_id;
    std::string channel_id;
    std::string clue_token;
    std::string creative_id;
    std::string etag;
    std::string group_id;
    std::string request_id;
    std::string scene;
    std::string tag_id;
    std::string page_id;
    int32_t dmp = DMPType::None;
};

}  // namespace tavik
