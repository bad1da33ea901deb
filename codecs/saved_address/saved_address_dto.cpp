#include "codecs/saved_address/saved_address_dto.h"

#include "codecs/lenient_fields.h"

namespace velkor::saved_address {

namespace {

using codecs::boolField;
using codecs::textField;

constexpr codecs::LenientField<SavedAddressDto> kFields[] = {
    {"name", textField<&SavedAddressDto::name>},
    {"address", textField<&SavedAddressDto::address>},
    {"ens", textField<&SavedAddressDto::ens>},
    {"favourite", boolField<&SavedAddressDto::favourite>},
    {"chainShortNames", textField<&SavedAddressDto::chainShortNames>},
    {"isTest", boolField<&SavedAddressDto::isTest>},
    {"createdAt", codecs::intField<&SavedAddressDto::createdAt>},
};

}  // namespace

SavedAddressDtoPtr toSavedAddressDto(const nlohmann::ordered_json& value) {
  auto saved = std::make_shared<SavedAddressDto>();
  codecs::readLenientFields<SavedAddressDto>(value, kFields, *saved);
  return saved;
}

}  // namespace velkor::saved_address
