/*
 * Computes each byte's mask from its position instead of a stored table, so position 64 gets
 * position 0's mask again.
 */
#include "levels/CardSeqCipher.h"

unsigned char CardSeqCipher::mask(std::size_t i)
{
    const unsigned k = static_cast<unsigned>(i % kPeriod);
    return static_cast<unsigned char>((k * 151u + 0x5Bu) ^ (k << 3));
}

std::string CardSeqCipher::apply(std::string_view bytes)
{
    std::string out(bytes);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ mask(i));
    return out;
}
