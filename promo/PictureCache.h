#pragma once
// The folder of promotion pictures: files
// in a folder of their own, "promo_pictures/" under the writable folder.
//
// - A file name from a feed is used only when it is made of letters, digits,
//   ".", "_" and "-", does not start with "." and has 1 to 100 bytes; any
//   other name is replaced by "url-" and the 16 hex digits of the URL's
//   64-bit FNV-1a hash. So no name can point outside the folder.
// - A body is written to a temporary file in the folder (".part-XXXXXX",
//   never a cache name since it starts with "."), read back and decoded, and
//   moved into place only when it is a picture of at most 4 MiB and 4096
//   pixels a side; otherwise it is removed and nothing is left behind.
// - The folder holds at most 64 MiB: after each store the least recently
//   used files (by modification time, which every use moves on) go until
//   the rest fits; the file just stored stays.

#include "engine/services/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class PictureCache {
public:
    static constexpr const char* kFolderName = "promo_pictures";
    static constexpr size_t kMaxNameBytes = 100;
    static constexpr size_t kMaxPictureBytes = 4 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 4096;
    static constexpr uint64_t kDefaultCapacity = 64ull * 1024 * 1024;

    // The folder, ending in "/", created when missing.
    static std::string folder();

    static bool isSafeName(const std::string& name);
    // "url-" + 16 hex digits of the URL's FNV-1a hash.
    static std::string hashedName(const std::string& url);
    // fileName when it is safe, else hashedName(url).
    static std::string cacheName(const std::string& fileName, const std::string& url);
    // folder() + name for a safe name; empty otherwise.
    static std::string fullPath(const std::string& name);

    static bool exists(const std::string& name);
    // Whether the bytes are a picture within the limits; the decoded picture.
    static std::optional<engine::Image> decodeWithinLimits(const std::vector<uint8_t>& bytes);
    // The cached picture decoded within the limits, or nothing (also for an
    // unsafe name). A hit counts as a use.
    static std::optional<engine::Image> load(const std::string& name);
    // Stores a body under a safe name as above. Refused: an unsafe name, or
    // not a picture within the limits; NotWritten: the folder could not take
    // it. Nothing is left behind but a stored file.
    enum class StoreResult { Stored, Refused, NotWritten };
    static StoreResult store(const std::string& name, const std::string& body);
    static bool remove(const std::string& name);

    struct Entry {
        std::string name;
        uint64_t size = 0;
    };
    // The cached files (temporary files left by a crash are not among them), by name.
    static std::vector<Entry> list();
    static uint64_t totalBytes();

    // Drops the least recently used files until the rest fits the capacity;
    // `keep` stays. Removes stray temporary files.
    static void trim(const std::string& keep = {});

    // The size limit of the folder (tests); zero restores the default.
    static void setCapacity(uint64_t bytes);
    static uint64_t getCapacity();

private:
    static void touch(const std::string& path);
};
