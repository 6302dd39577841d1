/*
 * Converts date and time fields to a count of seconds and back, reads and writes two text forms,
 * and runs a clock on top of those conversions. The day count is the common ground: ToSeconds adds
 * the time of day to it, FromSeconds splits the two apart, and DayOfWeek reduces it modulo 7. The
 * parsers match the layout first, then Checked tests the ranges. The clock holds seconds as a
 * double and makes fields from them on reading.
 */
#include "platform/device/wall_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "platform/core/environment.h"

namespace fd {

namespace {

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Days from 1970-01-01 to a proleptic Gregorian date, counting in 400-year eras that start in
// March so the leap day falls at the end of each year.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the last months of the year before. For 1970-01-01, y becomes
    // 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates toward zero, so negative years are shifted to round down: y = -1
    // gives era -1 and yoe 399, which keeps yoe in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Taking out the leap days passed so far leaves years of 365 days. At doe 1460, the leap day
    // that ends year 3, this gives 1459 / 365 = 3, where 1460 / 365 would already give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}

// Rounds down where / rounds toward zero, so times before 1970 fall on the right day: -1 over
// 86400 gives -1, and FromSeconds is left with 86399, or 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::string Pad(int value, int width) {
    std::string s = std::to_string(value);
    while (static_cast<int>(s.size()) < width) {
        s.insert(s.begin(), '0');
    }
    return s;
}

// Reads digits at `pos`: between minDigits and maxDigits of them.
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& out) {
    int count = 0;
    int value = 0;
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    // On failure `out` is untouched but `pos` may have moved past some digits; the parsers stop at
    // the first failure, so neither needs it restored.
    if (count < minDigits) {
        return false;
    }
    out = value;
    return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Digit counts alone cannot prove a date: 2026-02-30 fits the layout and is refused here.
Expected<CivilTime> Checked(const CivilTime& t, std::string_view text) {
    if (!t.IsValid()) {
        return Fail("\"" + std::string(text) + "\" is not a real date and time");
    }
    return t;
}

}  // namespace

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

