/*
 * Writes a settings social link as JSON, with its kind as a name from jsonName.
 */
#include "codecs/messaging/social_link_item.h"

namespace velkor::codecs {

Json toJson(const SocialLinkItem& r) {
  Json out = emptyObject();
  out["uuid"] = r.uuid;
  out["text"] = r.text;
  out["url"] = r.url;
  out["linkType"] = jsonName(r.linkType);
  out["icon"] = r.icon;
  return out;
}

}  // namespace velkor::codecs
