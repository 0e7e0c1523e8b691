#include "desktop/sdl/FontLibrary.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <sstream>
#include <sys/stat.h>

namespace desktop {

namespace {

constexpr const char* kMapFile = "fonts/fontmap.txt";
// Counts entries of m_open, one per file, index and size, including those that failed to open.
// Trimming starts at the 97th.
constexpr size_t kMaxOpenFonts = 96;
constexpr const char* kLastResort = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool parseScript(const std::string& word, Script& script) {
    static constexpr std::pair<const char*, Script> kNames[] = {
        {"latin", Script::LATIN},   {"arabic", Script::ARABIC}, {"devanagari", Script::DEVANAGARI},
        {"cjk-jp", Script::CJK_JP}, {"cjk-kr", Script::CJK_KR}, {"cjk-sc", Script::CJK_SC},
    };
    for (const auto& [name, value] : kNames) {
        if (word == name) {
            script = value;
            return true;
        }
    }
    return false;
}

// Writes `bold` only for a known word; any other word makes the map line be reported.
bool parseWeight(const std::string& word, bool& bold) {
    if (word != "regular" && word != "bold") return false;
    bold = word == "bold";
    return true;
}

} // namespace

FontLibrary::FontLibrary() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string map = files->getStringFromFile(kMapFile);
    // The second try covers a run from the directory above the assets.
    if (map.empty()) map = files->getStringFromFile(std::string("res/") + kMapFile);
    if (map.empty()) engine::log("no font map (%s): every text uses %s", kMapFile, kLastResort);
    loadMap(map);
}

// Fonts have to be closed while SDL_ttf is still initialised, so this object must be destroyed
// before TTF_Quit.
FontLibrary::~FontLibrary() { closeAll(); }

void FontLibrary::trim() {
    // Sizes come and go while texts scale; fonts are cheap to open again.
    if (m_open.size() > kMaxOpenFonts) closeAll();
}

void FontLibrary::closeAll() {
    for (auto& [key, font] : m_open)
        if (font) TTF_CloseFont(font);
    m_open.clear();
}

