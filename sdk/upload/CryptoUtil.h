#pragma once
#include <string>
#include <string_view>

namespace tavik {

class CryptoUtil {
  public:
    // HMAC-SHA256 keyed by the UTF-8 bytes of secret over the UTF-8 bytes of message: 64 lower-case hex
    // digits.
    static std::string GenHmacSha256(std::string_view message, std::string_view secret);
};

}  // namespace tavik
