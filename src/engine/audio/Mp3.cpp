/*
 * Adds up the playing time by stepping from header to header, after skipping a leading ID3 tag,
 * and checks each frame's side information on the way. The count of main data bytes is carried
 * along because a layer III frame may start its data in earlier frames. A duration is returned
 * only if each frame up to the end, or up to a trailing tag, passed.
 */
#include "engine/audio/Mp3.hpp"

#include <array>
#include <stdexcept>

namespace zv {
namespace {

struct Frame {
    std::size_t length;
    Seconds duration;
    /// MPEG-1, whose frames have two granules and longer side information.
    bool first;
    bool mono;
    bool checksum;
};

// A plain char may be signed, and 0xFF would then widen to a huge number.
unsigned byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

std::string_view withoutLeadingTag(std::string_view bytes) {
    constexpr std::size_t kHeader = 10;
    if (!bytes.starts_with("ID3") || bytes.size() < kHeader) return bytes;
    std::size_t length = 0;
    // The size has seven bits to a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257, so 267 bytes are
    // skipped with the header.
    for (std::size_t index = 6; index < kHeader; ++index) length = length << 7 | (byteAt(bytes, index) & 0x7F);
    return bytes.substr(std::min(bytes.size(), kHeader + length));
}

/// Reads the header of a layer III frame.
Frame frameAt(std::string_view bytes) {
    constexpr std::array kVersion1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kVersion2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array kSampleRates{44100, 48000, 32000, 0};
    // The mask leaves out the version and checksum bits: 0xFB, for MPEG-1 layer III, becomes 0xE2.
    if (bytes.size() < 4 || byteAt(bytes, 0) != 0xFF || (byteAt(bytes, 1) & 0xE6) != 0xE2) {
        throw std::runtime_error("not an MP3 file, or a damaged one");
    }
    const unsigned version = byteAt(bytes, 1) >> 3 & 3;
    const bool first = version == 3;
    const int kilobits = (first ? kVersion1Kilobits : kVersion2Kilobits)[byteAt(bytes, 2) >> 4];
    const int sampleRate = kSampleRates[byteAt(bytes, 2) >> 2 & 3] / (first ? 1 : version == 2 ? 2 : 4);
    if (kilobits == 0 || sampleRate == 0) throw std::runtime_error("the MP3 file is damaged");

    const int samples = first ? 1152 : 576;
    const unsigned padding = byteAt(bytes, 2) >> 1 & 1;
    // At 128 kilobits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with padding,
    // lasting about 26 ms.
    return {samples / 8 * kilobits * 1000 / sampleRate + padding, Seconds(samples) / sampleRate, first,
            byteAt(bytes, 3) >> 6 == 3, (byteAt(bytes, 1) & 1) == 0};
}

/// Bits from the start of some bytes, the highest first.
class BitReader {
public:
    explicit BitReader(std::string_view from) : bytes(from) {}

    unsigned read(int count) {
        unsigned value = 0;
        for (; count > 0; --count, ++position)
            value = value << 1 | (byteAt(bytes, position / 8) >> (7 - position % 8) & 1);
        return value;
    }

private:
    std::string_view bytes;
    std::size_t position = 0;
};

/// Checks a frame's side information as a decoder would, which plays a damaged frame as silence and says
/// nothing. Returns the bytes of main data that the frame carries. `reservoir` is how many bytes of main
/// data the frames before it carried.
std::size_t checkSideInformation(std::string_view frameBytes, const Frame& frame, std::size_t reservoir) {
    const std::size_t start = frame.checksum ? 6 : 4;
    const std::size_t length = frame.first ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
    // The sizes are unsigned, so the subtraction below would wrap for a shorter frame.
    if (frame.length < start + length) throw std::runtime_error("the MP3 file has a damaged frame");
    const std::size_t mainData = frame.length - start - length;

    constexpr unsigned kMostBigValues = 288;
    BitReader bits(frameBytes.substr(start, length));
    const int channels = frame.mono ? 1 : 2;
    const std::size_t mainDataBegin = bits.read(frame.first ? 9 : 8);
    bits.read(frame.first ? (frame.mono ? 5 : 3) + 4 * channels : channels);
    std::size_t mainDataBits = 0;
    for (int granule = 0; granule < (frame.first ? 2 : 1); ++granule) {
        for (int channel = 0; channel < channels; ++channel) {
            mainDataBits += bits.read(12);
            const unsigned bigValues = bits.read(9);
            bits.read(frame.first ? 12 : 17);
            const bool windowSwitching = bits.read(1) == 1;
            const unsigned blockType = windowSwitching ? bits.read(2) : 0;
            // With the two bits of the block type, either case uses 22 bits, which keeps the later
            // fields in step.
            bits.read(windowSwitching ? 20 : 22);
            bits.read(frame.first ? 3 : 2);
            // Big values are counted in pairs, and 288 pairs fill the 576 lines of a granule.
            if (bigValues > kMostBigValues || (windowSwitching && blockType == 0)) {
                throw std::runtime_error("the MP3 file has a damaged frame");
            }
        }
    }
    // The data may begin only as far back as earlier frames reach. Starting 100 bytes back with
    // 381 bytes here, the granules may claim up to 8 * 481 = 3848 bits.
    if (mainDataBegin > reservoir || mainDataBits > 8 * (mainDataBegin + mainData)) {
        throw std::runtime_error("the MP3 file has a damaged frame");
    }
    return mainData;
}

}  // namespace

Seconds mp3Duration(std::string_view bytes) {
    Seconds duration{};
    std::size_t reservoir = 0;
    bytes = withoutLeadingTag(bytes);
    // The body runs at least once, so an empty file, or one that is only a tag, fails in frameAt
    // instead of lasting no time.
    do {
        const Frame frame = frameAt(bytes);
        // Must precede the side information check, which reads within the frame's length.
        if (frame.length > bytes.size()) throw std::runtime_error("the MP3 file is cut short");
        reservoir += checkSideInformation(bytes, frame, reservoir);
        bytes.remove_prefix(frame.length);
        duration += frame.duration;
    } while (!bytes.empty() && !bytes.starts_with("TAG") && !bytes.starts_with("APETAGEX"));
    return duration;
}

}  // namespace zv
