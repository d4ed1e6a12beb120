/*
 * Checks the conversions between UTF-8 and UTF-16 in both directions: well-formed text comes back
 * byte for byte, and each unreadable piece becomes one U+FFFD. wellFormedUtf8 and a trip through
 * UTF-16 must agree on the result.
 */
#include "engine/core/Unicode.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

TEST(Unicode, TextCrossesToUtf16AndBackUnchanged) {
    for (const std::string& text :
         std::vector<std::string>{"", "bride", "data-\xf0\x9f\x98\x80", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac",
                                  std::string("a\0b", 3), "\xf4\x8f\xbf\xbf \xef\xbf\xbf"}) {
        EXPECT_EQ(toUtf8(toUtf16(text)), text);
        EXPECT_EQ(wellFormedUtf8(text), text);
    }
    EXPECT_EQ(toUtf16("data-\xf0\x9f\x98\x80"), u"data-\U0001F600");
    EXPECT_EQ(toUtf8(u"\U0001F600"), "\xf0\x9f\x98\x80");
}

TEST(Unicode, WhatCannotBeReadBecomesOneReplacementEach) {
    const std::string r = "\xef\xbf\xbd";
    // A sequence that starts rightly and breaks off counts as one piece, so f0 9f 98 gives one
    // mark. Where the second byte is already impossible after the first, each byte stands alone:
    // f4 90 80 80 gives four.
    const std::pair<std::string, std::string> utf8[]{
        {"\xff", r},
        {"a\x80z", "a" + r + "z"},
        {"\xc0\xaf", r + r},          // an overlong slash
        {"\xed\xa0\x80", r + r + r},  // a surrogate, as the host's own encoding writes it
        {"\xf0\x9f\x98", r},          // an emoji cut short
        {"\xf0\x9f\x98z", r + "z"},
        {"\xf4\x90\x80\x80", r + r + r + r},  // beyond U+10FFFF
        {"\xe2\x82", r},
    };
    for (const auto& [text, readable] : utf8) {
        EXPECT_EQ(wellFormedUtf8(text), readable) << text;
        EXPECT_EQ(toUtf8(toUtf16(text)), readable) << text;
    }

    const std::pair<std::u16string, std::string> utf16[]{
        {u"\xD83D", r},
        {u"\xDE00", r},
        {u"a\xD83Dz", "a" + r + "z"},
        {u"\xDE00\xD83D", r + r},
        {u"\xD83D\xD83D\xDE00", r + "\xf0\x9f\x98\x80"},
    };
    for (const auto& [text, readable] : utf16) EXPECT_EQ(toUtf8(text), readable);
}

}  // namespace
}  // namespace zv
