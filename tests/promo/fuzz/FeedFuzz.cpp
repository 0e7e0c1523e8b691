// Feeds arbitrary bytes to the promotion feed parsers (promo/FeedParser.h)
// and checks what they promise: fields hold no separator and account for
// every byte after the skipped ones, the thresholds, the number of records
// and their slots, the text check against a second UTF-8 reader, and the
// ad configuration's atoi against the C library.
//
// TABLORA_FUZZ_FEED 1 … 5 fuzzes one feed; 0 runs every feed on each input
// (the corpus replay of CI).

#include "promo/FeedParser.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#ifndef TABLORA_FUZZ_FEED
#define TABLORA_FUZZ_FEED 0
#endif

namespace {

using FeedParser::Feed;

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool isSeparator(char c, Feed feed) {
    if (feed == Feed::Games || feed == Feed::MoresGames) return c == '*';
    return c == '*' || c == '\t' || c == '\n';
}

// UTF-8 by the table of well-formed byte sequences (Unicode 3.9, table 3-7).
bool wellFormedText(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    auto in = [&](size_t k, unsigned lo, unsigned hi) { return i + k < n && s[i + k] >= lo && s[i + k] <= hi; };
    while (i < n) {
        const unsigned c = s[i];
        if (c <= 0x7f) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return false;
            i += 1;
        } else if (c >= 0xc2 && c <= 0xdf && in(1, 0x80, 0xbf)) {
            i += 2;
        } else if (c == 0xe0 && in(1, 0xa0, 0xbf) && in(2, 0x80, 0xbf)) {
            i += 3;
        } else if (((c >= 0xe1 && c <= 0xec) || c == 0xee || c == 0xef) && in(1, 0x80, 0xbf) && in(2, 0x80, 0xbf)) {
            i += 3;
        } else if (c == 0xed && in(1, 0x80, 0x9f) && in(2, 0x80, 0xbf)) {
            i += 3;
        } else if (c == 0xf0 && in(1, 0x90, 0xbf) && in(2, 0x80, 0xbf) && in(3, 0x80, 0xbf)) {
            i += 4;
        } else if (c >= 0xf1 && c <= 0xf3 && in(1, 0x80, 0xbf) && in(2, 0x80, 0xbf) && in(3, 0x80, 0xbf)) {
            i += 4;
        } else if (c == 0xf4 && in(1, 0x80, 0x8f) && in(2, 0x80, 0xbf) && in(3, 0x80, 0xbf)) {
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

void fuzzFeed(std::string_view body, Feed feed) {
    const std::vector<std::string> fields = FeedParser::splitFields(body, feed);
    const size_t n = fields.size();

    // Fields: no separators inside; with the separators between them they
    // cover exactly the bytes after the skipped ones.
    size_t bytes = 0;
    for (const std::string& field : fields) {
        for (char c : field) check(!isSeparator(c, feed));
        bytes += field.size();
    }
    size_t start = 0;
    if (feed == Feed::MoresGames) start = FeedParser::kFeed2HeaderBytes;
    if (feed == Feed::Games) {
        const size_t star = body.find('*');
        start = star == std::string_view::npos ? 0 : star + 1;
    }
    if (body.empty() || body.size() <= start) {
        check(n == 0 || (feed == Feed::Games && n == 1 && fields[0].empty()));
        if (feed == Feed::MoresGames) check(n == 0);
    } else {
        check(n >= 1);
        check(bytes + (n - 1) == body.size() - start);
    }

    // Records: the thresholds, the counts and the slots.
    const auto records = FeedParser::buildRecords(fields, feed);
    check(records == FeedParser::parse(body, feed));
    switch (feed) {
    case Feed::Games:
        check(records.has_value() == (n > 4));
        if (records) {
            check(records->size() == n / 5);
            for (size_t r = 0; r < records->size(); ++r) {
                const GameInfo& g = (*records)[r];
                check(g.gameName == fields[5 * r] && g.iconUrl == fields[5 * r + 1] &&
                      g.linkUrl == fields[5 * r + 2] && g.configValue == fields[5 * r + 3] &&
                      g.extraText == fields[5 * r + 4]);
            }
        }
        break;
    case Feed::MoresGames:
        check(records.has_value() == (n > 1));
        if (records) {
            check(records->size() == (n - 1) / 2);
            for (size_t r = 0; r < records->size(); ++r) {
                const GameInfo& g = (*records)[r];
                check(g.iconUrl == fields[2 * r] && g.linkUrl == fields[2 * r + 1] && g.gameName.empty() &&
                      g.configValue.empty() && g.extraText.empty());
            }
        }
        break;
    case Feed::BigMoresGames:
    case Feed::SettingMoresGames:
        check(records.has_value() == (n > 1));
        if (records) {
            size_t expected = 0, k = 0;
            for (size_t r = 0; 2 * r + 2 < n; ++r) {
                if (fields[2 * r].empty() || fields[2 * r + 1].empty()) continue;
                ++expected;
                check(k < records->size());
                const GameInfo& g = (*records)[k++];
                check(g.linkUrl == fields[2 * r] && g.iconUrl == fields[2 * r + 1] && g.gameName.empty());
            }
            check(records->size() == expected);
        }
        break;
    case Feed::ShowAd:
        check(records.has_value() == (n > 3));
        if (records) {
            size_t k = 0;
            for (size_t i = 3; i < n; ++i) {
                if (fields[i].empty()) continue;
                check(k < records->size() && (*records)[k].configValue == fields[i] &&
                      (*records)[k].iconUrl.empty());
                ++k;
            }
            check(k == records->size());
            // The ad configuration reads its values like atoi.
            for (const GameInfo& g : *records) {
                const int value = FeedParser::toInt(g.configValue);
                const std::string text(g.configValue.c_str()); // stops at a NUL, as atoi does
                errno = 0;
                const long reference = std::strtol(text.c_str(), nullptr, 10);
                if (errno == 0 && reference >= INT_MIN && reference <= INT_MAX)
                    check(value == static_cast<int>(reference));
            }
        }
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    check(FeedParser::isFeedText(body) == wellFormedText(body));
    if (TABLORA_FUZZ_FEED >= 1 && TABLORA_FUZZ_FEED <= 5) {
        fuzzFeed(body, static_cast<Feed>(TABLORA_FUZZ_FEED));
    } else {
        for (int feed = 1; feed <= 5; ++feed) fuzzFeed(body, static_cast<Feed>(feed));
    }
    return 0;
}
