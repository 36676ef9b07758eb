/*
 * Keeps two queues in memory, single events and sealed batch bodies, and mirrors both into a
 * preferences file as JSON array texts. Construction reads them back; later changes update the
 * deques and the byte count, apply the cap if something was added, then rewrite both keys. events_
 * and eventTexts_ must stay in step index for index, and bytes_ must equal the summed sizes of
 * eventTexts_ and batches_.
 */
#include "sdk/upload/KrtaBatchStore.h"

#include "engine/core/Log.h"

namespace tavik {
namespace {
constexpr const char* kEventsKey = "events";
constexpr const char* kBatchesKey = "batches";
}  // namespace

KrtaBatchStore::KrtaBatchStore(const std::filesystem::path& dataDir, size_t capBytes)
    : prefs_(std::make_unique<engine::FilePreferences>(dataDir, kFileName)), cap_(capBytes) {
    Load();
}

void KrtaBatchStore::Load() {
    auto read = [&](const char* key) {
        std::string text = prefs_->GetString(key);
        if (text.empty()) return engine::Json::array();
        // With exceptions off, broken text parses to a discarded value, which is not an array, so
        // it takes the warning path below instead of throwing.
        engine::Json j = engine::Json::parse(text, nullptr, false);
        if (!j.is_array()) {
            engine::Log::Warning(std::string("analytics store: unreadable \"") + key + "\", started afresh");
            return engine::Json::array();
        }
        return j;
    };
    for (auto& e : read(kEventsKey)) {
        if (!e.is_object()) continue;
        eventTexts_.push_back(e.dump());
        events_.push_back(std::move(e));
    }
    for (auto& b : read(kBatchesKey))
        if (b.is_string()) batches_.push_back(b.get<std::string>());
    Recount();
}

void KrtaBatchStore::Recount() {
    bytes_ = 0;
    for (const auto& t : eventTexts_) bytes_ += t.size();
    for (const auto& b : batches_) bytes_ += b.size();
}

void KrtaBatchStore::EnforceCap() {
    // With a cap of 100, batches of 60 and 30 and a new event of 20, the total of 110 drops the 60
    // and stops at 50. An event larger than the cap ends up dropped itself, and the emptiness test
    // then ends the loop.
    while (bytes_ > cap_ && (!batches_.empty() || !events_.empty())) {
        if (!batches_.empty()) {
            engine::Log::Warning("analytics store over " + std::to_string(cap_) +
                                 " bytes: the oldest batch was dropped (" +
                                 std::to_string(batches_.front().size()) + " bytes)");
            bytes_ -= batches_.front().size();
            batches_.pop_front();
        } else {
            engine::Log::Warning("analytics store over " + std::to_string(cap_) +
                                 " bytes: the oldest event was dropped");
            bytes_ -= eventTexts_.front().size();
            eventTexts_.pop_front();
            events_.pop_front();
        }
    }
}

void KrtaBatchStore::Persist() {
    engine::Json events = engine::Json::array();
    for (const auto& e : events_) events.push_back(e);
    engine::Json batches = engine::Json::array();
    for (const auto& b : batches_) batches.push_back(b);
    prefs_->SetString(kEventsKey, events.dump());
    prefs_->SetString(kBatchesKey, batches.dump());
    if (!prefs_->Save())
        engine::Log::Warning("analytics store: could not be saved; queued events may be lost");
}

void KrtaBatchStore::AddEvent(engine::Json record) {
    eventTexts_.push_back(record.dump());
    bytes_ += eventTexts_.back().size();
    events_.push_back(std::move(record));
    EnforceCap();
    Persist();
}

void KrtaBatchStore::SealEvents(const std::function<std::string(const std::deque<engine::Json>&)>& build) {
    if (events_.empty()) return;
    batches_.push_back(build(events_));
    events_.clear();
    eventTexts_.clear();
    // A body's size is not the sum of its events' sizes, so the total is counted anew before the
    // cap is applied.
    Recount();
    EnforceCap();
    Persist();
}

std::optional<std::string> KrtaBatchStore::FrontBatch() const {
    if (batches_.empty()) return std::nullopt;
    return batches_.front();
}

void KrtaBatchStore::RemoveBatch(const std::string& body) {
    // Searches by content because EnforceCap may have dropped the batch while its upload was under
    // way; popping the front would then lose a different one. Without a match nothing changes and
    // nothing is saved.
    for (auto it = batches_.begin(); it != batches_.end(); ++it) {
        if (*it != body) continue;
        bytes_ -= it->size();
        batches_.erase(it);
        Persist();
        return;
    }
}

}  // namespace tavik
