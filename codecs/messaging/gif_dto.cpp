/*
 * Writes a GIF record as a JSON object, with its keys in a fixed order.
 */
#include "codecs/messaging/gif_dto.h"

namespace velkor::codecs {

Json toJson(const GifDto& r) {
  Json out = emptyObject();
  out["id"] = r.id;
  out["title"] = r.title;
  out["url"] = r.url;
  out["tinyUrl"] = r.tinyUrl;
  out["height"] = r.height;
  out["isFavorite"] = r.isFavorite;
  return out;
}

}  // namespace velkor::codecs
