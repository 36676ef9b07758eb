#include "engine/crypto/Guid.h"

#include <openssl/rand.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/crypto/Digest.h"

namespace engine {
namespace {

std::array<uint8_t, 16> NewBytes() {
    std::array<uint8_t, 16> b{};
    // Ids double as nonces, so a weak fallback would be worse than stopping.
    if (RAND_bytes(b.data(), static_cast<int>(b.size())) != 1) {
        Log::Error("crypto library failed to give random bytes");
        std::abort();
    }
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);  // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return b;
}

}  // namespace

std::string Guid::NewCompact() {
    auto b = NewBytes();
    return Digest::ToHex(b.data(), b.size());
}

std::string Guid::NewText() {
    std::string hex = NewCompact();
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

}  // namespace engine
