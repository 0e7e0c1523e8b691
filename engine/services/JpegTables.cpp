#include "engine/services/JpegTables.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int kNoMarker = 0xFF;
constexpr int kMaxCodes = 256;

// What reading one segment leaves: go on, stb_image stops here (so reads
// nothing after), or stb_image would read or write out of its tables.
enum class Step { ON, STOP, UNSAFE };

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

// The tables defined so far, by number.
struct Defined {
    bool dc[4] = {};
    bool ac[4] = {};
    bool quantisation[4] = {};
};

Step huffmanTables(Bytes& in, Defined& defined) {
    int left = in.get16() - 2;
    while (left > 0) {
        const int q = in.get8();
        if (q >> 4 > 1 || (q & 15) > 3) return Step::STOP;
        int codes = 0;
        for (int i = 0; i < 16; ++i) codes += in.get8();
        if (codes > kMaxCodes) return Step::UNSAFE;
        (q >> 4 == 0 ? defined.dc : defined.ac)[q & 15] = true;
        in.skip(codes);
        left -= 17 + codes;
    }
    return left == 0 ? Step::ON : Step::STOP;
}

Step quantisationTables(Bytes& in, Defined& defined) {
    int left = in.get16() - 2;
    while (left > 0) {
        const int q = in.get8();
        if (q >> 4 > 1 || (q & 15) > 3) return Step::STOP;
        defined.quantisation[q & 15] = true;
        const bool wide = q >> 4 == 1;
        in.skip(wide ? 128 : 64);
        left -= wide ? 129 : 65;
    }
    return left == 0 ? Step::ON : Step::STOP;
}

struct Component {
    int id;
    int quantisation;
    bool scanned = false;
};

struct Frame {
    bool progressive;
    std::vector<Component> components;
};

// A scan's header: every table it decodes with must be defined (stb_image
// would read its never-written memory as one: past the table's arrays, for a
// Huffman table).
Step scanHeader(Bytes& in, Frame& frame, const Defined& defined) {
    const int length = in.get16();
    const int count = in.get8();
    if (count < 1 || count > static_cast<int>(frame.components.size()) || length != 6 + 2 * count) return Step::STOP;
    struct Selected {
        Component* component;
        int dc, ac;
    };
    std::vector<Selected> selected;
    for (int i = 0; i < count; ++i) {
        const int id = in.get8(), q = in.get8();
        auto it = std::find_if(frame.components.begin(), frame.components.end(),
                               [id](const Component& c) { return c.id == id; });
        if (it == frame.components.end() || q >> 4 > 3 || (q & 15) > 3) return Step::STOP;
        selected.push_back({&*it, q >> 4, q & 15});
    }
    const int spectralStart = in.get8();
    in.get8();
    const int successiveHigh = in.get8() >> 4;
    // A progressive scan reads the DC table only for a first DC pass, the AC
    // table only for AC coefficients; any other scan reads both.
    const bool usesDc = !frame.progressive || (spectralStart == 0 && successiveHigh == 0);
    const bool usesAc = !frame.progressive || spectralStart > 0;
    for (const Selected& s : selected) {
        if ((usesDc && !defined.dc[s.dc]) || (usesAc && !defined.ac[s.ac]) ||
            !defined.quantisation[s.component->quantisation])
            return Step::UNSAFE;
        s.component->scanned = true;
    }
    return Step::ON;
}

// The segments stb_image takes between the others (its process_marker).
Step segment(Bytes& in, int marker, Defined& defined) {
    if (marker == 0xC4) return huffmanTables(in, defined);
    if (marker == 0xDB) return quantisationTables(in, defined);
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

bool jpegTablesSafe(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    if (in.marker() != 0xD8) return true; // not a JPEG to stb_image
    Defined defined;
    // Up to the frame header; stb_image skips stray bytes between segments here.
    int marker = in.marker();
    while (!isFrame(marker)) {
        if (Step step = segment(in, marker, defined); step != Step::ON) return step == Step::STOP;
        marker = in.marker();
        while (marker == kNoMarker) {
            if (in.atEnd()) return true;
            marker = in.marker();
        }
    }
    Frame frame{marker == 0xC2, {}};
    const int frameLength = in.get16();
    in.skip(5); // precision, height, width
    const int count = in.get8();
    if (count != 1 && count != 3 && count != 4) return true;
    if (frameLength != 8 + 3 * count) return true;
    for (int i = 0; i < count; ++i) {
        const int id = in.get8();
        in.get8(); // sampling factors
        const int quantisation = in.get8();
        if (quantisation > 3) return true;
        frame.components.push_back({id, quantisation});
    }
    // Scans and the segments between them, up to the end of the picture.
    marker = in.marker();
    while (marker != 0xD9) {
        if (marker == 0xDA) {
            if (Step step = scanHeader(in, frame, defined); step != Step::ON) return step == Step::STOP;
            marker = in.markerAfterScan();
            continue;
        }
        if (marker == 0xDC) { // number of lines
            if (in.get16() != 4) return true;
            in.get16();
        } else if (Step step = segment(in, marker, defined); step != Step::ON) {
            return step == Step::STOP;
        }
        marker = in.marker();
    }
    // stb_image leaves a component no scan carried as whatever its memory held.
    return std::all_of(frame.components.begin(), frame.components.end(),
                       [](const Component& c) { return c.scanned; });
}

} // namespace engine
