#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Digests and message authentication over the bytes of UTF-8 text (OpenSSL). Hex results are lower case.
class Digest {
public:
    using Sha256Bytes = std::array<uint8_t, 32>;

    static Sha256Bytes Sha256(std::string_view data);
    static std::string Sha256Hex(std::string_view data);
    static std::string Md5Hex(std::string_view data);
    // HMAC-SHA256 keyed by the bytes of key over the bytes of message: 64 hex digits.
    static Sha256Bytes HmacSha256(std::string_view key, std::string_view message);
    static std::string HmacSha256Hex(std::string_view key, std::string_view message);

    static std::string ToHex(const uint8_t* bytes, size_t count);
};

}  // namespace engine
