/*
 * Keeps downloaded pictures as files and hands them back decoded, with each file's modification
 * time as the record of its last use. Names turn into paths through fullPath, whose empty result
 * load, exists and remove treat as a miss and store as a refusal. store writes a temporary file,
 * checks it by decoding, renames it, then calls touch and trim; load calls touch after a
 * successful decode. The capacity and the last stamp are plain process-wide variables and trim
 * deletes temporary files, so calls must not overlap.
 */
#include "promo/PictureCache.h"

#include "engine/core/Log.h"
#include "engine/services/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

uint64_t g_capacity = PictureCache::kDefaultCapacity;
constexpr const char* kTempPrefix = ".part-";

// Strictly increasing stamps, so two uses within one clock tick keep their order.
fs::file_time_type nextStamp() {
    static fs::file_time_type last{};
    fs::file_time_type now = fs::file_time_type::clock::now();
    // A clock that stood still or was set back lands here too: with last at 1000 ticks and now at
    // 990, the stamp becomes 1001.
    if (now <= last) now = last + fs::file_time_type::duration(1);
    last = now;
    return now;
}

// An empty result stands for a missing, unreadable, oversized or truly empty file; only the
// oversized case sets *tooBig. Callers can pass the result straight to decodeWithinLimits, which
// turns down empty input.
std::vector<uint8_t> readFile(const std::string& path, size_t limit, bool* tooBig) {
    std::vector<uint8_t> bytes;
    *tooBig = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, so this test has to come before the cast to an unsigned type
    // below.
    if (size < 0) return bytes;
    // Checked before the resize, so a huge file costs no memory.
    if (static_cast<uint64_t>(size) > limit) {
        *tooBig = true;
        return bytes;
    }
    bytes.resize(static_cast<size_t>(size));
    // A short read drops everything, so a caller gets the whole file or nothing.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    return bytes;
}

// write may take fewer bytes than it was offered, hence the loop: of 10000 bytes with 4096 taken,
// data moves on by 4096 and 5904 remain. On false, part of the data may already be in the file.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            // A signal came before a byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

std::string PictureCache::folder() {
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + kFolderName + "/";
    // The result is not looked at: without the folder, the later opening or mkstemp fails and is
    // reported there. Since this runs on every call, a folder deleted meanwhile comes back.
    engine::FileUtils::getInstance()->createDirectory(path);
    return path;
}

