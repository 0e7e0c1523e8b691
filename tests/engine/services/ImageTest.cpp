#include "engine/services/Image.h"

#include "engine/services/FileUtils.h"
#include "engine/services/JpegTables.h"
#include "engine/services/PngChunks.h"
#include "tests/engine/services/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stb/stb_image_write.h>

namespace engine {
namespace {

// A 3 × 2 picture with distinct, JPEG-friendly (flat) colours per row.
Image sample() {
    std::vector<uint8_t> pixels;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t row[2][4] = {{250, 10, 10, 255}, {10, 10, 250, 128}};
            pixels.insert(pixels.end(), row[y], row[y] + 4);
        }
    return Image(3, 2, pixels);
}

std::vector<uint8_t> encodeJpeg(const Image& image) {
    std::vector<uint8_t> out;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, image.getWidth(), image.getHeight(), 4, image.getPixels().data(), 100);
    return out;
}

TEST(Image, PngRoundTripThroughAFile) {
    TempFolder folder;
    const std::string path = folder.path() + "shot.png";
    ASSERT_TRUE(sample().savePng(path));
    const std::optional<Image> loaded = Image::load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getWidth(), 3);
    EXPECT_EQ(loaded->getHeight(), 2);
    EXPECT_EQ(loaded->getPixels(), sample().getPixels());
    EXPECT_FALSE(sample().savePng(folder.path() + "missing/shot.png"));
}

TEST(Image, JpegDecodesToRgba) {
    const std::optional<Image> image = Image::decode(encodeJpeg(sample()));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getPixels().size(), 3u * 2u * 4u);
    const auto& p = image->getPixels();
    EXPECT_GT(p[0], 200); // top row red
    EXPECT_LT(p[2], 60);
    EXPECT_GT(p[3 * 4 + 2], 200); // bottom row blue
    EXPECT_EQ(p[3 * 4 + 3], 255); // JPEG has no alpha: opaque
}

TEST(Image, BrokenPicturesDecodeToNothing) {
    TempFolder folder;
    ASSERT_TRUE(sample().savePng(folder.path() + "ok.png"));
    const std::vector<uint8_t> png = FileUtils::getInstance()->getDataFromFile(folder.path() + "ok.png");
    std::vector<uint8_t> huge = png; // IHDR claims 65535 × 65535 pixels
    for (size_t i : {16u, 17u, 20u, 21u}) huge[i] = 0;
    for (size_t i : {18u, 19u, 22u, 23u}) huge[i] = 0xff;

    const std::string ppmText = "P6\n1 1\n65535\n\xff\xff\x00\x00\x00\x00";
    const std::vector<uint8_t> ppm16(ppmText.begin(), ppmText.end());
    std::vector<uint8_t> bmp = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                1, 0, 24, 0};
    bmp.resize(58, 0); // no compression, one blue-black pixel and its padding

    const std::vector<std::vector<uint8_t>> cases = {
        {},
        std::vector<uint8_t>(1000, 0xab),
        std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2),
        std::vector<uint8_t>(png.begin(), png.begin() + 8), // signature only
        huge,
        // Formats the game has no pictures in: stb_image reads them, its
        // 16-bit PNM decoder past its buffer.
        ppm16,
        bmp,
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(Image::decode(cases[i])) << "case " << i;
    EXPECT_FALSE(Image::load(folder.path() + "nothing.png"));
}

// stb_image allocates what a PNG's IDAT chunks declare before reading them;
// a chunk running past the file is refused first.
TEST(Image, PngChunksPastTheFileAreRefused) {
    TempFolder folder;
    ASSERT_TRUE(sample().savePng(folder.path() + "ok.png"));
    const std::vector<uint8_t> png = FileUtils::getInstance()->getDataFromFile(folder.path() + "ok.png");
    const size_t idat = 8 + 25; // the signature, then IHDR (length, type, 13 bytes, CRC)
    ASSERT_TRUE(std::equal(png.begin() + idat + 4, png.begin() + idat + 8, "IDAT"));
    std::vector<uint8_t> claims2Gb = png; // a 2 GB IDAT chunk
    claims2Gb[idat] = 0x7F;
    for (size_t i = idat + 1; i < idat + 4; ++i) claims2Gb[i] = 0xFF;
    const std::vector<uint8_t> cutInData(png.begin(), png.begin() + idat + 10);
    const std::vector<uint8_t> cutInCrc(png.begin(), png.end() - 14); // IEND gone, IDAT's CRC cut

    EXPECT_TRUE(pngChunksFit(png.data(), png.size()));
    EXPECT_FALSE(pngChunksFit(claims2Gb.data(), claims2Gb.size()));
    EXPECT_FALSE(Image::decode(claims2Gb));
    EXPECT_FALSE(pngChunksFit(cutInData.data(), cutInData.size()));
    EXPECT_TRUE(pngChunksFit(cutInCrc.data(), cutInCrc.size()));
    const std::vector<uint8_t> notPng(100, 0x42);
    EXPECT_TRUE(pngChunksFit(notPng.data(), notPng.size()));
}

