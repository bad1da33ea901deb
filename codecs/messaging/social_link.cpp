/*
 * Writes one social link as a three-key JSON object.
 */
#include "codecs/messaging/social_link.h"

namespace velkor::codecs {

Json toJson(const SocialLink& r) {
  Json out = emptyObject();
  out["text"] = r.text;
  out["url"] = r.url;
  out["icon"] = r.icon;
  return out;
}

}  // namespace velkor::codecs
