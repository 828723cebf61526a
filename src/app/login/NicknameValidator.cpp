/*
 * Checks a nickname for length first and for its characters second, and reports the first rule
 * broken as a translated text.
 */
#include "app/login/NicknameValidator.h"

#include "engine/core/Strings.h"
#include "services/translator/ITranslator.h"

#include <algorithm>

namespace vexmoor
{

namespace
{

constexpr size_t ShortestNickname = 4;
constexpr size_t LongestNickname = 12;

bool IsLatinLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

// The error is written on both paths: the reason on refusal, empty on success. "ab!" breaks both
// rules but gets only the length error, as 3 is below 4; "abc_1" has a fitting length and is
// refused for the underscore.
bool NicknameValidator::Validate(std::string_view nickname, std::string& error) const
{
    const auto refuse = [&](std::string_view reason) {
        error = _translator.Get(reason);
        return false;
    };
    const size_t length = CharacterCount(nickname);
    if (length < ShortestNickname || length > LongestNickname)
        return refuse("ERROR_NICKNAME_LENGTH");
    if (!std::ranges::all_of(nickname, IsLatinLetterOrDigit))
        return refuse("ERROR_NICKNAME_CHARS");
    error.clear();
    return true;
}

} // namespace vexmoor
