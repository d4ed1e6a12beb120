#include "engine/audio/Mp3.hpp"

#include <array>
#include <stdexcept>

namespace zv {
namespace {

struct Frame {
    std::size_t length;
    Seconds duration;
};

unsigned byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

std::string_view withoutLeadingTag(std::string_view bytes) {
    constexpr std::size_t kHeader = 10;
    if (!bytes.starts_with("ID3") || bytes.size() < kHeader) return bytes;
    std::size_t length = 0;
    for (std::size_t index = 6; index < kHeader; ++index) length = length << 7 | (byteAt(bytes, index) & 0x7F);
    return bytes.substr(std::min(bytes.size(), kHeader + length));
}

/// Reads the header of a layer III frame.
Frame frameAt(std::string_view bytes) {
    constexpr std::array kVersion1Kilobits{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array kVersion2Kilobits{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array kSampleRates{44100, 48000, 32000, 0};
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
    return {samples / 8 * kilobits * 1000 / sampleRate + padding, Seconds(samples) / sampleRate};
}

}  // namespace

Seconds mp3Duration(std::string_view bytes) {
    Seconds duration{};
    bytes = withoutLeadingTag(bytes);
    do {
        const Frame frame = frameAt(bytes);
        if (frame.length > bytes.size()) throw std::runtime_error("the MP3 file is cut short");
        bytes.remove_prefix(frame.length);
        duration += frame.duration;
    } while (!bytes.empty() && !bytes.starts_with("TAG") && !bytes.starts_with("APETAGEX"));
    return duration;
}

}  // namespace zv
