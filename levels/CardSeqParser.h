#pragma once
// The text of a card-sequence file: records "{" n, n, ... "}" where every
// number is followed by ","; "//" comments to the end of the line; commas
// and white space between records are ignored.

#include <cstddef>
#include <string_view>
#include <vector>

class CardSeqParser {
public:
    // Texts must be shorter than this; a longer file is rejected.
    static constexpr std::size_t kMaxTextSize = 40960;

    // Every closed record of the text, in order. The text ends at its first
    // zero byte. A field that is not a plain decimal int (stray characters,
    // out of int range, empty) is read as 0. A number not followed by a comma
    // before "}" is dropped. A record still open at the end is dropped.
    static std::vector<std::vector<int>> parseRecords(std::string_view text);

    // Record `attempt` (1 = first) of the text, marker first, or empty when
    // there is no such record or its marker is −1. Card codes after the
    // marker that are not 0..53 are replaced by 0 (skipped by the deal).
    static std::vector<int> recordForAttempt(std::string_view text, int attempt);

    // The same from the scrambled bytes of a file; empty when the file is
    // kMaxTextSize bytes or longer.
    static std::vector<int> recordFromFile(std::string_view fileBytes, int attempt);
};
