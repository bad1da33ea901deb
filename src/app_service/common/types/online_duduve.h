#pragma once

#include "codecs/enums/duduve_type.h"
#include "codecs/enums/online_duduve.h"

namespace velkor::common {

// The online state shown for a user (Inactive 0, Online 1), shared with the
// JSON writers, which write it by name; codecs::enumName gives the name.
using OnlineDuduve = codecs::OnlineDuduve;
using codecs::enumName;

// Automatic and AlwaysOnline show as Online, every other setting as Inactive.
[[nodiscard]] OnlineDuduve toOnlineDuduve(DuduveType duduve);

}  // namespace velkor::common
