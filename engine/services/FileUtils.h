#pragma once
// File access for the game: assets found through an ordered list of search
// paths, and a writable folder for everything the game stores.
//
// The first search path is the assets root: $TABLORA_ASSETS when set, else
// the source tree's assets/ folder. A relative search path (the game adds
// "res") is taken relative to the assets root. Names are joined plainly to
// each search path; absolute names are used as they are.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils* getInstance();

    // Adds a search path (stored with a trailing '/'), last or first.
    void addSearchPath(const std::string& path, bool front = false);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return m_searchPaths; }
    // $TABLORA_ASSETS, else the compiled-in assets folder; ends in '/'.
    static std::string getDefaultAssetsRoot();

    // The first search path holding a regular file of that name; an absolute
    // name as it is when it exists; empty when nothing matches.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // The whole file, or empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<uint8_t> getDataFromFile(const std::string& name) const;

    // Atomic replace: the data goes to a temporary file in the same folder,
    // is flushed to disk and renamed over fullPath. On false the old file
    // is untouched and no temporary file is left.
    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);

    // The folder for the game's own files, ending in '/', created on first
    // use: set explicitly, else $XDG_DATA_HOME/tablora/, else
    // ~/.local/share/tablora/.
    std::string getWritablePath();
    // An empty path restores the default.
    void setWritablePath(const std::string& path);

    // Creates the folder and its parents; true when it exists afterwards.
    bool createDirectory(const std::string& path);
    // True when the file is gone afterwards (also when it never existed).
    bool removeFile(const std::string& path);

    // Back to the default search path and writable folder (tests).
    void reset();

private:
    FileUtils();
    bool writeBytes(const char* data, size_t size, const std::string& fullPath);
    std::string resolveSearchPath(const std::string& path) const;

    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

} // namespace engine
