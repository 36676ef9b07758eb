#pragma once
#include "sdk/bridge/FileSystemManager.h"

namespace tavik {

// Files under the bridge's data path. With no data path (Android) it is inert: nothing exists, reads are
// empty and writes do nothing. Paths must stay inside the data path.
class Fs : public FileSystemManager {
  public:
    explicit Fs(std::string root) : root_(std::move(root)) {}
    bool AccessSync(const std::string& path) override;
    void MkdirSync(const std::string& dirPath, bool recursive) override;
    std::string ReadFileSync(const std::string& filePath, const std::string& encoding) override;
    void WriteFileSync(const std::string& filePath, const std::string& data,
                       const std::string& encoding) override;

  private:
    bool Inside(const std::string& path) const;
    std::string root_;
};

}  // namespace tavik
