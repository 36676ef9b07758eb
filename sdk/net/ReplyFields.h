#pragma once
#include <string>

namespace tavik {

// What the game shows of a server's text fields: names cut to 64 characters, pictures only from http(s).
struct ReplyFields {
    static constexpr size_t kMaxNickname = 64;
    static std::string Nickname(const std::string& text);
    static std::string Avatar(const std::string& url);
};

}  // namespace tavik
