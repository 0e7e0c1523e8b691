// tablora_monkey: a random player through every screen of the game, checking
// its invariants after every event (Monkey.h).
//
//   tablora_monkey --seed S --events N [--data-dir D] [--script FILE] [--probe-every K]

#include "Monkey.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: tablora_monkey --seed S --events N [--data-dir D] [--script FILE] [--probe-every K]\n");
    return 2;
}

bool parseWhole(const std::string& word, long long low, long long& out) {
    char* end = nullptr;
    out = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0' && out >= low;
}

} // namespace

int main(int argc, char** argv) {
    MonkeyOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        long long number = 0;
        if (flag == "--seed" && parseWhole(value, 0, number)) {
            options.seed = static_cast<uint64_t>(number);
        } else if (flag == "--events" && parseWhole(value, 1, number)) {
            options.events = number;
        } else if (flag == "--probe-every" && parseWhole(value, 1, number)) {
            options.probeEvery = static_cast<int>(number);
        } else if (flag == "--data-dir") {
            options.dataDir = value;
        } else if (flag == "--script") {
            options.scriptPath = value;
        } else {
            return usage();
        }
    }
    return runMonkey(options);
}
