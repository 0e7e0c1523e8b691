/*
 * Cuts a feed's body into fields and builds GameInfo records from them. parse chains splitFields
 * and buildRecords; both need the same feed, because records are found purely by field position.
 * toInt and isFeedText stand outside that path, one reading a number and the other judging a whole
 * body. No function keeps state between calls.
 */
#include "promo/FeedParser.h"

namespace FeedParser {

namespace {

bool isSeparator(unsigned char byte, Feed feed) {
    // Tabs and line feeds stay inside the fields of these two feeds.
    if (feed == Feed::Games || feed == Feed::MoresGames) return byte == '*';
    return byte == '*' || byte == '\t' || byte == '\n';
}

} // namespace

std::vector<std::string> splitFields(std::string_view body, Feed feed) {
    std::vector<std::string> fields;
    size_t start = 0;
    if (feed == Feed::MoresGames) {
        if (body.size() <= kFeed2HeaderBytes) return fields;
        start = kFeed2HeaderBytes;
    }
    if (start >= body.size()) return fields; // an empty body has no fields
    bool seenStar = false;                   // feed 1: the first "*" drops the header
    std::string field;
    for (size_t i = start; i < body.size(); ++i) {
        const auto byte = static_cast<unsigned char>(body[i]);
        if (!isSeparator(byte, feed)) {
            field.push_back(static_cast<char>(byte));
            continue;
        }
        if (feed == Feed::Games && !seenStar) {
            seenStar = true;
            field.clear();
            continue;
        }
        // Two separators in a row store an empty field, which keeps the later fields at their
        // positions.
        fields.push_back(std::move(field));
        field.clear();
    }
    // In feed 3, "a*b*" gives "a", "b" and an empty field; that third field is what lets
    // buildRecords accept the pair.
    fields.push_back(std::move(field));
    return fields;
}

// An empty list differs from nothing: two fields in feeds 2 to 4 pass the threshold but complete
// no pair, so the result is a list without records.
std::optional<std::vector<GameInfo>> buildRecords(const std::vector<std::string>& fields, Feed feed) {
    const size_t n = fields.size();
    std::vector<GameInfo> records;
    switch (feed) {
    case Feed::Games:
        if (n <= 4) return std::nullopt;
        // Twelve fields give two records, and the last two fields are dropped.
        for (size_t r = 0; 5 * r + 4 < n; ++r)
            records.push_back({fields[5 * r], fields[5 * r + 1], fields[5 * r + 2], fields[5 * r + 3],
                               fields[5 * r + 4]});
        return records;
    case Feed::MoresGames:
        if (n <= 1) return std::nullopt;
        for (size_t r = 0; 2 * r + 2 < n; ++r) {
            GameInfo info;
            info.iconUrl = fields[2 * r];
            info.linkUrl = fields[2 * r + 1];
            records.push_back(std::move(info));
        }
        return records;
    case Feed::BigMoresGames:
    case Feed::SettingMoresGames:
        if (n <= 1) return std::nullopt;
        for (size_t r = 0; 2 * r + 2 < n; ++r) {
            // The pair is skipped as a whole, so the next one still starts at an even field.
            if (fields[2 * r].empty() || fields[2 * r + 1].empty()) continue;
            GameInfo info;
            info.linkUrl = fields[2 * r];
            info.iconUrl = fields[2 * r + 1];
            records.push_back(std::move(info));
        }
        return records;
    case Feed::ShowAd:
        if (n <= kFeed5SkippedFields) return std::nullopt;
        for (size_t i = kFeed5SkippedFields; i < n; ++i) {
            if (fields[i].empty()) continue;
            GameInfo info;
            info.configValue = fields[i];
            records.push_back(std::move(info));
        }
        return records;
    }
    return std::nullopt;
}

std::optional<std::vector<GameInfo>> parse(std::string_view body, Feed feed) {
    return buildRecords(splitFields(body, feed), feed);
}

int toInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    constexpr long long kLimit = 2147483648LL; // |INT_MIN|
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping after each digit keeps the next multiplication far inside long long, however
        // many digits follow.
        if (value > kLimit) value = kLimit;
    }
    if (negative) return static_cast<int>(-value);
    // The limit is one above INT_MAX, so "9999999999" gives 2147483647, while with a minus sign it
    // gives −2147483648.
    return static_cast<int>(value >= kLimit ? kLimit - 1 : value);
}

bool isFeedText(std::string_view body) {
    // Plain char may be signed, and the range tests below need values of 0 … 255.
    const auto* p = reinterpret_cast<const unsigned char*>(body.data());
    const size_t size = body.size();
    for (size_t i = 0; i < size;) {
        const unsigned char byte = p[i];
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7f) return false;
            ++i;
            continue;
        }
        size_t length;
        unsigned long code;
        // The leads 0xc0 and 0xc1 could only start overlong forms, so two-byte sequences need no
        // later range test.
        if (byte >= 0xc2 && byte <= 0xdf) {
            length = 2;
            code = byte & 0x1f;
        } else if (byte >= 0xe0 && byte <= 0xef) {
            length = 3;
            code = byte & 0x0f;
        } else if (byte >= 0xf0 && byte <= 0xf4) {
            length = 4;
            code = byte & 0x07;
        } else {
            return false; // a continuation byte first, an overlong lead or past U+10FFFF
        }
        // A sequence cut off by the end of the body fails here, before the loop could read past
        // it.
        if (size - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xc0) != 0x80) return false;
            code = (code << 6) | (p[i + k] & 0x3f);
        }
        // The bytes e0 80 80 decode to 0, an overlong form, and ed a0 80 to 0xd800, a surrogate;
        // both are refused although their bit patterns fit.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10ffff)) ||
            (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

} // namespace FeedParser
