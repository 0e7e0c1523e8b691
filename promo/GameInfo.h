#pragma once
// One promoted game as a feed gives it: five texts carried as
// received. The panels use the icon and link; the ad configuration reads
// configValue.

#include <string>

struct GameInfo {
    std::string gameName;    // slot 0: the game's name (feed 1 only)
    std::string iconUrl;     // slot 1: its picture's URL
    std::string linkUrl;     // slot 2: its store page
    std::string configValue; // slot 3: one ad configuration value (feed 5); feed 1's fourth field
    std::string extraText;   // slot 4: feed 1's fifth field

    bool operator==(const GameInfo&) const = default;
};

// The part of a URL after its last "/" (all of it without one): by
// convention the picture's file name, and the key of the game's tap
// counters, unchanged whatever the cache makes of it.
inline std::string promoFileName(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}
