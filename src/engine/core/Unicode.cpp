/*
 * Converts text one character at a time. Each loop decodes the character at the front of its view,
 * drops the units it took and appends it in the target encoding. The decoders read the first unit
 * unchecked, so they need text that is not empty, and they take at least one unit, so the loops
 * end.
 */
#include "engine/core/Unicode.hpp"

namespace zv {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t character;
    // Units taken from the input: bytes for UTF-8, 16-bit units for UTF-16.
    std::size_t length;
};

/// The character at the start of `text`. An ill-formed part is replaced as a whole: a byte that starts
/// nothing, or the longest start of a sequence that goes no further.
Decoded decodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {lead, 1};

    std::size_t length = 0;
    char32_t character = 0;
    // The bounds of the second byte: they refuse overlong forms, surrogates and what lies beyond U+10FFFF.
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {kReplacement, 1};
    }
    for (std::size_t index = 1; index < length; ++index) {
        // The offending byte is not consumed, since it may start a character of its own. E2 82 41
        // gives one replacement of length 2, and the next call reads 41 as "A".
        if (index >= text.size() || byte(index) < low || byte(index) > high) return {kReplacement, index};
        // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        character = character << 6 | (byte(index) & 0x3F);
        // The narrowed bounds apply to the second byte alone; later ones may use the full range.
        low = 0x80;
        high = 0xBF;
    }
    return {character, length};
}

Decoded decodeUtf16(std::u16string_view text) {
    const char16_t first = text[0];
    const bool high = first >= 0xD800 && first <= 0xDBFF;
    const bool low = first >= 0xDC00 && first <= 0xDFFF;
    if (!high && !low) return {first, 1};
    // Takes just the one unit, so that whatever follows a lone surrogate is still read in its own
    // right.
    if (low || text.size() < 2 || text[1] < 0xDC00 || text[1] > 0xDFFF) return {kReplacement, 1};
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10 | 0x200), which is
    // 0x1F600.
    return {static_cast<char32_t>(0x10000 + ((first - 0xD800) << 10 | (text[1] - 0xDC00))), 2};
}

void appendUtf8(std::string& text, char32_t character) {
    const auto add = [&](unsigned value) { text.push_back(static_cast<char>(value)); };
    if (character < 0x80) {
        add(character);
    } else if (character < 0x800) {
        // The lead byte takes the bits above the low six: U+00E9 becomes C3 A9.
        add(0xC0 | character >> 6);
        add(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        add(0xE0 | character >> 12);
        add(0x80 | (character >> 6 & 0x3F));
        add(0x80 | (character & 0x3F));
    } else {
        add(0xF0 | character >> 18);
        add(0x80 | (character >> 12 & 0x3F));
        add(0x80 | (character >> 6 & 0x3F));
        add(0x80 | (character & 0x3F));
    }
}

}  // namespace

std::u16string toUtf16(std::string_view utf8) {
    std::u16string text;
    // Enough for any input, as no character takes more UTF-16 units than UTF-8 bytes.
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto [character, length] = decodeUtf8(utf8);
        utf8.remove_prefix(length);
        if (character < 0x10000) {
            text.push_back(static_cast<char16_t>(character));
        } else {
            text.push_back(static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF)));
        }
    }
    return text;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string text;
    // A first guess that suits ASCII; other text can need up to three bytes a unit, and the string
    // then grows.
    text.reserve(utf16.size());
    while (!utf16.empty()) {
        const auto [character, length] = decodeUtf16(utf16);
        utf16.remove_prefix(length);
        appendUtf8(text, character);
    }
    return text;
}

std::string wellFormedUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto [character, length] = decodeUtf8(text);
        text.remove_prefix(length);
        appendUtf8(result, character);
    }
    return result;
}

}  // namespace zv
