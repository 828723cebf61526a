#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor
{

class Json;
class JsonReader;
struct JsonTag;

using TimeSpan = std::chrono::milliseconds;

/// A moment in universal time. Add and subtract std::chrono durations: `now + std::chrono::hours(4)`.
class DateTime
{
public:
    /// The first moment of 1970.
    constexpr DateTime() = default;
    constexpr explicit DateTime(std::chrono::sys_time<TimeSpan> moment) : _moment(moment) {}

    /// Reads the stored form, "12/20/2021 14:05:09"; none for anything else, or for a day that does not exist.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads an HTTP date, "Mon, 20 Dec 2021 14:05:09 GMT".
    static std::optional<DateTime> ParseHttp(std::string_view text);

    /// The stored form, to the second.
    std::string ToString() const;

    friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
    friend constexpr DateTime operator+(DateTime time, TimeSpan span) { return DateTime(time._moment + span); }
    friend constexpr DateTime operator-(DateTime time, TimeSpan span) { return DateTime(time._moment - span); }
    friend constexpr TimeSpan operator-(DateTime later, DateTime earlier) { return later._moment - earlier._moment; }

private:
    std::chrono::sys_time<TimeSpan> _moment;
};

// In JSON it is a text in the stored form.
void ReadJson(const JsonReader& json, DateTime& time);
Json WriteJson(DateTime time, JsonTag);

/// A countdown as "07:04:09". Whole days are not shown, and a span that has run out reads "00:00:00".
std::string FormatCountdown(TimeSpan span);

} // namespace vexmoor
