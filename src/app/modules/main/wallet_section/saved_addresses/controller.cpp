/*
 * Passes calls between the address-book module and the saved-address service. Reads and writes go
 * down to the service and their results come back unchanged; changes come up through one event,
 * which makes the delegate fetch the list again. A write does not refresh the rows itself, so they
 * follow the event and not the returned string.
 */
#include "app/modules/main/wallet_section/saved_addresses/controller.h"

#include "app_service/service/saved_address/service.h"

namespace velkor::wallet_section {

SavedAddressesController::SavedAddressesController(
    SavedAddressesInterface& delegate, core::EventEmitter& events,
    saved_address::SavedAddressService& savedAddressService)
    : delegate_(delegate), events_(events), savedAddressService_(savedAddressService) {}

// Kept apart from the constructor because the module builds this controller before its view
// exists, and a reload at that point would reach a null view_.
void SavedAddressesController::init() {
  events_.on(saved_address::kEventSavedAddressChanged, [this] { delegate_.loadSavedAddresses(); });
}

std::vector<saved_address::SavedAddressDtoPtr> SavedAddressesController::getSavedAddresses() const {
  return savedAddressService_.getSavedAddresses();
}

std::string SavedAddressesController::createOrUpdateSavedAddress(const std::string& name,
                                                                 const std::string& address,
                                                                 bool favourite,
                                                                 const std::string& chainShortNames,
                                                                 const std::string& ens) {
  return savedAddressService_.createOrUpdateSavedAddress(name, address, favourite, chainShortNames,
                                                         ens);
}

std::string SavedAddressesController::deleteSavedAddress(const std::string& address,
                                                         const std::string& ens) {
  return savedAddressService_.deleteSavedAddress(address, ens);
}

}  // namespace velkor::wallet_section
