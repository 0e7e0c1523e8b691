// scramble: turns a card-sequence text into the scrambled file the game
// reads, and back.
//
//   scramble encode TEXT FILE   scramble TEXT into FILE (refused when the
//                               text is too long for the game to read)
//   scramble decode FILE TEXT   unscramble FILE into TEXT
// encode also prints how many records the game will find in the text.

#include "levels/CardSeqCipher.h"
#include "levels/CardSeqParser.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readFile(const char* path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    bytes = buffer.str();
    return true;
}

bool writeFile(const char* path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out << bytes) && static_cast<bool>(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc == 4 ? argv[1] : "";
    if (mode != "encode" && mode != "decode") {
        std::fprintf(stderr, "usage: scramble encode TEXT FILE | scramble decode FILE TEXT\n");
        return 2;
    }
    std::string input;
    if (!readFile(argv[2], input)) {
        std::fprintf(stderr, "scramble: cannot read %s\n", argv[2]);
        return 1;
    }
    if (mode == "encode") {
        if (input.size() >= CardSeqParser::kMaxTextSize) {
            std::fprintf(stderr, "scramble: %s has %zu bytes; the game reads texts of less than %zu bytes\n", argv[2],
                         input.size(), CardSeqParser::kMaxTextSize);
            return 1;
        }
        std::printf("%zu records\n", CardSeqParser::parseRecords(input).size());
    }
    if (!writeFile(argv[3], CardSeqCipher::apply(input))) {
        std::fprintf(stderr, "scramble: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
