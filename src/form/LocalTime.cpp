#include "form/LocalTime.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace borvanto {

namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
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
    t.offsetMinutes = static_cast<int>((asUtc - static_cast<long long>(now)) / 60);
    return t;
}

std::string Iso8601(const LocalTime& t) {
    const int offset = std::abs(t.offsetMinutes);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02d:%02d", t.year, t.month,
                  t.day, t.hour, t.minute, t.second, t.offsetMinutes < 0 ? '-' : '+', offset / 60,
                  offset % 60);
    return text;
}

}  // namespace borvanto
