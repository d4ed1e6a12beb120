#pragma once

#include <string>
#include <string_view>

namespace zv {

// The game's text is UTF-8, and a Java host's is UTF-16. Each conversion gives well-formed text: what cannot
// be read (a byte that starts no character, a sequence cut short, a lone surrogate) becomes U+FFFD.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);
/// The same text, with each ill-formed part replaced.
std::string wellFormedUtf8(std::string_view text);

}  // namespace zv
