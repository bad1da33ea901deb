#pragma once

#include "desktop/lazy_module.h"

namespace Velkor {

// The module of the desktop services reached over D-Bus (keychain and
// notifications), loaded on first use.
[[nodiscard]] LazyModule& dbusModule();

}  // namespace Velkor
