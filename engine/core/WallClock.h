#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Wall clock and local zone as a replaceable service, so tests and the command line can fix them.
class WallClock {
public:
    virtual ~WallClock() = default;
    // UTC now, in milliseconds since the Unix epoch.
    virtual int64_t NowMs() const = 0;
    // Offset of the local zone from UTC, in seconds, at the given UTC instant.
    virtual int LocalOffsetSeconds(int64_t utcSeconds) const = 0;

    int64_t NowSeconds() const { return NowMs() / 1000; }

    static const WallClock& Get();
    static void Set(std::shared_ptr<WallClock> clock);  // nullptr restores the system clock
};

class SystemClock : public WallClock {
public:
    int64_t NowMs() const override;
    int LocalOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that stands still (or moves only when told), with a fixed zone.
class FixedClock : public WallClock {
public:
    explicit FixedClock(int64_t nowMs, int offsetSeconds = 0) : nowMs_(nowMs), offset_(offsetSeconds) {}
    int64_t NowMs() const override { return nowMs_; }
    int LocalOffsetSeconds(int64_t) const override { return offset_; }
    void SetNowMs(int64_t ms) { nowMs_ = ms; }
    void Advance(int64_t ms) { nowMs_ += ms; }
    void SetOffset(int seconds) { offset_ = seconds; }

private:
    int64_t nowMs_;
    int offset_;
};

// Clock that starts at a fixed instant and advances with the engine's unscaled time.
class SimulatedClock : public WallClock {
public:
    SimulatedClock(int64_t startMs, std::optional<int> offsetSeconds) : startMs_(startMs), offset_(offsetSeconds) {}
    int64_t NowMs() const override;
    int LocalOffsetSeconds(int64_t utcSeconds) const override;

private:
    int64_t startMs_;
    std::optional<int> offset_;
};

// "2026-12-26T10:00:00Z" (or with +hh:mm) to epoch milliseconds.
std::optional<int64_t> ParseIsoTime(const std::string& text);
// "+08:00", "-05:30", "Z" to seconds.
std::optional<int> ParseZoneOffset(const std::string& text);

// Calendar helpers on UTC days.
struct CivilDate {
    int year;
    int month;
    int day;
};
int64_t DaysFromCivil(int y, int m, int d);
CivilDate CivilFromDays(int64_t days);

}  // namespace engine
