/*
 * Unscrambles a card-sequence file and picks one attempt's record from it. The bytes pass a size
 * check and the cipher, then a scanner that is either between records or inside one splits the
 * text, and the chosen record is cleaned last. Bad input gives zeros or an empty result, not an
 * error.
 */
#include "levels/CardSeqParser.h"

#include "levels/CardSeqCipher.h"

#include <charconv>
#include <string>

namespace {

// Longest field that can still be a valid int (sign, 10 digits, spaces aside).
constexpr std::size_t kMaxField = 64;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A field between separators: a decimal int with an optional sign and
// surrounding white space, else 0.
int readField(std::string_view field)
{
    while (!field.empty() && isSpace(field.front()))
        field.remove_prefix(1);
    while (!field.empty() && isSpace(field.back()))
        field.remove_suffix(1);
    // from_chars accepts a minus sign but no plus.
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    int value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // Stopping before the end means stray characters, so "12a" gives 0 and not 12.
    if (field.empty() || ec != std::errc() || ptr != end)
        return 0;
    return value;
}

} // namespace

std::vector<std::vector<int>> CardSeqParser::parseRecords(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::vector<int>> records;
    std::vector<int> record;
    std::string field;
    bool fieldTooLong = false;
    bool inRecord = false;

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            const std::size_t eol = text.find('\n', i);
            if (eol == std::string_view::npos)
                break;
            // The loop's own increment then lands on the newline.
            i = eol - 1; // the newline itself is white space
            continue;
        }
        if (!inRecord) {
            if (c == '{') {
                inRecord = true;
                record.clear();
                field.clear();
                fieldTooLong = false;
            }
            continue;
        }
        if (c == ',') {
            record.push_back(fieldTooLong ? 0 : readField(field));
            field.clear();
            fieldTooLong = false;
        } else if (c == '}') {
            // The pending field is not stored: "{1, 5, 9}" gives 1 and 5.
            records.push_back(record);
            inRecord = false;
        } else if (field.size() < kMaxField) {
            field.push_back(c);
        } else {
            // Flagged, not just cut: after 63 spaces, "12" would otherwise read as 1.
            fieldTooLong = true;
        }
    }
    return records;
}

std::vector<int> CardSeqParser::recordForAttempt(std::string_view text, int attempt)
{
    if (attempt < 1)
        return {};
    std::vector<std::vector<int>> records = parseRecords(text);
    // Attempt 3 needs three records and takes index 2.
    if (records.size() < static_cast<std::size_t>(attempt))
        return {};
    std::vector<int> record = std::move(records[static_cast<std::size_t>(attempt) - 1]);
    if (record.empty() || record.front() == -1)
        return {};
    // Starts at 1 to leave the marker as it is.
    for (std::size_t k = 1; k < record.size(); ++k)
        if (record[k] < 0 || record[k] > 53)
            record[k] = 0;
    return record;
}

std::vector<int> CardSeqParser::recordFromFile(std::string_view fileBytes, int attempt)
{
    if (fileBytes.size() >= kMaxTextSize)
        return {};
    return recordForAttempt(CardSeqCipher::apply(fileBytes), attempt);
}