bool FontLibrary::exists(const std::string& path) {
    struct stat info {};
    // stat follows links, so a link to a regular file counts, while a directory does not.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Callers take an empty result as "not found" and leave the file out.
std::string FontLibrary::resolve(const std::string& file) {
    if (!file.empty() && file[0] == '/') return exists(file) ? file : std::string();
    return engine::FileUtils::getInstance()->fullPathForFilename(file);
}

void FontLibrary::loadMap(std::string_view text) {
    closeAll();
    m_faces.clear();
    m_chains.clear();
    for (auto& byWeight : m_fallbacks)
        for (auto& list : byWeight) list.clear();
    m_defaultFace.clear();

    std::istringstream lines{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // The cut applies anywhere in a line, so a file name in the map cannot contain '#'.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind)) continue;
        std::string name, weight, script, file;
        long index = 0;
        bool bold = false;
        Script parsedScript = Script::LATIN;
        bool ok = false;
        if (kind == "face" && words >> name >> weight >> file && parseWeight(weight, bold)) {
            // The index is optional: when no number follows, the read fails and index is 0.
            words >> index;
            // The entry is made even if the file is missing, so a listed name without usable files
            // does not turn to the default face. It still picks the weight of the fallbacks.
            Face& face = m_faces[name];
            // The weight is settled by the first line whose file exists. A bold line with a
            // missing file followed by a regular line with a present one gives a regular face.
            if (face.files.empty()) face.bold = bold;
            if (std::string path = resolve(file); !path.empty()) face.files.push_back({path, index});
            ok = true;
        } else if (kind == "fallback" && words >> weight >> script >> file && parseWeight(weight, bold) &&
                   parseScript(script, parsedScript)) {
            words >> index;
            if (std::string path = resolve(file); !path.empty())
                m_fallbacks[bold][static_cast<int>(parsedScript)].push_back({path, index});
            ok = true;
        } else if (kind == "default" && words >> name) {
            // Only the name is kept and looked up later, so the default line may come before its
            // face lines; the last default line wins.
            m_defaultFace = name;
            ok = true;
        }
        if (!ok) engine::log("font map line %d not understood: %s", number, line.c_str());
    }
}

const FontLibrary::Face& FontLibrary::faceFor(const std::string& name) {
    auto it = m_faces.find(name);
    if (it == m_faces.end() && !m_defaultFace.empty()) it = m_faces.find(m_defaultFace);
    if (it != m_faces.end()) return it->second;
    // Static, so the returned reference outlives the call. It has no files and regular weight.
    static const Face kNone;
    return kNone;
}

const std::vector<FontLibrary::FontFile>& FontLibrary::chainFor(const std::string& name, Script script) {
    auto it = m_chains.find(name);
    if (it == m_chains.end()) {
        std::vector<std::vector<FontFile>> chains(static_cast<int>(Script::COUNT));
        std::vector<FontFile> own;
        // A file of the game's own name among the assets wins.
        if (std::string shipped = engine::FileUtils::getInstance()->fullPathForFilename(name); !shipped.empty())
            own.push_back({shipped, 0});
        else if (std::string inFonts = engine::FileUtils::getInstance()->fullPathForFilename("fonts/" + name);
                 !inFonts.empty())
            own.push_back({inFonts, 0});
        const Face& face = faceFor(name);
        own.insert(own.end(), face.files.begin(), face.files.end());
        if (own.empty()) engine::log("no font file of \"%s\" is installed: its texts use the fallbacks", name.c_str());
        for (int s = 0; s < static_cast<int>(Script::COUNT); ++s) {
            const auto& fallbacks = m_fallbacks[face.bold][s];
            auto& chain = chains[s];
            // Latin text prefers the face; other scripts prefer fonts made for them.
            if (s == static_cast<int>(Script::LATIN)) {
                chain = own;
                chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
            } else {
                chain = fallbacks;
                chain.insert(chain.end(), own.begin(), own.end());
                const auto& latin = m_fallbacks[face.bold][static_cast<int>(Script::LATIN)];
                chain.insert(chain.end(), latin.begin(), latin.end());
            }
            if (exists(kLastResort)) chain.push_back({kLastResort, 0});
        }
        it = m_chains.emplace(name, std::move(chains)).first;
    }
    return it->second[static_cast<int>(script)];
}

TTF_Font* FontLibrary::open(const FontFile& file, int pixels) {
    auto it = m_open.find(std::make_tuple(std::string_view(file.path), file.index, pixels));
    if (it != m_open.end()) return it->second;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixels, file.index);
    if (!font) {
        if (m_unreadable.emplace(file.path, file.index).second)
            engine::log("cannot open font %s: %s", file.path.c_str(), TTF_GetError());
    } else {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    m_open.emplace(std::make_tuple(file.path, file.index, pixels), font);
    return font;
}

// Files are opened only up to the first match. If A cannot be opened, B lacks the glyph and C has
// it, C is returned; if C lacks it too, the result is B.
TTF_Font* FontLibrary::fontFor(const std::string& face, Script script, char32_t codePoint, int pixels) {
    const auto& chain = chainFor(face, script);
    TTF_Font* first = nullptr;
    for (const FontFile& file : chain) {
        TTF_Font* font = open(file, pixels);
        if (!font) continue;
        if (!first) first = font;
        if (TTF_GlyphIsProvided32(font, codePoint)) return font;
    }
    if (!first && !m_reportedNone) {
        m_reportedNone = true;
        engine::log("no font can be opened for \"%s\": texts are not drawn", face.c_str());
    }
    return first;
}

TTF_Font* FontLibrary::primaryFont(const std::string& face, int pixels) {
    // The Latin chain starts with the face's own files, but a face without an 'A' gives way to the
    // first later font that has one.
    return fontFor(face, Script::LATIN, U'A', pixels);
}

} // namespace desktop
