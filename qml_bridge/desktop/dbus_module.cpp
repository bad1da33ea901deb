/*
 * Holds the one LazyModule that all callers of dbusModule() share.
 */
#include "desktop/dbus_module.h"

namespace Velkor {

LazyModule& dbusModule() {
  static LazyModule module("libvelkor_dbus.so");
  return module;
}

}  // namespace Velkor
