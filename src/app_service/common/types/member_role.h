#pragma once

#include "codecs/enums/member_role.h"

namespace velkor::common {

// A member's role in a community (None 0, Owner 1, ManageUsers 2,
// ModerateContent 3, Admin 4). One type for the services, the models and the
// JSON writers, which write it by name; codecs::enumName gives the name.
using MemberRole = codecs::MemberRole;
using codecs::enumName;

}  // namespace velkor::common
