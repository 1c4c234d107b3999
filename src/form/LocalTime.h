// The local date and time of a calculation with its distance from UTC, as a
// record of the calculation states it (ISO 8601).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace borvanto {

struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int offsetMinutes = 0;  // east of UTC positive
};

// Now, in the time zone the system sets for the user.
LocalTime CurrentLocalTime();

// "2027-01-02 14:05:33 +01:00".
std::string Iso8601(const LocalTime& time);
// A time as Iso8601 writes it, or with "T" between date and time, the
// offset also as "+0100" or "Z"; none for any other text or a date or time
// that does not exist.
std::optional<LocalTime> ParseIso8601(std::string_view text);

}  // namespace borvanto
