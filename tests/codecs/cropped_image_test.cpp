/*
 * Checks that a JSON description of an image path and crop rectangle becomes integer fields, and
 * which faults are tolerated and which throw.
 */
#include "codecs/messaging/cropped_image.h"

#include <gtest/gtest.h>

namespace velkor::codecs {
namespace {

TEST(CroppedImage, NumbersAreTruncatedTowardZero) {
  // The fraction is cut, not rounded: 99.999 gives 99, and -0.5 gives 0 rather than -1.
  const CroppedImage image = newCroppedImage(
      R"({"imagePath":"file:///a.png","cropRect":{"x":10.9,"y":-0.5,"width":100,"height":99.999}})");
  EXPECT_EQ(image.imagePath, "file:///a.png");
  EXPECT_EQ(image.x, 10);
  EXPECT_EQ(image.y, 0);
  EXPECT_EQ(image.width, 100);
  EXPECT_EQ(image.height, 99);
}

TEST(CroppedImage, OtherKindsOfValueGiveZeroOrEmpty) {
  // A value of the wrong kind is tolerated as long as its key is present. Negative numbers are not
  // clamped, so -3 stays.
  const CroppedImage image = newCroppedImage(
      R"({"imagePath":null,"cropRect":{"x":"10","y":null,"width":true,"height":-3}})");
  EXPECT_EQ(image.imagePath, "");
  EXPECT_EQ(image.x, 0);
  EXPECT_EQ(image.y, 0);
  EXPECT_EQ(image.width, 0);
  EXPECT_EQ(image.height, -3);
}

TEST(CroppedImage, MalformedInputFails) {
  // Unlike a null, a missing key fails, and so does a number too large for the field, such as
  // 1e300. The exception type is left open.
  const char* cases[] = {
      "not json",
      "[]",
      R"({"cropRect":{"x":1,"y":1,"width":1,"height":1}})",
      R"({"imagePath":"p"})",
      R"({"imagePath":"p","cropRect":[1,2,3,4]})",
      R"({"imagePath":"p","cropRect":{"x":1,"y":1,"width":1}})",
      R"({"imagePath":"p","cropRect":{"x":1e300,"y":1,"width":1,"height":1}})",
      R"({"imagePath":"p","cropRect":{"x":18446744073709551615,"y":1,"width":1,"height":1}})",
  };
  for (const char* text : cases) {
    EXPECT_ANY_THROW((void)newCroppedImage(text)) << text;
  }
}

}  // namespace
}  // namespace velkor::codecs
