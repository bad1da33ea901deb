#include "codecs/messaging/cropped_image.h"

namespace velkor::codecs {

Json toJson(const CroppedImage& r) {
  Json out = emptyObject();
  out["imagePath"] = r.imagePath;
  out["x"] = r.x;
  out["y"] = r.y;
  out["width"] = r.width;
  out["height"] = r.height;
  return out;
}

}  // namespace velkor::codecs
