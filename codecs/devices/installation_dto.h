#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace velkor::devices {

// What a device announces about itself when it pairs.
struct InstallationMetadata {
  std::string name;
  std::string deviceType;
  std::string fcmToken;

  friend bool operator==(const InstallationMetadata&, const InstallationMetadata&) = default;
};

// One installation (a device the profile runs on), as the backend lists it
// and as "messages.new" and "localPairing" signals carry it. Shared by
// reference once read (InstallationPtr); read-only from then on.
struct InstallationDto {
  std::string id;
  std::string identity;
  std::int64_t version = 0;
  bool enabled = false;
  std::int64_t timestamp = 0;
  InstallationMetadata metadata;

  friend bool operator==(const InstallationDto&, const InstallationDto&) = default;
};

using InstallationPtr = std::shared_ptr<const InstallationDto>;

// Lenient: a value that is not an object, a missing key or a member of
// another JSON kind leaves the field's default; never fails.
[[nodiscard]] InstallationDto toInstallationDto(const nlohmann::ordered_json& value);
// Empties the metadata, then reads "name", "deviceType" and "fcmToken" from
// an object value.
void toMetadata(const nlohmann::ordered_json& value, InstallationMetadata& metadata);

}  // namespace velkor::devices