bool PictureCache::isSafeName(const std::string& name) {
    // The test for a leading dot also keeps out "." and "..", which the character set below would
    // let through.
    if (name.empty() || name.size() > kMaxNameBytes || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

std::string PictureCache::hashedName(const std::string& url) {
    uint64_t hash = 14695981039346656037ull;
    // The bytes are taken as unsigned: a negative char would be sign-extended and flip the upper
    // bits of the hash, giving other names for URLs with non-ASCII bytes.
    for (unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[32];
    // The name has 4 + 16 = 20 characters, all in isSafeName's set, so fullPath accepts it.
    std::snprintf(text, sizeof text, "url-%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string PictureCache::cacheName(const std::string& fileName, const std::string& url) {
    return isSafeName(fileName) ? fileName : hashedName(url);
}

std::string PictureCache::fullPath(const std::string& name) {
    return isSafeName(name) ? folder() + name : std::string{};
}

bool PictureCache::exists(const std::string& name) {
    const std::string path = fullPath(name);
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

std::optional<engine::Image> PictureCache::decodeWithinLimits(const std::vector<uint8_t>& bytes) {
    // The byte limit is tested before the decoder runs; the sides are known only afterwards.
    if (bytes.empty() || bytes.size() > kMaxPictureBytes) return std::nullopt;
    std::optional<engine::Image> image = engine::Image::decode(bytes);
    if (!image || image->getWidth() > kMaxPictureSide || image->getHeight() > kMaxPictureSide) return std::nullopt;
    return image;
}

std::optional<engine::Image> PictureCache::load(const std::string& name) {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    bool tooBig = false;
    std::optional<engine::Image> image = decodeWithinLimits(readFile(path, kMaxPictureBytes, &tooBig));
    // Only a picture that decoded counts as used. A damaged file keeps its old time and so moves
    // towards being trimmed.
    if (image) touch(path);
    return image;
}

PictureCache::StoreResult PictureCache::store(const std::string& name, const std::string& body) {
    const std::string path = fullPath(name);
    if (path.empty()) return StoreResult::Refused;
    if (body.empty() || body.size() > kMaxPictureBytes) {
        engine::log("promotion picture %s: %zu bytes refused", name.c_str(), body.size());
        return StoreResult::Refused;
    }
    const std::string dir = folder();
    // The temporary file lies in the target folder so that the rename stays within one file system
    // and replaces an older picture in a single step. mkstemp writes the final name into this
    // string, so it must be modifiable.
    std::string temp = dir + kTempPrefix + "XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        engine::log("promotion picture %s: cannot write: %s", name.c_str(), std::strerror(errno));
        return StoreResult::NotWritten;
    }
    // mkstemp creates the file for its owner alone, hence the fchmod. The fsync comes before the
    // rename so that the final name does not come to stand for data not yet on disk.
    bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, body.data(), body.size()) && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is closed even when writing
    // failed.
    written = ::close(fd) == 0 && written;
    StoreResult result = written ? StoreResult::Stored : StoreResult::NotWritten;
    if (written) {
        bool tooBig = false;
        // Decodes what was read back from the file, not the body in memory, so the check covers
        // what was really written.
        if (!decodeWithinLimits(readFile(temp, kMaxPictureBytes, &tooBig))) {
            engine::log("promotion picture %s: not a picture of at most %d pixels a side; dropped", name.c_str(),
                        kMaxPictureSide);
            result = StoreResult::Refused;
        } else if (::rename(temp.c_str(), path.c_str()) != 0) {
            engine::log("promotion picture %s: cannot store: %s", name.c_str(), std::strerror(errno));
            result = StoreResult::NotWritten;
        }
    }
    // Failures after mkstemp meet here, including a refused picture and a failed rename, so the
    // temporary file is removed in one place.
    if (result != StoreResult::Stored) {
        ::unlink(temp.c_str());
        return result;
    }
    touch(path);
    trim(name);
    return result;
}

bool PictureCache::remove(const std::string& name) {
    const std::string path = fullPath(name);
    return !path.empty() && engine::FileUtils::getInstance()->removeFile(path);
}

std::vector<PictureCache::Entry> PictureCache::list() {
    std::vector<Entry> entries;
    std::error_code error;
    // An error while walking ends the loop without an exception; the entries found so far are
    // still returned.
    for (fs::directory_iterator it(folder(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Separate from the loop's error, so that a file vanishing during the walk is skipped and
        // does not end the listing.
        std::error_code sizeError;
        if (!isSafeName(name) || !it->is_regular_file(sizeError)) continue;
        const uintmax_t size = it->file_size(sizeError);
        if (!sizeError) entries.push_back({name, static_cast<uint64_t>(size)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return entries;
}

uint64_t PictureCache::totalBytes() {
    uint64_t total = 0;
    for (const Entry& entry : list()) total += entry.size;
    return total;
}

void PictureCache::trim(const std::string& keep) {
    struct Aged {
        std::string path;
        uint64_t size;
        fs::file_time_type used;
    };
    std::vector<Aged> files;
    uint64_t total = 0;
    std::error_code error;
    for (fs::directory_iterator it(folder(), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code fileError;
        if (name.rfind(kTempPrefix, 0) == 0) { // left by a crash: stores finish within one call
            fs::remove(it->path(), fileError);
            continue;
        }
        if (!isSafeName(name) || !it->is_regular_file(fileError)) continue;
        const uintmax_t size = it->file_size(fileError);
        const fs::file_time_type used = it->last_write_time(fileError);
        if (fileError) continue;
        // The kept file counts towards the total although it cannot be dropped, so the others make
        // room for it. With a capacity of 100, a kept file of 60 and others of 30 (oldest) and 20,
        // the total is 110; dropping the 30 leaves 80 and the loop stops.
        total += size;
        if (name != keep) files.push_back({it->path().string(), static_cast<uint64_t>(size), used});
    }
    if (total <= g_capacity) return;
    std::sort(files.begin(), files.end(), [](const Aged& a, const Aged& b) { return a.used < b.used; });
    for (const Aged& file : files) {
        if (total <= g_capacity) break;
        // A file that could not be removed still counts, so the next older one goes in its place.
        if (engine::FileUtils::getInstance()->removeFile(file.path)) total -= file.size;
    }
}

// Deletes nothing itself; a lower limit takes effect at the next trim.
void PictureCache::setCapacity(uint64_t bytes) { g_capacity = bytes > 0 ? bytes : kDefaultCapacity; }

uint64_t PictureCache::getCapacity() { return g_capacity; }

void PictureCache::touch(const std::string& path) {
    std::error_code error;
    // A failure is ignored: the file merely keeps its older time and is dropped sooner.
    fs::last_write_time(path, nextStamp(), error);
}
