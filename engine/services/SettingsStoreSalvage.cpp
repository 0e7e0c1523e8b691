#include "engine/services/SettingsStoreSalvage.h"

#include <climits>
#include <cstdint>
#include <cstring>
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

void readPages(const std::string& path, std::map<std::string, int>& rows) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> page(100);
    in.read(reinterpret_cast<char*>(page.data()), 100);
    size_t pageSize = kDefaultPageSize;
    size_t reserved = 0;
    if (in.gcount() == 100 && std::memcmp(page.data(), "SQLite format 3", 16) == 0) {
        const size_t declared = page[16] << 8 | page[17];
        const size_t size = declared == 1 ? 65536 : declared;
        if (size >= 512 && size <= 65536 && (size & (size - 1)) == 0 && page[20] < size - 480) {
            pageSize = size;
            reserved = page[20];
        }
    }
    const size_t usable = pageSize - reserved;
    const size_t maxLocal = (usable - 12) * 64 / 255 - 23;
    in.clear();
    in.seekg(0);
    page.assign(pageSize, 0);
    for (size_t number = 1; in.read(reinterpret_cast<char*>(page.data()), static_cast<std::streamsize>(pageSize)) ||
                            in.gcount() > 0;
         ++number) {
        std::fill(page.begin() + in.gcount(), page.end(), 0); // a cut-off last page reads as zeros
        const size_t headerAt = number == 1 ? 100 : 0;
        const PageCursor cursor(page, usable);
        const bool leaf = page[headerAt] == kIndexLeaf;
        if (!leaf && page[headerAt] != kIndexInterior) continue;
        const size_t pointers = headerAt + (leaf ? 8 : 12);
        const size_t childSize = leaf ? 0 : 4;
        const std::optional<uint32_t> cells = cursor.u16(headerAt + 3);
        for (uint32_t i = 0; cells && i < *cells; ++i) {
            const std::optional<uint32_t> cellAt = cursor.u16(pointers + 2 * i);
            if (!cellAt) break;
            readCell(cursor, *cellAt + childSize, maxLocal, rows);
        }
    }
}

} // namespace

std::map<std::string, int> salvageSettings(const std::string& path) {
    std::map<std::string, int> rows;
    readThroughSqlite(path, rows);
    readPages(path, rows); // adds only keys not read already
    return rows;
}

} // namespace engine
