/*
 * Reads an on-ramp provider from JSON without failing on absent or mistyped entries, so one
 * incomplete provider does not spoil a list.
 */
#include "app_service/service/transaction/dto/crypto_ramp_dto.h"

namespace velkor::transaction {

namespace {

std::string textOf(const nlohmann::ordered_json& value, const char* key) {
  // A value that is no object thus yields a provider with empty texts, not a null pointer.
  if (!value.is_object()) return "";
  const auto found = value.find(key);
  return found != value.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

CryptoRampDtoPtr toCryptoRampDto(const nlohmann::ordered_json& value) {
  auto ramp = std::make_shared<CryptoRampDto>();
  ramp->name = textOf(value, "name");
  ramp->description = textOf(value, "description");
  ramp->fees = textOf(value, "fees");
  ramp->logoUrl = textOf(value, "logoUrl");
  ramp->siteUrl = textOf(value, "siteUrl");
  ramp->hostname = textOf(value, "hostname");
  return ramp;
}

}  // namespace velkor::transaction
