/*
 * Finds assets by trying a name against an ordered list of folders, reads them whole, and replaces
 * written files with one rename. Non-empty folder strings carry a trailing '/', so lookup is plain
 * concatenation. Reads go through fullPathForFilename, whose empty result for a missing file
 * becomes empty content, while writes take a full path and skip the search. The writable folder is
 * worked out on first request and kept until set or reset.
 */
#include "engine/services/FileUtils.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef TABLORA_ASSET_DIR
#define TABLORA_ASSET_DIR "assets"
#endif

namespace engine {

namespace {

std::string withSlash(std::string path) {
    // An empty path stays empty, which setWritablePath relies on to restore the default.
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Takes the size from the end offset, then reads once. A short read gives an empty container
// rather than part of a file, so callers cannot tell an empty file from a failed read.
template <class Container>
Container readWhole(const std::string& path) {
    Container out;
    if (path.empty()) return out;
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        in.read(reinterpret_cast<char*>(out.data()), size);
        if (in.gcount() != size) return Container{};
    }
    return out;
}

// write() may accept fewer bytes than asked, so the pointer and count move on by n until nothing
// is left; a call interrupted by a signal is retried.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Makes a completed rename durable.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Relative values of XDG_DATA_HOME and HOME are ignored. Without a usable HOME the password
// database supplies the folder, so /home/u gives /home/u/.local/share/tablora/.
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "tablora/";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* entry = ::getpwuid(::getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (home && home[0] == '/') return withSlash(home) + ".local/share/tablora/";
    log("FileUtils: no home folder; writing to the current folder");
    return "./";
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    m_searchPaths = {getDefaultAssetsRoot()};
    m_writablePath.clear();
}

std::string FileUtils::getDefaultAssetsRoot() {
    const char* assets = std::getenv("TABLORA_ASSETS");
    return withSlash(assets && *assets ? assets : TABLORA_ASSET_DIR);
}

// With the root "assets/", "res" becomes "assets/res/", "/data" becomes "/data/" and an empty path
// becomes the root itself.
std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (path.empty()) return getDefaultAssetsRoot();
    if (path.front() == '/') return withSlash(path);
    return getDefaultAssetsRoot() + withSlash(path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    const std::string resolved = resolveSearchPath(path);
    if (front)
        m_searchPaths.insert(m_searchPaths.begin(), resolved);
    else
        m_searchPaths.push_back(resolved);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    m_searchPaths.clear();
    for (const std::string& path : paths) m_searchPaths.push_back(resolveSearchPath(path));
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isRegularFile(name) ? name : std::string{};
    // Earlier folders win, so a path added at the front can override an asset of the same name.
    for (const std::string& folder : m_searchPaths) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<uint8_t>>(fullPathForFilename(name));
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath) {
    return writeBytes(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
    return writeBytes(reinterpret_cast<const char*>(data.data()), data.size(), fullPath);
}

bool FileUtils::writeBytes(const char* data, size_t size, const std::string& fullPath) {
    if (fullPath.empty() || fullPath.back() == '/') return false;
    const size_t slash = fullPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : fullPath.substr(0, slash + 1);
    // The temporary file sits beside the target because rename() cannot cross file systems;
    // mkstemp fills in the X's in place, hence the mutable data().
    std::string temp = fullPath + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp creates the file with mode 0600, so the mode is widened. The data must reach the
    // disk before the rename, or a crash could leave the final name on incomplete contents.
    bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, data, size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(temp.c_str(), fullPath.c_str()) != 0) ok = false;
    if (!ok) {
        log("FileUtils: cannot write %s: %s", fullPath.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

std::string FileUtils::getWritablePath() {
    if (m_writablePath.empty()) m_writablePath = defaultWritablePath();
    // Runs on every call, so a folder deleted meanwhile is made again; the path is returned even
    // when that fails.
    if (!createDirectory(m_writablePath)) log("FileUtils: cannot create the folder %s", m_writablePath.c_str());
    return m_writablePath;
}

void FileUtils::setWritablePath(const std::string& path) { m_writablePath = withSlash(path); }

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The folder itself is checked because create_directories returns false when it already
    // existed.
    return std::filesystem::is_directory(path, error);
}

bool FileUtils::removeFile(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    log("FileUtils: cannot remove %s: %s", path.c_str(), std::strerror(errno));
    return false;
}

} // namespace engine