// A Huffman table segment declaring `codes` codes (all 8 bits long), with
// its values.
std::vector<uint8_t> huffmanSegment(int codes) {
    const int length = 2 + 17 + codes;
    std::vector<uint8_t> segment = {0xFF, 0xC4, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length), 0x00};
    for (int bits = 1; bits <= 16; ++bits) segment.push_back(0);
    segment[4 + 8] = static_cast<uint8_t>(std::min(codes, 255));
    segment[4 + 9] = static_cast<uint8_t>(codes - std::min(codes, 255));
    segment.insert(segment.end(), codes, 0x11);
    return segment;
}

std::vector<uint8_t> inserted(std::vector<uint8_t> bytes, size_t at, const std::vector<uint8_t>& part) {
    bytes.insert(bytes.begin() + static_cast<long>(at), part.begin(), part.end());
    return bytes;
}

// stb_image writes past its table for more than 256 codes; such a JPEG is
// refused wherever the table comes, and only a table it reads counts.
TEST(Image, JpegHuffmanTablesPastTheirSizeAreRefused) {
    const std::vector<uint8_t> jpeg = encodeJpeg(sample());
    std::vector<uint8_t> inApp = {0xFF, 0xE1, 0x00, 0x00};
    const std::vector<uint8_t> large = huffmanSegment(300);
    inApp.insert(inApp.end(), large.begin(), large.end());
    inApp[3] = static_cast<uint8_t>(inApp.size() - 2);
    inApp[2] = static_cast<uint8_t>((inApp.size() - 2) >> 8);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool fits;
    };
    const Case cases[] = {
        {"as written", jpeg, true},
        {"before the frame", inserted(jpeg, 2, huffmanSegment(300)), false},
        {"after the scan", inserted(jpeg, jpeg.size() - 2, huffmanSegment(257)), false},
        {"256 codes", inserted(jpeg, 2, huffmanSegment(256)), true},
        {"inside application data", inserted(jpeg, 2, inApp), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jpegTablesSafe(c.bytes.data(), c.bytes.size()), c.fits) << c.what;
        if (!c.fits) {
            EXPECT_FALSE(Image::decode(c.bytes)) << c.what;
        }
    }
    EXPECT_TRUE(Image::decode(cases[4].bytes)) << "application data is skipped";
}

// The index of the first `code` marker of a JPEG.
size_t markerAt(const std::vector<uint8_t>& jpeg, uint8_t code) {
    for (size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == code) return i;
    ADD_FAILURE() << "no marker " << int(code);
    return 0;
}

// stb_image decodes a scan with whatever tables it names; such JPEGs are
// refused (a Huffman table never defined is read past its arrays; the
// others give pixels of memory never written).
TEST(Image, JpegScansOnUndefinedTablesAreRefused) {
    const std::vector<uint8_t> jpeg = encodeJpeg(sample()); // tables, frame, tables, one scan of 3
    const size_t frame = markerAt(jpeg, 0xC0), scan = markerAt(jpeg, 0xDA);
    auto changed = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> bytes = jpeg;
        bytes[at] = value;
        return bytes;
    };
    // The only scan carries the luma component (its data: a few bytes of
    // the original's), then the picture ends; stb_image decodes this.
    std::vector<uint8_t> lumaOnly(jpeg.begin(), jpeg.begin() + static_cast<long>(scan));
    const std::vector<uint8_t> header = {0xFF, 0xDA, 0, 8, 1, jpeg[scan + 5], 0x00, 0, 63, 0};
    lumaOnly.insert(lumaOnly.end(), header.begin(), header.end());
    lumaOnly.insert(lumaOnly.end(), jpeg.begin() + static_cast<long>(scan + 14), jpeg.begin() + static_cast<long>(scan + 22));
    lumaOnly.insert(lumaOnly.end(), {0xFF, 0xD9});

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool safe;
    };
    const Case cases[] = {
        {"as written", jpeg, true},
        {"AC table 2", changed(scan + 8, 0x12), false},
        {"DC table 3", changed(scan + 6, 0x30), false},
        {"quantisation table 2", changed(frame + 15, 2), false},
        {"a component in no scan", lumaOnly, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jpegTablesSafe(c.bytes.data(), c.bytes.size()), c.safe) << c.what;
        EXPECT_EQ(Image::decode(c.bytes).has_value(), c.safe) << c.what;
    }
}

} // namespace
} // namespace engine
