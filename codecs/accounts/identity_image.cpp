/*
 * Reads one image record through the lenient readers, so even a value that is not an object gives
 * an image, with empty texts and zero sizes.
 */
#include "codecs/accounts/identity_image.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::accounts {

IdentityImage toImage(const nlohmann::ordered_json& value) {
  IdentityImage image;
  // Spelled "keyUid" here, but "key-uid" in the profile record.
  image.keyUid = lenient::text(value, "keyUid");
  image.imgType = lenient::text(value, "type");
  image.uri = lenient::text(value, "uri");
  image.width = lenient::integer(value, "width");
  image.height = lenient::integer(value, "height");
  image.fileSize = lenient::integer(value, "fileSize");
  image.resizeTarget = lenient::integer(value, "resizeTarget");
  return image;
}

}  // namespace velkor::accounts
