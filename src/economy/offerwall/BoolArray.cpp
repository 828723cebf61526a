/*
 * Finds a flag by splitting its number into a word and a bit: flag 35 is bit 3 of word 1.
 */
#include "economy/offerwall/BoolArray.h"

#include <stdexcept>

namespace vexmoor
{
namespace
{

constexpr int WordBits = 32;

std::size_t WordOf(int index)
{
    if (index < 0)
        throw std::out_of_range("Error. A flag's number cannot be negative.");
    return static_cast<std::size_t>(index / WordBits);
}

std::uint32_t BitOf(int index)
{
    // Relies on WordOf having refused negative numbers first, since a negative shift is undefined.
    // The unsigned 1 lets bit 31 be set.
    return std::uint32_t{1} << (index % WordBits);
}

} // namespace

bool BoolArray::Get(int index) const
{
    const std::size_t word = WordOf(index);
    return word < _words.size() && (_words[word] & BitOf(index)) != 0;
}

void BoolArray::Set(int index, bool value)
{
    const std::size_t word = WordOf(index);
    if (word >= _words.size())
        _words.resize(word + 1, 0);
    if (value)
        _words[word] |= BitOf(index);
    else
        _words[word] &= ~BitOf(index);
}

} // namespace vexmoor
