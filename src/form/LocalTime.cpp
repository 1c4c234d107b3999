/*
 * Takes the current local time with its UTC offset, writes it as text and reads such text back.
 * CurrentLocalTime derives the offset by counting days with DaysFromCivil. ParseIso8601 moves one
 * shared position through the text with Digits and Take, which advance it only on success.
 */
#include "form/LocalTime.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace borvanto {

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, int m, int d) {
    // The year is counted from March, which puts the leap day last: January and February belong to
    // the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first: year -1 gives era -1
    // and yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // March is month 0 here, so 1 March gives day 0 and 1 April gives day 31.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era is 4 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

}  // namespace

LocalTime CurrentLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    LocalTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    // The broken-down local time read as if it were UTC, less the instant
    // itself: the zone's offset, summer time included, on every C library.
    const long long asUtc = DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL +
                            t.minute * 60LL + t.second;
    // A local 14:00 at 12:00 UTC differs by 7200 seconds, giving 120.
    t.offsetMinutes = static_cast<int>((asUtc - static_cast<long long>(now)) / 60);
    return t;
}

std::string Iso8601(const LocalTime& t) {
    // The sign is printed on its own, so -30 comes out as "-00:30", where the hours alone could
    // not carry it.
    const int offset = std::abs(t.offsetMinutes);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.offsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return text;
}

namespace {

// Reads `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
    // Testing `at` first keeps the unsigned subtraction from wrapping.
    if (at > text.size() || text.size() - at < count) return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

bool Take(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<LocalTime> ParseIso8601(std::string_view text) {
    std::size_t at = 0;
    LocalTime t;
    const auto year = Digits(text, at, 4);
    if (!year || !Take(text, at, '-')) return std::nullopt;
    const auto month = Digits(text, at, 2);
    if (!month || !Take(text, at, '-')) return std::nullopt;
    const auto day = Digits(text, at, 2);
    if (!day || !(Take(text, at, ' ') || Take(text, at, 'T'))) return std::nullopt;
    const auto hour = Digits(text, at, 2);
    if (!hour || !Take(text, at, ':')) return std::nullopt;
    const auto minute = Digits(text, at, 2);
    if (!minute || !Take(text, at, ':')) return std::nullopt;
    const auto second = Digits(text, at, 2);
    if (!second) return std::nullopt;
    // The month is tested before DaysInMonth runs, because that indexes its table with month - 1.
    if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59)
        return std::nullopt;
    t.year = *year;
    t.month = *month;
    t.day = *day;
    t.hour = *hour;
    t.minute = *minute;
    t.second = *second;
    // The space before the zone is optional, so the result is ignored.
    Take(text, at, ' ');
    if (Take(text, at, 'Z')) {
        t.offsetMinutes = 0;
    } else {
        int sign = 1;
        if (Take(text, at, '-')) {
            sign = -1;
        } else if (!Take(text, at, '+')) {
            return std::nullopt;
        }
        const auto hours = Digits(text, at, 2);
        // The colon is optional too: "+0530" and "+05:30" both give 330.
        Take(text, at, ':');
        const auto minutes = Digits(text, at, 2);
        if (!hours || !minutes || *hours > 23 || *minutes > 59) return std::nullopt;
        t.offsetMinutes = sign * (*hours * 60 + *minutes);
    }
    // Anything left after the zone refuses the whole text.
    if (at != text.size()) return std::nullopt;
    return t;
}

}  // namespace borvanto
