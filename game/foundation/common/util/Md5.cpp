/*
 * Hashes text through the engine's MD5 digest; GenerateSignature joins its three texts with no
 * separator and hashes the result once.
 */
#include "game/foundation/common/util/Md5.h"

#include "engine/crypto/Digest.h"

namespace game {

std::string Md5::CalculateMD5(const std::string& input) { return engine::Digest::Md5Hex(input); }

std::string Md5::GenerateSignature(const std::string& package_id, const std::string& time,
                                   const std::string& key) {
    return CalculateMD5(package_id + time + key);
}

}  // namespace game
