/*
 * Computes SHA-256, MD5 and HMAC-SHA256 through OpenSSL as raw bytes or hex text. The plain
 * digests share one template, the hex variants format the raw result through ToHex, and a library
 * failure ends the process, so callers have no error result to handle.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A failing digest means the crypto library itself is broken; going on would hand out wrong signatures.
[[noreturn]] void Broken(const char* what) {
    Log::Error(std::string("crypto library failed in ") + what);
    std::abort();
}

// N is the digest size the caller expects, fixing the result type at compile time: 32 for SHA-256,
// 16 for MD5.
template <size_t N>
std::array<uint8_t, N> EvpDigest(const EVP_MD* md, std::string_view data, const char* what) {
    std::array<uint8_t, N> out{};
    unsigned int len = 0;
    // The written length is checked as well, so a digest type that does not match N stops here
    // instead of returning a partly filled array.
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 || len != N) Broken(what);
    return out;
}

}  // namespace

Digest::Sha256Bytes Digest::Sha256(std::string_view data) {
    return EvpDigest<32>(EVP_sha256(), data, "SHA-256");
}

std::string Digest::Sha256Hex(std::string_view data) {
    auto d = Sha256(data);
    return ToHex(d.data(), d.size());
}

std::string Digest::Md5Hex(std::string_view data) {
    auto d = EvpDigest<16>(EVP_md5(), data, "MD5");
    return ToHex(d.data(), d.size());
}

Digest::Sha256Bytes Digest::HmacSha256(std::string_view key, std::string_view message) {
    Sha256Bytes out{};
    unsigned int len = 0;
    // HMAC with an empty key needs a valid pointer.
    static const unsigned char kNoKey = 0;
    const void* k = key.empty() ? static_cast<const void*>(&kNoKey) : key.data();
    if (!HMAC(EVP_sha256(), k, static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), out.data(), &len) ||
        len != out.size())
        Broken("HMAC-SHA256");
    return out;
}

std::string Digest::HmacSha256Hex(std::string_view key, std::string_view message) {
    auto d = HmacSha256(key, message);
    return ToHex(d.data(), d.size());
}

std::string Digest::ToHex(const uint8_t* bytes, size_t count) {
    static const char* const kHex = "0123456789abcdef";
    std::string s;
    s.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // High half first, so 0xA7 gives "a7" and a small byte such as 0x05 keeps its leading zero
        // as "05".
        s += kHex[bytes[i] >> 4];
        s += kHex[bytes[i] & 0xF];
    }
    return s;
}

}  // namespace engine
