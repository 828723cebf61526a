#pragma once

#include <string>

namespace vexmoor
{

// The economy writes its amounts with a blank before the last three digits, so that 1500 reads "1 500". The blank is
// written even when no digit comes before it: 500 reads " 500".

/// As "## ###": zero has no digits at all and reads as the lone blank.
std::string GroupedDigits(int value);
/// As "# ##0": like GroupedDigits, but zero reads " 0".
std::string GroupedDigitsOrZero(int value);

} // namespace vexmoor
