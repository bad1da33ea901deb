#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::transaction {

// One on-ramp provider of the buy-crypto page.
struct CryptoRampDto {
  std::string name;
  std::string description;
  std::string fees;
  std::string logoUrl;
  std::string siteUrl;
  std::string hostname;
};

using CryptoRampDtoPtr = std::shared_ptr<CryptoRampDto>;

// A key that is missing or not a string gives empty text.
[[nodiscard]] CryptoRampDtoPtr toCryptoRampDto(const nlohmann::ordered_json& value);

}  // namespace velkor::transaction