bool CivilTime::IsValid() const {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

int64_t CivilTime::DaysSinceEpoch() const {
    return DaysFromCivil(year, month, day);
}

int64_t CivilTime::ToSeconds() const {
    return DaysSinceEpoch() * 86400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

CivilTime CivilTime::FromSeconds(int64_t seconds) {
    CivilTime t;
    int64_t days = FloorDiv(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

int CivilTime::DayOfWeek() const {
    // 1970-01-01 was a Thursday.
    const int64_t d = DaysSinceEpoch() + 4;
    // The floored remainder stays in 0..6 before 1970 too: five days before the epoch d is -1,
    // which gives 6, Saturday.
    return static_cast<int>(d - FloorDiv(d, 7) * 7);
}

std::string CivilTime::ToIsoText() const {
    return Pad(year, 4) + "-" + Pad(month, 2) + "-" + Pad(day, 2) + "T" + Pad(hour, 2) + ":" +
           Pad(minute, 2) + ":" + Pad(second, 2);
}

Expected<CivilTime> CivilTime::ParseIso(std::string_view text) {
    CivilTime t;
    size_t pos = 0;
    // One shared `pos` runs through the chain, which stops at the first mismatch. The final test
    // refuses trailing text.
    bool ok = ReadNumber(text, pos, 4, 4, t.year) && Expect(text, pos, '-') &&
              ReadNumber(text, pos, 2, 2, t.month) && Expect(text, pos, '-') &&
              ReadNumber(text, pos, 2, 2, t.day) && Expect(text, pos, 'T') &&
              ReadNumber(text, pos, 2, 2, t.hour) && Expect(text, pos, ':') &&
              ReadNumber(text, pos, 2, 2, t.minute) && Expect(text, pos, ':') &&
              ReadNumber(text, pos, 2, 2, t.second) && pos == text.size();
    if (!ok) {
        return Fail("expected a time like 2026-03-01T08:00:00, got \"" + std::string(text) + "\"");
    }
    return Checked(t, text);
}

std::string CivilTime::ToGeneralText() const {
    // The text has four year digits: a time past either end is written as that end, so that
    // what is saved always reads back.
    if (year > 9999) {
        return CivilTime{9999, 12, 31, 23, 59, 59}.ToGeneralText();
    }
    if (year < 1) {
        return CivilTime{1, 1, 1, 0, 0, 0}.ToGeneralText();
    }
    int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(month) + "/" + std::to_string(day) + "/" + Pad(year, 4) + " " +
           std::to_string(h12) + ":" + Pad(minute, 2) + ":" + Pad(second, 2) +
           (hour < 12 ? " AM" : " PM");
}

Expected<CivilTime> CivilTime::ParseGeneralText(std::string_view text) {
    CivilTime t;
    size_t pos = 0;
    int h12 = 0;
    bool ok = ReadNumber(text, pos, 1, 2, t.month) && Expect(text, pos, '/') &&
              ReadNumber(text, pos, 1, 2, t.day) && Expect(text, pos, '/') &&
              ReadNumber(text, pos, 4, 4, t.year) && Expect(text, pos, ' ') &&
              ReadNumber(text, pos, 1, 2, h12) && Expect(text, pos, ':') &&
              ReadNumber(text, pos, 2, 2, t.minute) && Expect(text, pos, ':') &&
              ReadNumber(text, pos, 2, 2, t.second) && Expect(text, pos, ' ');
    bool pm = false;
    if (ok) {
        std::string_view tt = text.substr(pos);
        auto is = [&](char upper) {
            return tt.size() == 2 && (tt[0] == upper || tt[0] == upper + ('a' - 'A')) &&
                   (tt[1] == 'M' || tt[1] == 'm');
        };
        pm = is('P');
        ok = pm || is('A');
    }
    // The hour is checked before conversion because % 12 would turn 0 or 13 into a valid hour.
    if (!ok || h12 < 1 || h12 > 12) {
        return Fail("expected a time like 3/1/2026 8:00:00 AM, got \"" + std::string(text) + "\"");
    }
    // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12, while 3 PM becomes 15.
    t.hour = h12 % 12 + (pm ? 12 : 0);
    return Checked(t, text);
}

WallClock& WallClock::Of(Environment& env) {
    return env.services().GetOrCreate<WallClock>();
}

namespace {

// Treats the local clock's fields as a civil time, so the count follows the wall reading and not
// UTC. tm_year counts from 1900 and tm_mon from 0; a leap second (60) is held at 59 to stay in a
// CivilTime's range.
double SystemLocalSeconds() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CivilTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
    return static_cast<double>(t.ToSeconds());
}

}  // namespace

int64_t WallClock::NowSeconds() const {
    double s = mode_ == Mode::Fixed ? fixed_ : SystemLocalSeconds() + offset_;
    // Floor, not a plain cast, keeps part seconds before 1970 in order: -0.5 reads as -1, not 0.
    return static_cast<int64_t>(std::floor(s));
}

CivilTime WallClock::Now() const {
    return CivilTime::FromSeconds(NowSeconds());
}

void WallClock::Set(const CivilTime& time) {
    if (!time.IsValid()) {
        throw std::invalid_argument("wall clock: not a real date and time: " + time.ToIsoText());
    }
    mode_ = Mode::Fixed;
    fixed_ = static_cast<double>(time.ToSeconds());
    offset_ = 0;
}

void WallClock::Advance(double seconds) {
    // A NaN or infinity would stay in the running sum and spoil later readings.
    if (!std::isfinite(seconds)) {
        throw std::invalid_argument("wall clock: cannot advance by a non-finite amount");
    }
    if (mode_ == Mode::Fixed) {
        fixed_ += seconds;
    } else {
        offset_ += seconds;
    }
}

void WallClock::UseRealTime() {
    mode_ = Mode::Real;
    fixed_ = 0;
    offset_ = 0;
}

}  // namespace fd
