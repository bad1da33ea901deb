#include "codecs/devices/installation_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::devices {

namespace lenient = accounts::lenient;

InstallationDto toInstallationDto(const nlohmann::ordered_json& value) {
  InstallationDto installation;
  installation.id = lenient::text(value, "id");
  installation.identity = lenient::text(value, "identity");
  installation.version = lenient::integer(value, "version");
  installation.enabled = lenient::flag(value, "enabled");
  installation.timestamp = lenient::integer(value, "timestamp");
  if (const auto* metadata = lenient::member(value, "metadata")) {
    toMetadata(*metadata, installation.metadata);
  }
  return installation;
}

void toMetadata(const nlohmann::ordered_json& value, InstallationMetadata& metadata) {
  metadata = InstallationMetadata{};
  metadata.name = lenient::text(value, "name");
  metadata.deviceType = lenient::text(value, "deviceType");
  metadata.fcmToken = lenient::text(value, "fcmToken");
}

}  // namespace velkor::devices
