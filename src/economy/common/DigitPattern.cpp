/*
 * Writes whole amounts with a blank before the last three digits, for example 1234567 as "1234
 * 567".
 */
#include "economy/common/DigitPattern.h"

#include <cstdlib>

namespace vexmoor
{
namespace
{

std::string Grouped(int value, bool zeroDigit)
{
    const std::string sign = value < 0 ? "-" : "";
    // Widened first, as the smallest int has no positive counterpart; the sign stays out of the
    // digit count.
    const std::string digits = value == 0 && !zeroDigit ? "" : std::to_string(std::abs(static_cast<long long>(value)));
    const size_t split = digits.size() > 3 ? digits.size() - 3 : 0;
    return sign + digits.substr(0, split) + " " + digits.substr(split);
}

} // namespace

std::string GroupedDigits(int value)
{
    return Grouped(value, false);
}

std::string GroupedDigitsOrZero(int value)
{
    return Grouped(value, true);
}

} // namespace vexmoor
