#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/storage/FilePreferences.h"

namespace tavik {

// The uploader's lasting store, a preferences file of its own in the data folder: events waiting for their
// batch, and built batch bodies waiting for an acknowledgement, oldest first. Every change is saved at
// once, so a quit or a crash loses nothing that was queued. The store holds at most kCapBytes; past that
// the oldest batch (or, without batches, the oldest events) is dropped with a warning.
class KrtaBatchStore {
  public:
    static constexpr const char* kFileName = "sdk-analytics.json";
    static constexpr size_t kCapBytes = 1024 * 1024;

    explicit KrtaBatchStore(const std::filesystem::path& dataDir, size_t capBytes = kCapBytes);

    void AddEvent(engine::Json record);
    const std::deque<engine::Json>& events() const { return events_; }
    // Turns the waiting events into one batch body (built once, by build) at the back of the batch queue.
    void SealEvents(const std::function<std::string(const std::deque<engine::Json>&)>& build);

    std::optional<std::string> FrontBatch() const;
    // Removes the first batch with that body (the one just acknowledged or refused), if still held.
    void RemoveBatch(const std::string& body);
    size_t batchCount() const { return batches_.size(); }
    size_t bytes() const { return bytes_; }

  private:
    void Load();
    void Persist();
    void EnforceCap();
    void Recount();

    std::unique_ptr<engine::FilePreferences> prefs_;
    size_t cap_;
    std::deque<engine::Json> events_;
    std::deque<std::string> eventTexts_;  // the serialised form of each event, for the size count
    std::deque<std::string> batches_;
    size_t bytes_ = 0;
};

}  // namespace tavik
