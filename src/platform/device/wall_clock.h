#pragma once
// Local civil time for the game's daily rewards and timers. The game only ever uses local time,
// so there are no time zones here: a CivilTime is a reading of the wall clock, and seconds count
// from 1970-01-01 00:00:00 of that same local time on the proleptic Gregorian calendar.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/expected.h"

namespace fd {

class Environment;

/// A date and time of day as a wall clock shows it.
struct CivilTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..days in the month
    int hour = 0;   // 0..23
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;

    /// True when every part is in range (year 1..9999, a real day of that month).
    bool IsValid() const;
    /// Seconds since 1970-01-01T00:00:00 (negative before).
    int64_t ToSeconds() const;
    /// The time `seconds` after 1970-01-01T00:00:00.
    static CivilTime FromSeconds(int64_t seconds);
    /// Days since 1970-01-01 of the date alone.
    int64_t DaysSinceEpoch() const;
    /// 0 for Sunday .. 6 for Saturday.
    int DayOfWeek() const;

    /// "2026-03-01T08:00:00".
    std::string ToIsoText() const;
    /// Reads "YYYY-MM-DDTHH:MM:SS" exactly, with a real date; otherwise says why not.
    [[nodiscard]] static Expected<CivilTime> ParseIso(std::string_view text);
    /// The general date and time text of en-US: "3/1/2026 8:00:00 AM" (M/d/yyyy h:mm:ss tt).
    /// A time outside the years 1 to 9999 is written as the nearest end of that span.
    std::string ToGeneralText() const;
    /// Reads ToGeneralText's form back; leading zeros and lower-case am/pm are accepted.
    [[nodiscard]] static Expected<CivilTime> ParseGeneralText(std::string_view text);
};

/// Days in `month` of `year` (0 for a month out of range).
int DaysInMonth(int year, int month);

/// The wall clock (an environment service, so it runs on across process restarts). It reads the
/// system's local time, or, once set, a fixed time that moves only when advanced.
class WallClock {
public:
    /// Real: the system clock (plus any Advance); Fixed: the set time (plus any Advance).
    enum class Mode { Real, Fixed };

    /// The clock of an environment, created (real) on first use.
    static WallClock& Of(Environment& env);

    /// The current local time, to the second.
    CivilTime Now() const;
    /// Now() as seconds since 1970-01-01T00:00:00 local time.
    int64_t NowSeconds() const;
    /// Stops the clock at `time` (Fixed mode); throws std::invalid_argument for an invalid time.
    void Set(const CivilTime& time);
    /// Moves the clock on by `seconds` (a negative amount moves it back, as a player changing
    /// the phone's clock would). Throws std::invalid_argument for NaN or infinity.
    void Advance(double seconds);
    /// Back to the system clock, forgetting any set time and advance.
    void UseRealTime();
    /// Which time Now() reads.
    Mode mode() const { return mode_; }

private:
    Mode mode_ = Mode::Real;
    double fixed_ = 0;   // seconds since the epoch in Fixed mode
    double offset_ = 0;  // added to the system clock in Real mode
};

}  // namespace fd
