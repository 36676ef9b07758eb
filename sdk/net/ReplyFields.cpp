#include "sdk/net/ReplyFields.h"

namespace tavik {

std::string ReplyFields::Nickname(const std::string& text) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a UTF-8 character
        if (chars++ == kMaxNickname) return text.substr(0, i);
    }
    return text;
}

std::string ReplyFields::Avatar(const std::string& url) {
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) return url;
    return {};
}

}  // namespace tavik
