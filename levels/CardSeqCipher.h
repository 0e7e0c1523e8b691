#pragma once
// The scrambling of card-sequence files: byte i is XORed with a mask that
// depends on i modulo a fixed period. Scrambling and unscrambling are the
// same operation.

#include <cstddef>
#include <string>
#include <string_view>

class CardSeqCipher {
public:
    static constexpr std::size_t kPeriod = 64;

    // The mask of byte position i.
    static unsigned char mask(std::size_t i);
    // The bytes with every position's mask applied.
    static std::string apply(std::string_view bytes);
};
