/*
 * Sets out the calls that the address book's view and controller make on its module, so both
 * depend on this class and not on the module itself. The default bodies call unimplemented(), so a
 * partial implementation compiles and fails only when a method it left out is called.
 */
#pragma once

#include <string>

#include "app/modules/shared/value_error.h"

namespace velkor::wallet_section {

using shared::unimplemented;

// The address book's access interface. GUI thread only.
class SavedAddressesInterface {
 public:
  SavedAddressesInterface() = default;
  // The view and the controller keep references to the implementation, so it has to stay one
  // object in one place.
  SavedAddressesInterface(const SavedAddressesInterface&) = delete;
  SavedAddressesInterface& operator=(const SavedAddressesInterface&) = delete;
  virtual ~SavedAddressesInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // There is no return statement, which relies on unimplemented() never coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void loadSavedAddresses() { unimplemented(); }
  virtual std::string createOrUpdateSavedAddress(const std::string& /*name*/,
                                                 const std::string& /*address*/, bool /*favourite*/,
                                                 const std::string& /*chainShortNames*/,
                                                 const std::string& /*ens*/) {
    unimplemented();
  }
  virtual std::string deleteSavedAddress(const std::string& /*address*/,
                                         const std::string& /*ens*/) {
    unimplemented();
  }
};

}  // namespace velkor::wallet_section
