#include "engine/services/SettingsStoreSalvage.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sqlite3.h>
#include <vector>

namespace engine {

namespace {

// Rows in key order, ascending or descending, until the end or the first error.
void readRows(sqlite3* db, const char* sql, std::map<std::string, int>& rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (sqlite3_column_type(statement, 0) != SQLITE_TEXT || sqlite3_column_type(statement, 1) != SQLITE_INTEGER)
                continue;
            const sqlite3_int64 value = sqlite3_column_int64(statement, 1);
            if (value < INT_MIN || value > INT_MAX) continue;
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows.emplace(std::string(key, static_cast<size_t>(sqlite3_column_bytes(statement, 0))),
                         static_cast<int>(value));
        }
    }
    sqlite3_finalize(statement);
}

void readThroughSqlite(const std::string& path, std::map<std::string, int>& rows) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        readRows(db, "SELECT key, value FROM settings ORDER BY key", rows);
        readRows(db, "SELECT key, value FROM settings ORDER BY key DESC", rows);
    }
    sqlite3_close(db);
}

// Reads within one page; every read is checked against its end.
class PageCursor {
public:
    PageCursor(const std::vector<uint8_t>& page, size_t end) : m_page(page), m_end(end) {}

    std::optional<uint64_t> varint(size_t& at) const {
        uint64_t value = 0;
        for (int i = 0; i < 9; ++i) {
            if (at >= m_end) return std::nullopt;
            const uint8_t byte = m_page[at++];
            if (i == 8) return (value << 8) | byte;
            value = (value << 7) | (byte & 0x7f);
            if (!(byte & 0x80)) return value;
        }
        return std::nullopt;
    }
    std::optional<uint32_t> u16(size_t at) const {
        if (at + 2 > m_end) return std::nullopt;
        return static_cast<uint32_t>(m_page[at] << 8 | m_page[at + 1]);
    }
    const uint8_t* bytes(size_t at, size_t count) const {
        return at <= m_end && count <= m_end - at ? m_page.data() + at : nullptr;
    }

private:
    const std::vector<uint8_t>& m_page;
    size_t m_end;
};

// Bytes of an integer serial type; -1 when it is not an integer.
int integerSize(uint64_t type) {
    static constexpr int kSizes[] = {-1, 1, 2, 3, 4, 6, 8, -1, 0, 0};
    return type < 10 ? kSizes[type] : -1;
}

// One cell of an index page: a record of exactly (text key, integer
// value) that fits the page. Anything else is not a settings row.
void readCell(const PageCursor& cursor, size_t at, size_t maxLocal, std::map<std::string, int>& rows) {
    const std::optional<uint64_t> payload = cursor.varint(at);
    if (!payload || *payload > maxLocal) return;
    size_t header = at;
    const std::optional<uint64_t> headerSize = cursor.varint(header);
    const std::optional<uint64_t> keyType = cursor.varint(header);
    const std::optional<uint64_t> valueType = cursor.varint(header);
    if (!headerSize || !keyType || !valueType || header - at != *headerSize) return;
    if (*keyType < 13 || *keyType % 2 == 0) return;
    const int valueSize = integerSize(*valueType);
    const uint64_t keySize = (*keyType - 13) / 2;
    if (valueSize < 0 || *headerSize + keySize + static_cast<uint64_t>(valueSize) != *payload) return;
    const uint8_t* key = cursor.bytes(header, keySize);
    const uint8_t* valueBytes = key ? cursor.bytes(header + keySize, static_cast<size_t>(valueSize)) : nullptr;
    if (!valueBytes) return;
    int64_t value = *valueType == 9 ? 1 : 0;
    if (valueSize > 0) {
        value = static_cast<int8_t>(valueBytes[0]); // sign-extends
        for (int i = 1; i < valueSize; ++i) value = value * 256 + valueBytes[i];
    }
    if (value < INT_MIN || value > INT_MAX) return;
    rows.emplace(std::string(reinterpret_cast<const char*>(key), keySize), static_cast<int>(value));
}

// A WITHOUT ROWID table is an index b-tree: its rows sit on the leaves and,
// as dividers, on the interior pages (after each cell's child page number).
constexpr uint8_t kIndexLeaf = 0x0a;
constexpr uint8_t kIndexInterior = 0x02;
constexpr size_t kDefaultPageSize = 4096;

