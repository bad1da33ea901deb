#include "app_service/service/mailservers/dto/mailserver.h"

namespace velkor::mailservers {

MailserverDto toMailserverDto(const Json& value) {
  MailserverDto dto;
  if (!value.is_object()) return dto;
  const auto text = [&](const char* key) {
    const auto it = value.find(key);
    return it != value.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  dto.id = text("id");
  dto.name = text("name");
  dto.address = text("address");
  dto.fleet = text("fleet");
  return dto;
}

}  // namespace velkor::mailservers
