#include "engine/assets/image_loader.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>

#include "engine/assets/temp_folder.h"

namespace {

TEST(ImageLoader, ReadsRowsTopDownAsRgbaAndExplainsBadFiles) {
    TestSupport::TempFolder folder;
    // 2×2 RGB (no alpha channel in the file): red, green / blue, white.
    const unsigned char rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    ASSERT_NE(stbi_write_png(folder.File("tiny.png").c_str(), 2, 2, 3, rgb, 6), 0);
    // 2×1 grey: black, white.
    const unsigned char grey[] = {0, 255};
    ASSERT_NE(stbi_write_png(folder.File("grey.png").c_str(), 2, 1, 1, grey, 2), 0);

    Engine::Image image;
    std::string error;
    ASSERT_TRUE(Engine::Images::Load(folder.File("tiny.png"), image, &error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.At(0, 0), (Engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 0), (Engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(image.AtFromBottom(0, 0), (Engine::Color32{0, 0, 255, 255}));
    ASSERT_TRUE(Engine::Images::Load(folder.File("grey.png"), image, &error)) << error;
    EXPECT_EQ(image.At(0, 0), (Engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 0), (Engine::Color32{255, 255, 255, 255}));

    folder.Write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    for (const std::string& name : {std::string("broken.png"), std::string("absent.png")}) {
        EXPECT_FALSE(Engine::Images::Load(folder.File(name), image, &error)) << name;
        EXPECT_TRUE(image.Empty());
        EXPECT_NE(error.find(folder.File(name)), std::string::npos) << error;
    }
    EXPECT_NE(error.find("does not exist"), std::string::npos);
}

void Append32(std::string& _out, uint32_t _v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        _out.push_back(static_cast<char>((_v >> shift) & 0xff));
}

void AppendChunk(std::string& _png, const std::string& _type, const std::string& _data) {
    Append32(_png, static_cast<uint32_t>(_data.size()));
    const std::string body = _type + _data;
    _png += body;
    Append32(_png, static_cast<uint32_t>(
                       crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// A PNG signature, a well-formed header of the given size and a few bytes where the
// compressed pixels would be: all a decoder needs to believe the size.
std::string PngHeaderOnly(uint32_t _w, uint32_t _h) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Append32(header, _w);
    Append32(header, _h);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", "\x78\x9c");
    AppendChunk(png, "IEND", "");
    return png;
}

// A 1 x 1 header, then a chunk that declares _declared bytes and brings a few.
std::string PngWithShortChunk(const std::string& _type, uint32_t _declared) {
    std::string png = PngHeaderOnly(1, 1);
    png.resize(png.size() - 12);  // the end marker goes after the chunk
    Append32(png, _declared);
    png += _type + "xx";
    return png;
}

// Other formats are refused whatever the name says, before any of their decoding runs; an
// oversized header is refused before anything is allocated for its pixels.
TEST(ImageLoader, RefusesEverythingButPngAndOversizedImagesInOneLine) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    const Case cases[] = {
        {"a 10-byte PNM", std::string("\x50\x35\x38\x20\x38\x0a\x35\x35\x33\x33", 10),
         "is not a PNG image"},
        {"a 16-bit PNM header", "P5 2048 2048\n65535\n", "is not a PNG image"},
        {"a radiance header", "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8 +X 8\n\x02\x02\x00",
         "is not a PNG image"},
        {"a GIF", "GIF89a\x01\x00\x01\x00\x80\x00\x00", "is not a PNG image"},
        {"a bitmap", "BM\x3e\x00\x00\x00\x00\x00", "is not a PNG image"},
        {"a short signature", "\x89PN", "is not a PNG image"},
        {"a 16384 x 16384 header", PngHeaderOnly(16384, 16384), "16384 x 16384"},
        {"a 5000 x 1 header", PngHeaderOnly(5000, 1), "5000 x 1"},
        {"a zero-width header", PngHeaderOnly(0, 16), "is a damaged PNG"},
        // libpng would allocate the declared length before finding the bytes missing.
        {"a text chunk claiming 1.9 GB", PngWithShortChunk("zTXt", 1934772034u),
         "its zTXt chunk claims 1934772034 bytes, more than the file holds"},
        {"pixel data claiming 2 GB", PngWithShortChunk("IDAT", 0x7fffffffu), "its IDAT chunk"},
        {"an unnamed chunk claiming 4 GB", PngWithShortChunk("\x01\x02\x03\x04", 0xffffffffu),
         "a chunk claims 4294967295 bytes"},
    };
    for (const Case& c : cases) {
        Engine::Image image;
        std::string error;
        EXPECT_FALSE(Engine::Images::Decode(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                            c.bytes.size(), image, &error, "art/x.png"))
            << c.what;
        EXPECT_TRUE(image.Empty()) << c.what;
        EXPECT_EQ(error.rfind("art/x.png ", 0), 0u) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
