/*
 * Checks each codec by round trip: what one function writes, its counterpart must read back
 * unchanged. Hand-written bytes and texts pin the formats down where both directions could share a
 * mistake. Cut, altered or oversized input must give an empty or error result rather than partial
 * data.
 */
#include "platform/codec/Png.hpp"
#include "platform/codec/Url.hpp"
#include "platform/codec/Xml.hpp"
#include "platform/codec/Zlib.hpp"
#include "platform/core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::codec {
namespace {

// The fixed seed makes two calls with one size give equal bytes, so a test can compress one copy
// and compare with another.
Bytes noise(std::size_t size) {
    RandomStream random(7);
    Bytes bytes(size);
    std::ranges::generate(bytes, [&random] { return static_cast<std::uint8_t>(random.below(16)); });
    return bytes;
}

TEST(Url, PercentEncodingGoesBothWays) {
    const std::string text = "caf\u00E9 #1%/~";
    EXPECT_EQ(percentEncode(text), "caf%C3%A9%20%231%25%2F~");
    EXPECT_EQ(percentDecode(percentEncode(text)), text);
    EXPECT_EQ(percentDecode("%7e%7E"), "~~") << "either case";
    EXPECT_EQ(percentDecode("100% sure %4"), "100% sure %4") << "a lone % stays";
}

TEST(Zlib, ReadsAStreamMadeByHand) {
    // One stored block holding "hi", and its checksum.
    const Bytes stream{0x78, 0x01, 0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i', 0x01, 0x3B, 0x00, 0xD2};
    // The checksum is Adler-32: the low half is 1 + 0x68 + 0x69 = 0xD2, the high half 0x69 + 0xD2
    // = 0x13B.
    EXPECT_EQ(*uncompress(stream), toBytes("hi"));
}

TEST(Zlib, GivesBackExactlyUpToTheLimit) {
    for (const std::size_t size : {0, 1, 16384, 100000}) {
        const Bytes stream = compress(noise(size));
        EXPECT_EQ(*uncompress(stream, size), noise(size));
        // For size 0 the limit size - 1 would wrap to the largest std::size_t, so 0 is let through
        // first.
        EXPECT_TRUE(size == 0 || !uncompress(stream, size - 1)) << size;
    }
}

TEST(Zlib, RefusesACutOrAlteredStream) {
    Bytes stream = compress(noise(300));
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_FALSE(uncompress(ByteView(stream).first(size))) << size;
    }
    stream.back() ^= 1U;
    EXPECT_FALSE(uncompress(stream));
}

TEST(Png, KeepsEveryPixelWithAndWithoutAlpha) {
    Bitmap bitmap(3, 2, 0xFF102030);
    bitmap.at(2, 0) = 0xFFFE0001;
    EXPECT_EQ(*decodePng(encodePng(bitmap)), bitmap);
    bitmap.at(0, 1) = 0;
    bitmap.at(1, 1) = premultiply(0x80FF8000);
    EXPECT_EQ(*decodePng(encodePng(bitmap)), bitmap);
}

TEST(Png, StoresRedFirstAndColourApartFromAlpha) {
    // Signature, the whole IHDR chunk (8 + 13 + 4), then the length and type of IDAT. The span
    // runs on past the zlib stream, so trailing bytes must be tolerated. The leading 0 expected
    // below is the row's filter type; red 0x80 at alpha 0x80 is stored as 0xFF.
    constexpr std::size_t PIXEL_DATA = 8 + 25 + 8;
    const Bytes file = encodePng(Bitmap(1, 1, 0x80800000));
    EXPECT_EQ(*uncompress(ByteView(file).subspan(PIXEL_DATA)), (Bytes{0, 0xFF, 0, 0, 0x80}));
}

TEST(Png, RefusesDamagedAndOversizedFiles) {
    // The CRC of IDAT (4) and the IEND chunk (12). Each cut tried therefore loses at least one
    // byte of the pixel stream.
    constexpr std::size_t TRAILER = 16;
    const Bytes file = encodePng(Bitmap(8, 8, 0xFF336699));
    for (std::size_t size = 0; size < file.size() - TRAILER; ++size) {
        EXPECT_FALSE(decodePng(ByteView(file).first(size))) << size;
    }
    EXPECT_FALSE(decodePng(encodePng(Bitmap(8193, 1))));
}

TEST(Xml, KnowsLinesNumbersAndMixedText) {
    const auto root = parseXml("<?xml version='1.0'?>\n<a x=' 1.5' y='2px' z='nan'>\n<!-- c -->\n"
                               "<p>1 &lt; <b n='7'>2</b> <![CDATA[&]]></p></a>");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->number("x"), 1.5);
    EXPECT_FALSE(root->integer("x") || root->number("y") || root->number("z") || root->number("absent"));
    const XmlElement& paragraph = *root->child("p");
    EXPECT_EQ(root->line, 2);
    EXPECT_EQ(paragraph.line, 4);
    EXPECT_EQ(paragraph.child("b")->integer("n"), 7);
    EXPECT_EQ(paragraph.innerXml(), "1 &lt; <b n=\"7\">2</b> &amp;");
}

TEST(Xml, WritesWhatItReadsBack) {
    XmlElement root{.name = "atlas"};
    root.add("region").set("name", "a\"<\n&").set("x", 100000);
    const std::string text = root.indentedXml();
    // The newline has to be written as a reference, since a raw one in an attribute is read back
    // as a space.
    EXPECT_EQ(text, "<atlas>\n  <region name=\"a&quot;&lt;&#10;&amp;\" x=\"100000\"/>\n</atlas>");
    EXPECT_EQ(parseXml(text)->children.at(0).attributeOr("name"), "a\"<\n&");
}

TEST(Xml, NamesTheLineOfAnErrorAndBoundsTheDepth) {
    EXPECT_TRUE(parseXml("<a>\n<b>\n</a>").error().message.starts_with("line 3: "));
    EXPECT_FALSE(parseXml(""));
    std::string opening;
    std::string closing;
    for (int depth = 0; depth < 100000; ++depth) {
        opening += "<a>";
        closing += "</a>";
    }
    // The text is well formed, so its depth is the only ground for refusing it.
    EXPECT_FALSE(parseXml(opening + closing));
}

} // namespace
} // namespace platform::codec
