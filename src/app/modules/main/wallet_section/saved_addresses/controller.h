/*
 * Declares the narrow layer through which the address-book module reaches the service. init()
 * starts listening and dispose() stops it; the query and the writes need neither, which lets the
 * module load its first rows before it subscribes.
 */
#pragma once

#include <string>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/saved_addresses/io_interface.h"
#include "codecs/saved_address/saved_address_dto.h"

namespace velkor::saved_address {
class SavedAddressService;
}

namespace velkor::wallet_section {

// The address book's link to the saved-address service: every change the
// service announces reloads the module's rows. Owned by the module; GUI
// thread only.
class SavedAddressesController {
 public:
  SavedAddressesController(SavedAddressesInterface& delegate, core::EventEmitter& events,
                           saved_address::SavedAddressService& savedAddressService);
  // The handler registered in init() captures this, so it would keep pointing at the first object
  // after a copy. Deleting the copies also rules out moves.
  SavedAddressesController(const SavedAddressesController&) = delete;
  SavedAddressesController& operator=(const SavedAddressesController&) = delete;

  void init();
  // Drops what was registered through this wrapper, so later changes no longer call into the
  // delegate.
  void dispose() { events_.disconnect(); }
  [[nodiscard]] std::vector<saved_address::SavedAddressDtoPtr> getSavedAddresses() const;
  [[nodiscard]] std::string createOrUpdateSavedAddress(const std::string& name,
                                                       const std::string& address, bool favourite,
                                                       const std::string& chainShortNames,
                                                       const std::string& ens);
  [[nodiscard]] std::string deleteSavedAddress(const std::string& address, const std::string& ens);

 private:
  SavedAddressesInterface& delegate_;
  core::UniqueUUIDEventEmitter events_;
  saved_address::SavedAddressService& savedAddressService_;
};

}  // namespace velkor::wallet_section
