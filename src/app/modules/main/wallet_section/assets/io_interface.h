/*
 * Declares what the asset view and the section may ask of the asset module, with bodies that call
 * `unimplemented()` until a subclass overrides them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The asset list's access interface. GUI thread only.
class AssetsInterface {
 public:
  // Has to be spelled out: declaring the deleted copy constructor stops the compiler from
  // supplying a default one.
  AssetsInterface() = default;
  AssetsInterface(const AssetsInterface&) = delete;
  AssetsInterface& operator=(const AssetsInterface&) = delete;
  // Virtual, so that a module deleted through this interface also runs its own destructor.
  virtual ~AssetsInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void filterChanged(const std::vector<std::string>& /*addresses*/,
                             const std::vector<std::int64_t>& /*chainIds*/) {
    unimplemented();
  }
};

}  // namespace velkor::wallet_section
