#pragma once
// The byte-exact field splitting and record building of the five promotion
// feeds. Pure functions of the body bytes: HttpHelper applies
// them to the responses, the fuzz targets to anything.
//
//   feed  separators        bytes skipped               record            kept when
//   1     "*"               all before the first "*"    f0..f4 -> 0..4    complete records
//   2     "*"               the first 8 bytes           icon, link        always
//   3, 4  tab, LF, "*"      none                        link, icon        both non-empty
//   5     tab, LF, "*"      the first 3 fields          configValue       non-empty
//
// A field is the text between separators; after the last byte the current
// field is appended even when empty; an empty body (a feed-2 body of 8
// bytes or less) has no fields. Records: feed 1 needs n > 4 fields and takes
// record r while 5r + 4 < n; feeds 2..4 need n > 1 and take pair r while
// 2r + 2 < n (one more field must follow a pair); feed 5 needs n > 3. Below
// its threshold a feed gives nothing and the list keeps its content.

#include "promo/GameInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace FeedParser {

enum class Feed { Games = 1, MoresGames = 2, BigMoresGames = 3, SettingMoresGames = 4, ShowAd = 5 };

// Feed 2 starts splitting at this byte index.
inline constexpr size_t kFeed2HeaderBytes = 8;
// Feed 5's records start at this field.
inline constexpr size_t kFeed5SkippedFields = 3;

std::vector<std::string> splitFields(std::string_view body, Feed feed);
// The new list, or nothing when the field count is below the feed's threshold.
std::optional<std::vector<GameInfo>> buildRecords(const std::vector<std::string>& fields, Feed feed);
// splitFields, then buildRecords.
std::optional<std::vector<GameInfo>> parse(std::string_view body, Feed feed);

// An ad configuration value read like the C library's atoi: leading blanks
// (space, \t \n \v \f \r), an optional sign, then decimal digits up to the
// first other byte; 0 without digits. Saturates at the int range instead of
// overflowing (where atoi's result is undefined).
int toInt(std::string_view text);

// Whether a body is plain text: valid UTF-8 without control bytes other than
// tab, line feed and carriage return. HttpHelper takes any other body (a
// binary or garbled answer) as a failed response: nothing parsed, nothing
// posted.
bool isFeedText(std::string_view body);

} // namespace FeedParser
