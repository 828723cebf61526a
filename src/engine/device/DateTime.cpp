/*
 * Converts moments to and from the stored text form, reads HTTP dates and formats countdowns. Both
 * parsers first match the text against a fixed shape, then cut numbers out at known positions and
 * let one shared function check their ranges. Writing reuses the countdown format for the time of
 * day.
 */
#include "engine/device/DateTime.h"

#include "engine/core/JsonMapping.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace vexmoor
{
namespace
{

using namespace std::chrono;

constexpr std::array<std::string_view, 12> MonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// In a shape, '0' stands for any digit and '?' for any character.
bool HasShape(std::string_view text, std::string_view shape)
{
    // Texts of different length never match, which is what makes the fixed offsets in the parsers
    // valid.
    return std::ranges::equal(text, shape, [](char c, char expected) {
        return expected == '0' ? c >= '0' && c <= '9' : expected == '?' || c == expected;
    });
}

// Expects digits already checked by HasShape, as it reports no errors.
unsigned Number(std::string_view digits)
{
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// `time` starts with "hh:mm:ss"; anything behind those eight characters is ignored, such as the "
// GMT" of an HTTP date.
std::optional<DateTime> Compose(unsigned yearNumber, unsigned monthNumber, unsigned dayNumber, std::string_view time)
{
    const year_month_day date{year(static_cast<int>(yearNumber)), month(monthNumber), day(dayNumber)};
    const hours hour(Number(time.substr(0, 2)));
    const minutes minute(Number(time.substr(3, 2)));
    const seconds second(Number(time.substr(6, 2)));
    // The shape admits any digits, so 02/30, 24:00:00 and a leap second's :60 are turned away
    // here.
    if (!date.ok() || hour >= days(1) || minute >= hours(1) || second >= minutes(1))
        return std::nullopt;
    return DateTime(sys_days(date) + hour + minute + second);
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text)
{
    if (!HasShape(text, "00/00/0000 00:00:00"))
        return std::nullopt;
    // The month comes first: in "12/20/2021 14:05:09" it is at 0, the day at 3, the year at 6 and
    // the time at 11.
    return Compose(Number(text.substr(6, 4)), Number(text.substr(0, 2)), Number(text.substr(3, 2)), text.substr(11));
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text)
{
    if (!HasShape(text, "???, 00 ??? 0000 00:00:00 GMT"))
        return std::nullopt;
    // An unknown name gives month 13, which no date has.
    const auto monthNumber = std::ranges::find(MonthNames, text.substr(8, 3)) - MonthNames.begin() + 1;
    // The weekday is not compared with the date, so a wrong one still parses.
    return Compose(Number(text.substr(12, 4)), static_cast<unsigned>(monthNumber), Number(text.substr(5, 2)),
                   text.substr(17));
}

std::string DateTime::ToString() const
{
    // floor goes to the earlier midnight even before 1970, so the rest is never negative and stays
    // under a day, and FormatCountdown shows it in full.
    const sys_days midnight = floor<days>(_moment);
    const year_month_day date(midnight);
    return fmt::format("{:02}/{:02}/{:04} {}", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       static_cast<int>(date.year()), FormatCountdown(_moment - midnight));
}

void ReadJson(const JsonReader& json, DateTime& time)
{
    const auto parsed = DateTime::Parse(json.Text());
    if (!parsed)
        json.Fail("expected a date and time like 12/20/2021 14:05:09");
    time = *parsed;
}

Json WriteJson(DateTime time, JsonTag)
{
    // Milliseconds are lost here, so a moment read back can be up to 999 ms earlier.
    return time.ToString();
}

std::string FormatCountdown(TimeSpan span)
{
    // Negative spans are raised to zero before whole days are cut: 26 hours read "02:00:00".
    // Fractions are dropped, so the last 999 ms already read "00:00:00".
    const hh_mm_ss time(std::max(span, TimeSpan::zero()) % days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

} // namespace vexmoor
