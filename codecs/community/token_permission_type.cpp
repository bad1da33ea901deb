/*
 * Casts a backend number to the permission enum after a check against 0..4.
 */
#include "codecs/community/token_permission_type.h"

#include "codecs/lenient_fields.h"

namespace velkor::community {

TokenPermissionType toTokenPermissionType(std::int64_t number) {
  return static_cast<TokenPermissionType>(codecs::inRangeOrThrow(number, 0, 4));
}

}  // namespace velkor::community
