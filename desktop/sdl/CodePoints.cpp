/*
 * Classifies code points by fixed Unicode ranges and decodes UTF-8 for that purpose. scriptOf()
 * judges one character at a time, which cannot settle whose Han glyphs to use; cjkScriptFor()
 * settles that by scanning a whole text with nextCodePoint(). scriptTag() then names the run for
 * shaping from its script and its first strong character.
 */
#include "desktop/sdl/CodePoints.h"

namespace desktop {

namespace {

bool inRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool isKana(char32_t c) { return inRange(c, 0x3040, 0x30FF) || inRange(c, 0x31F0, 0x31FF) || inRange(c, 0xFF66, 0xFF9F); }

bool isHangul(char32_t c) {
    return inRange(c, 0x1100, 0x11FF) || inRange(c, 0x3130, 0x318F) || inRange(c, 0xAC00, 0xD7AF) ||
           inRange(c, 0xA960, 0xA97F) || inRange(c, 0xD7B0, 0xD7FF);
}

// Besides ideographs and radicals this takes in CJK punctuation and full-width forms, so they are
// drawn by the same fonts.
bool isHan(char32_t c) {
    return inRange(c, 0x2E80, 0x2FFF) || inRange(c, 0x3000, 0x303F) || inRange(c, 0x3400, 0x4DBF) ||
           inRange(c, 0x4E00, 0x9FFF) || inRange(c, 0xF900, 0xFAFF) || inRange(c, 0xFF00, 0xFF65) ||
           inRange(c, 0xFFE0, 0xFFEF) || inRange(c, 0x20000, 0x3FFFF);
}

} // namespace

Script scriptOf(char32_t c) {
    if (c < 0x0590) return Script::LATIN;
    if (inRange(c, 0x0600, 0x06FF) || inRange(c, 0x0750, 0x077F) || inRange(c, 0x08A0, 0x08FF) ||
        inRange(c, 0xFB50, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF))
        return Script::ARABIC;
    if (inRange(c, 0x0900, 0x097F) || inRange(c, 0xA8E0, 0xA8FF) || inRange(c, 0x1CD0, 0x1CFF))
        return Script::DEVANAGARI;
    if (isKana(c)) return Script::CJK_JP;
    if (isHangul(c)) return Script::CJK_KR;
    if (isHan(c)) return Script::CJK_SC;
    // Whatever no range claims falls to the Latin fonts, Hebrew letters included; scriptTag()
    // still tells those apart as "Hebr".
    return Script::LATIN;
}

// Overlaps with isNeutral(): the Arabic comma U+060C is true for both, so the order in which a
// caller asks matters.
bool isRightToLeft(char32_t c) {
    return inRange(c, 0x0590, 0x08FF) || inRange(c, 0xFB1D, 0xFDFF) || inRange(c, 0xFE70, 0xFEFF);
}

bool isNeutral(char32_t c) {
    if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return inRange(c, 0x0080, 0x00BF) || c == 0x00D7 || c == 0x00F7 || inRange(c, 0x2000, 0x206F) ||
           inRange(c, 0x20A0, 0x20CF) || inRange(c, 0x2100, 0x2BFF) || inRange(c, 0x3000, 0x3003) ||
           inRange(c, 0xFF01, 0xFF0F) || c == 0x060C || c == 0x061B || c == 0x061F || inRange(c, 0x0660, 0x066D) ||
           c == 0x06D4 || inRange(c, 0x06F0, 0x06F9);
}

// The zero-width joiners and variation selectors count as well, since they act on the character
// before them. U+093D is left out between its neighbours because it is a letter.
bool isCombining(char32_t c) {
    return inRange(c, 0x0300, 0x036F) || inRange(c, 0x0483, 0x0489) || inRange(c, 0x064B, 0x065F) || c == 0x0670 ||
           inRange(c, 0x06D6, 0x06ED) || inRange(c, 0x0900, 0x0903) || inRange(c, 0x093A, 0x093C) ||
           inRange(c, 0x093E, 0x094F) || inRange(c, 0x0951, 0x0957) || inRange(c, 0x0962, 0x0963) ||
           inRange(c, 0x1AB0, 0x1AFF) || inRange(c, 0x1DC0, 0x1DFF) || inRange(c, 0x200C, 0x200D) ||
           inRange(c, 0x20D0, 0x20FF) || inRange(c, 0x3099, 0x309A) || inRange(c, 0xFE00, 0xFE0F) ||
           inRange(c, 0xFE20, 0xFE2F);
}

Script cjkScriptFor(std::string_view utf8) {
    bool hangul = false;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = nextCodePoint(utf8, pos);
        // Kana decides at once, while Hangul has to wait for the end: a text with both is
        // Japanese. An empty text gives CJK_SC.
        if (isKana(c)) return Script::CJK_JP;
        hangul = hangul || isHangul(c);
    }
    return hangul ? Script::CJK_KR : Script::CJK_SC;
}

const char* scriptTag(Script script, char32_t firstStrong) {
    switch (script) {
    case Script::ARABIC: return "Arab";
    case Script::DEVANAGARI: return "Deva";
    // A Japanese or Korean run may begin with a Han character, and is then tagged "Hani".
    case Script::CJK_JP: return isKana(firstStrong) ? "Kana" : "Hani";
    case Script::CJK_KR: return isHangul(firstStrong) ? "Hang" : "Hani";
    case Script::CJK_SC: return "Hani";
    default: break;
    }
    if (inRange(firstStrong, 0x0400, 0x052F)) return "Cyrl";
    if (inRange(firstStrong, 0x0370, 0x03FF)) return "Grek";
    if (inRange(firstStrong, 0x0590, 0x05FF)) return "Hebr";
    return "Latn";
}

// The caller must make sure that pos is below the size, as the first byte is read unchecked. Each
// call moves at least one byte, so loops over a text end.
char32_t nextCodePoint(std::string_view s, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char b = byte(pos);
    int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || pos + length > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    // The shift strips the length bits from the lead byte. For C3 A9, C3 & 1F is 3, and 3 << 6 |
    // 29 gives U+00E9.
    char32_t c = length == 1 ? b : b & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char next = byte(pos + i);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start.
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    pos += length;
    // Rejects overlong forms, such as C0 80 for 0, along with surrogates and values past the last
    // code point. pos has already passed the whole sequence here, so it yields a single U+FFFD.
    if (c < kMin[length] || c > 0x10FFFF || inRange(c, 0xD800, 0xDFFF)) return 0xFFFD;
    return c;
}

} // namespace desktop
