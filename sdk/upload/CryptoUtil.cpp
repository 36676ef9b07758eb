/*
 * Swaps the arguments: callers give the message first, the digest function wants the key first.
 */
#include "sdk/upload/CryptoUtil.h"

#include "engine/crypto/Digest.h"

namespace tavik {

std::string CryptoUtil::GenHmacSha256(std::string_view message, std::string_view secret) {
    return engine::Digest::HmacSha256Hex(secret, message);
}

}  // namespace tavik
