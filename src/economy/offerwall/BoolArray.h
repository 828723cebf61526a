#pragma once

#include <cstdint>
#include <vector>

namespace vexmoor
{

/// A set of flags by number that grows as needed, kept as 32-bit words, lowest bit first.
class BoolArray
{
public:
    BoolArray() = default;
    explicit BoolArray(std::vector<std::uint32_t> words) : _words(std::move(words)) {}

    /// False for a flag beyond the words that exist.
    bool Get(int index) const;
    void Set(int index, bool value);
    const std::vector<std::uint32_t>& Words() const { return _words; }

private:
    std::vector<std::uint32_t> _words{0};
};

} // namespace vexmoor
