#pragma once
#include <string>

namespace game {

// MD5 digests as lower-case hexadecimal text of the UTF-8 bytes.
class Md5 {
  public:
    static std::string CalculateMD5(const std::string& input);
    // The digest of the three texts joined in this order.
    static std::string GenerateSignature(const std::string& package_id, const std::string& time,
                                         const std::string& key);
};

}  // namespace game
