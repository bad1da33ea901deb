#pragma once

#include "json_util.h"

namespace velkor::standin {
class Backend;
}

namespace velkor::standin::community {

// A token a community deployed joins the community's token metadata when this
// profile is its control node, and the members learn of it. Backend lock held.
void noteCommunityToken(Backend& backend, const Json& token);

}  // namespace velkor::standin::community
