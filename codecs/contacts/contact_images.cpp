/*
 * Extracts a contact's two picture URLs from nested JSON: the table selects a size, and
 * readLocalUrl, instantiated once per target member, takes the text one level deeper.
 */
#include "codecs/contacts/contact_images.h"

#include "codecs/lenient_fields.h"

namespace velkor::contacts {

namespace {

template <std::string ContactImages::*Member>
void readLocalUrl(const nlohmann::ordered_json& image, ContactImages& images) {
  // An image without this key leaves its URL empty.
  if (const auto* url = codecs::lenientMember(image, "localUrl")) {
    images.*Member = codecs::lenientText(*url);
  }
}

constexpr codecs::LenientField<ContactImages> kFields[] = {
    {"large", readLocalUrl<&ContactImages::large>},
    {"thumbnail", readLocalUrl<&ContactImages::thumbnail>},
};

}  // namespace

ContactImages toImages(const nlohmann::ordered_json& value) {
  ContactImages images;
  codecs::readLenientFields<ContactImages>(value, kFields, images);
  return images;
}

}  // namespace velkor::contacts
