#include "engine/services/JpegTables.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kNoMarker = 0xFF;
constexpr int kMaxCodes = 256;

// What reading one segment leaves: go on, stb_image stops here (so reads
// nothing after), or a table too large.
enum class Step { ON, STOP, TOO_LARGE };

// Reads as stb_image does from memory: past the end every byte is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    int get8() { return m_at < m_size ? m_data[m_at++] : 0; }
    int get16() {
        const int high = get8();
        return high << 8 | get8();
    }
    void skip(long count) { m_at = count < 0 ? m_size : std::min(m_size, m_at + static_cast<size_t>(count)); }
    bool atEnd() const { return m_at >= m_size; }
    // A marker right here: 0xFF, fill bytes, the code; kNoMarker otherwise.
    int marker() {
        int x = get8();
        if (x != 0xFF) return kNoMarker;
        while (x == 0xFF) x = get8();
        return x;
    }
    // After a scan's header: the marker that ends its entropy-coded data
    // (stuffed 0xFF 0x00 and restart markers belong to the data).
    int markerAfterScan() {
        while (!atEnd()) {
            if (get8() != 0xFF) continue;
            int code = get8();
            while (code == 0xFF) code = get8();
            if (code != 0 && !(code >= 0xD0 && code <= 0xD7)) return code;
        }
        return kNoMarker;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

Step huffmanTables(Bytes& in) {
    int left = in.get16() - 2;
    while (left > 0) {
        const int q = in.get8();
        if (q >> 4 > 1 || (q & 15) > 3) return Step::STOP;
        int codes = 0;
        for (int i = 0; i < 16; ++i) codes += in.get8();
        if (codes > kMaxCodes) return Step::TOO_LARGE;
        in.skip(codes);
        left -= 17 + codes;
    }
    return left == 0 ? Step::ON : Step::STOP;
}

Step quantisationTables(Bytes& in) {
    int left = in.get16() - 2;
    while (left > 0) {
        const int q = in.get8();
        if (q >> 4 > 1 || (q & 15) > 3) return Step::STOP;
        const bool wide = q >> 4 == 1;
        in.skip(wide ? 128 : 64);
        left -= wide ? 129 : 65;
    }
    return left == 0 ? Step::ON : Step::STOP;
}

// The segments stb_image takes between the others (its process_marker).
Step segment(Bytes& in, int marker) {
    if (marker == 0xC4) return huffmanTables(in);
    if (marker == 0xDB) return quantisationTables(in);
    if (marker == 0xDD) { // restart interval
        if (in.get16() != 4) return Step::STOP;
        in.get16();
        return Step::ON;
    }
    if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE) { // application data, comment
        const int length = in.get16();
        if (length < 2) return Step::STOP;
        in.skip(length - 2);
        return Step::ON;
    }
    return Step::STOP;
}

bool isFrame(int marker) { return marker == 0xC0 || marker == 0xC1 || marker == 0xC2; }

} // namespace

bool jpegTablesFit(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    if (in.marker() != 0xD8) return true; // not a JPEG to stb_image
    // Up to the frame header; stb_image skips stray bytes between segments here.
    int marker = in.marker();
    while (!isFrame(marker)) {
        if (Step step = segment(in, marker); step != Step::ON) return step == Step::STOP;
        marker = in.marker();
        while (marker == kNoMarker) {
            if (in.atEnd()) return true;
            marker = in.marker();
        }
    }
    const int frameLength = in.get16();
    if (frameLength < 11) return true;
    in.skip(frameLength - 2);
    // Scans and the segments between them, up to the end of the picture.
    marker = in.marker();
    while (marker != 0xD9) {
        if (marker == 0xDA) {
            const int scanLength = in.get16();
            if (scanLength < 2) return true;
            in.skip(scanLength - 2);
            marker = in.markerAfterScan();
            continue;
        }
        if (marker == 0xDC) { // number of lines
            if (in.get16() != 4) return true;
            in.get16();
        } else if (Step step = segment(in, marker); step != Step::ON) {
            return step == Step::STOP;
        }
        marker = in.marker();
    }
    return true;
}

} // namespace engine
