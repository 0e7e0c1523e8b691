#pragma once
// The fonts text is drawn with. The game names fonts by file ("junegull.ttf",
// "CoopaBlacka.ttf") or family ("Arial"); a font map file ("fonts/fontmap.txt"
// in the assets) says which installed fonts stand in for each name, and which
// fonts supply the glyphs a face lacks, script by script:
//
//   face NAME WEIGHT FILE [INDEX]        a file for NAME (several lines: tried in order)
//   fallback WEIGHT SCRIPT FILE [INDEX]  a file for SCRIPT under faces of WEIGHT
//   default NAME                         the face for names the map does not list
//
// WEIGHT is "regular" or "bold"; SCRIPT is latin (Latin, Cyrillic, Greek and
// the common signs), arabic, devanagari, cjk-jp, cjk-kr or cjk-sc. FILE is an
// absolute path or an asset name; INDEX picks a face of a collection. Lines
// naming files that do not exist are skipped, so a map can list alternatives;
// a face left with none of its files is logged once (the fallbacks draw it),
// and so is a font file that cannot be opened.
// A font file of the game's name among the assets always comes first.
//
// Han characters take the Japanese face when the text has kana, the Korean
// one when it has Hangul, else the Simplified Chinese one.

#include "desktop/sdl/CodePoints.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace desktop {

class FontLibrary {
public:
    // Reads the map from the assets; a missing map leaves DejaVu Sans for everything.
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Replaces the map with the text of one (tests).
    void loadMap(std::string_view text);

    // The font for a code point of `script` in the named face at `pixels`
    // (the first in the chain that has the glyph, else the first of the
    // chain); null, with one log line, when no font file can be opened.
    TTF_Font* fontFor(const std::string& face, Script script, char32_t codePoint, int pixels);
    // The face's own first font at `pixels` (its vertical metrics set a line).
    TTF_Font* primaryFont(const std::string& face, int pixels);

    // Closes every open font (they are opened again on use); fonts handed
    // out before are invalid afterwards.
    void closeAll();
    // closeAll() once many sizes are open; call between texts, never while
    // holding fonts.
    void trim();

private:
    struct FontFile {
        std::string path;
        long index = 0;
    };
    struct Face {
        bool bold = false;
        std::vector<FontFile> files;
    };
    const Face& faceFor(const std::string& name);
    const std::vector<FontFile>& chainFor(const std::string& name, Script script);
    TTF_Font* open(const FontFile& file, int pixels);
    static bool exists(const std::string& path);
    static std::string resolve(const std::string& file);

    std::map<std::string, Face, std::less<>> m_faces;
    std::vector<FontFile> m_fallbacks[2][static_cast<int>(Script::COUNT)]; // [bold][script]
    std::string m_defaultFace;
    // Chains by face name and script, built on first use.
    std::map<std::string, std::vector<std::vector<FontFile>>, std::less<>> m_chains;
    // Open fonts by (path, face index, pixels); looked up without copying the path.
    std::map<std::tuple<std::string, long, int>, TTF_Font*, std::less<>> m_open;
    bool m_reportedNone = false;
    // Font files (path and face index) that failed to open, reported once.
    std::set<std::pair<std::string, long>> m_unreadable;
};

} // namespace desktop