bool isPageSize(size_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

uint32_t bigEndian32(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

struct Layout {
    size_t pageSize = kDefaultPageSize;
    size_t usable = kDefaultPageSize;
};

void readPage(const std::vector<uint8_t>& page, bool first, const Layout& layout, std::map<std::string, int>& rows) {
    const size_t maxLocal = (layout.usable - 12) * 64 / 255 - 23;
    const size_t headerAt = first ? 100 : 0;
    const PageCursor cursor(page, layout.usable);
    const bool leaf = page[headerAt] == kIndexLeaf;
    if (!leaf && page[headerAt] != kIndexInterior) return;
    const size_t pointers = headerAt + (leaf ? 8 : 12);
    const size_t childSize = leaf ? 0 : 4;
    const std::optional<uint32_t> cells = cursor.u16(headerAt + 3);
    for (uint32_t i = 0; cells && i < *cells; ++i) {
        const std::optional<uint32_t> cellAt = cursor.u16(pointers + 2 * i);
        if (!cellAt) break;
        readCell(cursor, *cellAt + childSize, maxLocal, rows);
    }
}

// The newest committed image of every page in a -wal file: frames are read
// while their salts match the header's and their running checksum holds;
// frames after the last commit are left out. Empty when the file is not a
// -wal; `pageSize` is then left alone.
std::map<uint32_t, std::vector<uint8_t>> readWal(const std::string& path, size_t& pageSize) {
    std::map<uint32_t, std::vector<uint8_t>> pages;
    std::ifstream in(path, std::ios::binary);
    uint8_t header[32];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return pages;
    const uint32_t magic = bigEndian32(header);
    const size_t size = bigEndian32(header + 8);
    if ((magic & ~1u) != 0x377f0682 || !isPageSize(size)) return pages;
    const bool bigEndianSums = magic & 1;
    uint32_t sum[2] = {0, 0};
    auto addToSum = [&](const uint8_t* bytes, size_t count) {
        for (size_t i = 0; i + 8 <= count; i += 8) {
            uint32_t word[2];
            for (int w = 0; w < 2; ++w) {
                const uint8_t* b = bytes + i + 4 * w;
                word[w] = bigEndianSums ? bigEndian32(b)
                                        : static_cast<uint32_t>(b[3]) << 24 | b[2] << 16 | b[1] << 8 | b[0];
            }
            sum[0] += word[0] + sum[1];
            sum[1] += word[1] + sum[0];
        }
    };
    addToSum(header, 24);
    if (sum[0] != bigEndian32(header + 24) || sum[1] != bigEndian32(header + 28)) return pages;
    std::map<uint32_t, std::vector<uint8_t>> uncommitted;
    uint8_t frame[24];
    std::vector<uint8_t> page(size);
    while (in.read(reinterpret_cast<char*>(frame), sizeof frame) &&
           in.read(reinterpret_cast<char*>(page.data()), static_cast<std::streamsize>(size))) {
        if (std::memcmp(frame + 8, header + 16, 8) != 0) break;
        addToSum(frame, 8);
        addToSum(page.data(), size);
        if (sum[0] != bigEndian32(frame + 16) || sum[1] != bigEndian32(frame + 20)) break;
        uncommitted[bigEndian32(frame)] = page;
        if (bigEndian32(frame + 4) != 0) { // a commit
            for (auto& [number, image] : uncommitted) pages[number] = std::move(image);
            uncommitted.clear();
        }
    }
    pageSize = size;
    return pages;
}

// The pages of the -wal first, as they are newer, then those of the file.
void readPages(const std::string& path, std::map<std::string, int>& rows) {
    Layout layout;
    const std::map<uint32_t, std::vector<uint8_t>> walPages = readWal(path + "-wal", layout.pageSize);
    layout.usable = layout.pageSize; // no bytes reserved unless the file's header says so
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> page(100);
    in.read(reinterpret_cast<char*>(page.data()), 100);
    if (in.gcount() == 100 && std::memcmp(page.data(), "SQLite format 3", 16) == 0) {
        const size_t declared = page[16] << 8 | page[17];
        const size_t size = declared == 1 ? 65536 : declared;
        if (isPageSize(size) && page[20] < size - 480) {
            layout.pageSize = size;
            layout.usable = size - page[20];
        }
    }
    for (const auto& [number, image] : walPages)
        if (image.size() == layout.pageSize) readPage(image, number == 1, layout, rows);
    in.clear();
    in.seekg(0);
    page.assign(layout.pageSize, 0);
    const auto pageBytes = static_cast<std::streamsize>(layout.pageSize);
    for (size_t number = 1; in.read(reinterpret_cast<char*>(page.data()), pageBytes) || in.gcount() > 0; ++number) {
        std::fill(page.begin() + in.gcount(), page.end(), 0); // a cut-off last page reads as zeros
        readPage(page, number == 1, layout, rows);
    }
}

} // namespace

std::map<std::string, int> salvageSettings(const std::string& path) {
    std::map<std::string, int> rows;
    std::error_code error;
    // SQLite reads nothing from an empty file, and would delete its -wal.
    if (std::filesystem::file_size(path, error) > 0 && !error) readThroughSqlite(path, rows);
    readPages(path, rows); // adds only keys not read already
    return rows;
}

} // namespace engine
