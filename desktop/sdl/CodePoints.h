#pragma once
// What text layout needs to know about a code point: which fonts draw it,
// which way it runs and whether a line may break before it.

#include <cstdint>
#include <string_view>

namespace desktop {

// The script whose fonts draw a code point. LATIN also covers Cyrillic,
// Greek and the common signs; CJK_SC stands for Han until the whole text
// decides (cjkScriptFor).
enum class Script : uint8_t { LATIN, ARABIC, DEVANAGARI, CJK_JP, CJK_KR, CJK_SC, COUNT };

Script scriptOf(char32_t codePoint);
// Written right to left (Arabic, Hebrew).
bool isRightToLeft(char32_t codePoint);
// Takes its direction from its neighbours: spaces, punctuation, signs, digits.
bool isNeutral(char32_t codePoint);
// Joins the character before it (combining marks, vowel signs): no line
// break and no change of font may come before it.
bool isCombining(char32_t codePoint);
// The CJK face for Han characters in this text: Japanese when it has kana,
// Korean when it has Hangul, else Simplified Chinese.
Script cjkScriptFor(std::string_view utf8);
// ISO 15924 tag for shaping a run of this script ("Latn", "Cyrl", "Arab", …).
const char* scriptTag(Script script, char32_t firstStrong);

// Decodes the code point at `pos` and moves past it; a malformed or
// truncated sequence gives U+FFFD and moves one byte.
char32_t nextCodePoint(std::string_view utf8, size_t& pos);

} // namespace desktop
