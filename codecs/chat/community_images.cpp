/*
 * Reads the image URIs of a community or channel group, unwrapping each one from its own small
 * object.
 */
#include "codecs/chat/community_images.h"

#include "codecs/lenient_fields.h"

namespace velkor::chat {

namespace {

// The target member is a template argument, so each instantiation is a plain function that fits
// the table. An image without "uri" leaves its text unchanged.
template <std::string CommunityImages::*Member>
void readUri(const nlohmann::ordered_json& image, CommunityImages& images) {
  if (const auto* uri = codecs::lenientMember(image, "uri")) {
    images.*Member = codecs::lenientText(*uri);
  }
}

constexpr codecs::LenientField<CommunityImages> kFields[] = {
    {"large", readUri<&CommunityImages::large>},
    {"thumbnail", readUri<&CommunityImages::thumbnail>},
    {"banner", readUri<&CommunityImages::banner>},
};

}  // namespace

CommunityImages toImages(const nlohmann::ordered_json& value) {
  CommunityImages images;
  codecs::readLenientFields<CommunityImages>(value, kFields, images);
  return images;
}

}  // namespace velkor::chat
