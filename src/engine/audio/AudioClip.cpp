/*
 * Converts a sound between samples in memory and the bytes of a WAV file. One struct laid out like
 * the file's 44-byte header serves both ways: encoding puts it before the samples, and loading
 * builds the header that a file of that size must have and refuses bytes that start otherwise.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Json.h"

#include <bit>
#include <cstring>

namespace vexmoor
{

namespace
{

// Header fields and samples are copied as raw memory, and WAV stores its numbers low byte first.
static_assert(std::endian::native == std::endian::little);

/// The one kind of WAV file that the build writes: 16-bit mono.
struct WavHeader
{
    // FileBytes leaves out the first 8 of the header's 44 bytes: 64000 bytes of samples give
    // 64036.
    explicit WavHeader(size_t dataBytes)
        : FileBytes(static_cast<uint32_t>(dataBytes) + 36), DataBytes(static_cast<uint32_t>(dataBytes))
    {
    }

    std::string_view Bytes() const { return {reinterpret_cast<const char*>(this), sizeof(*this)}; }

    char Riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t FileBytes;
    char Format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t FormatBytes = 16;
    uint16_t Encoding = 1;
    uint16_t Channels = 1;
    uint32_t SampleRate = AudioClip::SampleRate;
    uint32_t BytesPerSecond = AudioClip::SampleRate * 2;
    uint16_t BytesPerSample = 2;
    uint16_t Bits = 16;
    char Data[4] = {'d', 'a', 't', 'a'};
    uint32_t DataBytes;
};

} // namespace

AudioClip AudioClip::Load(const ResourceFile& file)
{
    // The size check also keeps the unsigned subtraction from wrapping round on a short file.
    const size_t count = file.Bytes.size() > sizeof(WavHeader) ? (file.Bytes.size() - sizeof(WavHeader)) / 2 : 0;
    if (count == 0 || !file.Bytes.starts_with(WavHeader(count * 2).Bytes()))
        throw DataError(file.FileName + ": not a whole 16-bit mono sound");
    AudioClip clip{file.Name(), std::vector<int16_t>(count)};
    std::memcpy(clip.Samples.data(), file.Bytes.data() + sizeof(WavHeader), count * 2);
    return clip;
}

std::string AudioClip::Encode() const
{
    const size_t dataBytes = Samples.size() * 2;
    return std::string(WavHeader(dataBytes).Bytes()).append(reinterpret_cast<const char*>(Samples.data()), dataBytes);
}

} // namespace vexmoor
