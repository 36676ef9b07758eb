#pragma once
#include <string>

namespace tavik {

// The SDK's small file access (the remote configuration cache).
class FileSystemManager {
  public:
    virtual ~FileSystemManager() = default;
    virtual bool AccessSync(const std::string& path) = 0;
    virtual void MkdirSync(const std::string& dirPath, bool recursive) = 0;
    virtual std::string ReadFileSync(const std::string& filePath, const std::string& encoding) = 0;
    virtual void WriteFileSync(const std::string& filePath, const std::string& data,
                               const std::string& encoding) = 0;
};

}  // namespace tavik
