// What a picture's bytes say it is and how large it says it is, read
// without decoding it: a PNG's header chunk, a JPEG's first frame; and
// which data:image addresses hold a PNG or JPEG within the pixel cap.
#include "picture_data.h"

#include <gtest/gtest.h>

#include "support/hostile_pictures.h"

namespace velkor::test {
namespace {

using standin::PictureFormat;

// Writes the lowest `width` bytes of the value, highest first: 640 is 0x0280, so bigEndian(640, 2)
// gives 0x02 0x80. `width` must be 1 to 4, since a shift by 32 or more is undefined for this type.
std::string bigEndian(std::uint32_t value, int width) {
  std::string out;
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
    out.push_back(static_cast<char>(value >> shift));
  return out;
}

// A JPEG segment's length counts its own two bytes but not the marker, so a 30-byte body is
// written with length 32. The field has 16 bits, which limits a body to 65,533 bytes.
std::string segment(unsigned char marker, const std::string& body) {
  return std::string("\xff", 1) + static_cast<char>(marker) +
         bigEndian(static_cast<std::uint32_t>(body.size() + 2), 2) + body;
}

// A JPEG's start with `before` segments and then a frame of `marker`.
std::string jpegHeader(const std::string& before, unsigned char marker, std::uint16_t width,
                       std::uint16_t height) {
  // The frame body holds the sample precision, then height before width, then one colour
  // component: 1 + 2 + 2 + 4 = 9 bytes.
  return std::string("\xff\xd8", 2) + before +
         segment(marker, "\x08" + bigEndian(height, 2) + bigEndian(width, 2) +
                             std::string("\x01\x01\x11\x00", 4));
}

TEST(PictureDataTest, HeadersAreReadFromTheBytesAlone) {
  // The length 14 is given because the body has zero bytes, at which a plain literal would end.
  const std::string app0 = segment(0xe0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
  const std::string exif = segment(0xe1, "Exif" + std::string(60000, 'x'));
  // Marker 0xc4 lies among the frame markers but holds Huffman tables, so a reader that takes the
  // whole range for frames would fail here.
  const std::string table = segment(0xc4, std::string(30, '\0'));
  struct Case {
    const char* what;
    std::string bytes;
    bool read;
    PictureFormat format = PictureFormat::Png;
    std::int64_t width = 0;
    std::int64_t height = 0;
  };
  // The cuts fall just before a needed value. 20 bytes of a PNG are signature 8, chunk length 4,
  // type 4 and width 4, without the height. 24 bytes of the JPEG are start 2, first segment 18,
  // and the frame's marker and length 4, without its size. 0x80000000 is one more than the largest
  // width PNG allows.
  const Case cases[] = {
      {"a PNG of 20,000 x 20,000", pngHeader(20000, 20000), true, PictureFormat::Png, 20000, 20000},
      {"a PNG header", pngHeader(3, 2), true, PictureFormat::Png, 3, 2},
      {"a PNG of no pixels", pngHeader(0, 5), false},
      {"a PNG wider than PNG allows", pngHeader(0x80000000u, 1), false},
      {"a PNG cut before its header", pngHeader(3, 2).substr(0, 20), false},
      {"a JPEG", jpegHeader(app0, 0xc0, 640, 480), true, PictureFormat::Jpeg, 640, 480},
      {"a progressive JPEG after a long Exif segment", jpegHeader(app0 + exif, 0xc2, 4000, 3000),
       true, PictureFormat::Jpeg, 4000, 3000},
      {"a JPEG whose tables come first", jpegHeader(table, 0xc0, 9, 7), true, PictureFormat::Jpeg,
       9, 7},
      {"a JPEG whose scan comes before any frame",
       std::string("\xff\xd8", 2) + segment(0xda, "xx") + jpegHeader("", 0xc0, 9, 7).substr(2),
       false},
      {"a JPEG cut inside its frame", jpegHeader(app0, 0xc0, 9, 7).substr(0, 24), false},
      {"an SVG document", svgNaming("/proc/self/fd/0"), false},
      {"a GIF", "GIF89a\x01\0\x01\0", false},
      {"nothing", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto header = standin::readPictureHeader(c.bytes);
    ASSERT_EQ(header.has_value(), c.read);
    // A refused case has no header to compare, and its remaining fields are just defaults.
    if (!header) continue;
    EXPECT_EQ(header->format, c.format);
    EXPECT_EQ(header->width, c.width);
    EXPECT_EQ(header->height, c.height);
  }
  // Sniffing names formats whose headers readPictureHeader does not read, such as the GIF refused
  // above.
  EXPECT_EQ(standin::sniffPictureFormat("GIF89a\x01\0\x01\0"), PictureFormat::Gif);
  EXPECT_EQ(standin::sniffPictureFormat(std::string("RIFF\0\0\0\0WEBPVP8 ", 16)),
            PictureFormat::WebP);
  EXPECT_EQ(standin::sniffPictureFormat(svgNaming("x")), std::nullopt);
}

TEST(PictureDataTest, ADataAddressIsAPngOrJpegOfItsOwnNameWithinThePixelCap) {
  // 2 MiB, or 2,097,152 bytes.
  constexpr std::size_t kLimit = 2u << 20;
  const std::string jpeg = jpegHeader("", 0xc0, 2, 1);
  struct Case {
    const char* what;
    std::string uri;
    bool taken;
  };
  // The first two cases bracket the pixel cap: 7071 x 7071 is 49,999,041 pixels and 7072 x 7072 is
  // 50,013,184. 60,000 x 60,000 is 3,600,000,000, too large for a signed 32-bit product. The
  // broken base64 has a proper length of 12, so its star alone must cause the refusal.
  const Case cases[] = {
      {"a PNG at the pixel cap", dataUri("image/png", pngHeader(7071, 7071)), true},
      {"a PNG over the pixel cap", dataUri("image/png", pngHeader(7072, 7072)), false},
      {"a JPEG", dataUri("image/jpeg", jpeg), true},
      {"a JPEG of 60,000 x 60,000", dataUri("image/jpeg", jpegHeader("", 0xc0, 60000, 60000)),
       false},
      {"a PNG named JPEG", dataUri("image/jpeg", pngHeader(1, 1)), false},
      {"a JPEG named PNG", dataUri("image/png", jpeg), false},
      {"an SVG", dataUri("image/svg+xml", svgNaming("/proc/self/fd/0")), false},
      {"an SVG named PNG", dataUri("image/png", svgNaming("/proc/self/fd/0")), false},
      {"a GIF", dataUri("image/gif", "GIF89a\x01\0\x01\0"), false},
      {"a PNG in broken base64", "data:image/png;base64,iVBORw0KGgo*", false},
      {"a PNG as a file", "file:///tmp/a.png", false},
      {"a PNG over the byte cap", dataUri("image/png", pngHeader(1, 1) + std::string(kLimit, '\0')),
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(standin::isPictureDataUri(c.uri, kLimit), c.taken) << c.what;
}

TEST(PictureDataTest, Base64ReadsBackAndRefusesWhatIsNone) {
  // Lengths 0 to 3 cover the padding cases: "a" ends in two equals signs, "ab" in one, "abc" in
  // none. The last value adds a zero byte and a byte above 0x7f.
  for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"),
                                   std::string("abc"), std::string("\0\xff\x10", 3)}) {
    std::string back;
    ASSERT_TRUE(standin::fromBase64(standin::toBase64(bytes), back));
    EXPECT_EQ(back, bytes);
  }
  std::string out;
  // "abc" is not a multiple of four long; "ab*=" is, but has a character outside the alphabet.
  for (const char* text : {"abc", "ab*="}) EXPECT_FALSE(standin::fromBase64(text, out)) << text;
}

}  // namespace
}  // namespace velkor::test
