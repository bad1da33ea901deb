/*
 * Reads the card applet's record key by key through the lenient readers. The key UID is taken as
 * plain text, so "ab12" stays "ab12" here while the event's own keyUid becomes "0xab12".
 */
#include "app_service/service/mondrel/dto/application_info.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::mondrel {

ApplicationInfo toApplicationInfo(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  ApplicationInfo info;
  info.initialized = lenient::flag(value, "initialized");
  info.instanceUID = lenient::text(value, "instanceUID");
  info.version = lenient::integer(value, "version");
  info.availableSlots = lenient::integer(value, "availableSlots");
  info.keyUID = lenient::text(value, "keyUID");
  return info;
}

}  // namespace velkor::mondrel
