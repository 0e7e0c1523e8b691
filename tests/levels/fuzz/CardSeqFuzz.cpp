// Feeds arbitrary bytes to the card-sequence reader, as file bytes and as
// plain text, and checks what every answer promises.

#include "levels/CardSeqParser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// An empty record means no answer and passes. In any other the first number may not be -1 and the
// rest must lie in 0 to 53; a trap ends the process, which makes the fuzzer report the input.
void checkRecord(const std::vector<int>& record)
{
    if (record.empty())
        return;
    if (record.front() == -1)
        __builtin_trap();
    for (std::size_t k = 1; k < record.size(); ++k)
        if (record[k] < 0 || record[k] > 53)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte picks the attempt and stays part of the text: 9 gives 9 % 6 - 1 = 2. An empty
    // input has no byte to read.
    const int attempt = size == 0 ? 1 : static_cast<int>(data[0] % 6) - 1; // −1 .. 4
    const auto records = CardSeqParser::parseRecords(bytes);
    const std::vector<int> record = CardSeqParser::recordForAttempt(bytes, attempt);
    checkRecord(record);
    // The test for at least 1 comes first, because -1 cast to an unsigned size would look like a
    // huge attempt.
    if (attempt >= 1 && static_cast<std::size_t>(attempt) > records.size() && !record.empty())
        __builtin_trap();
    const std::vector<int> fromFile = CardSeqParser::recordFromFile(bytes, attempt);
    checkRecord(fromFile);
    if (size >= CardSeqParser::kMaxTextSize && !fromFile.empty())
        __builtin_trap();
    return 0;
}
