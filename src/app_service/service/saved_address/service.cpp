/*
 * Keeps a local copy of the saved addresses and replaces it whenever the backend's list may have
 * changed. Changes are not applied to the copy directly: a create, a delete or an incoming signal
 * leads to `updateAddresses`, which reads the whole list again and then emits the event. ENS names
 * are refreshed in a second pass, with one blocking backend call for each entry that has a name.
 */
#include "app_service/service/saved_address/service.h"

#include <exception>

#include "app/core/signals/message_signal.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "backend/wallet/wallet.h"
#include "logging/logger.h"

namespace velkor::saved_address {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"saved-address-service"};

std::string kindOf(const std::exception& e) {
  // The pointer form of dynamic_cast gives null for another type instead of throwing, so this can
  // be used inside a catch block.
  return dynamic_cast<const backend::RpcException*>(&e) != nullptr ? "RpcException"
                                                                   : "CatchableError";
}

}  // namespace

SavedAddressService::SavedAddressService(core::EventEmitter& events,
                                         network::NetworkService& networkService,
                                         settings::SettingsService& settingsService)
    : events_(events), networkService_(networkService), settingsService_(settingsService) {}

void SavedAddressService::init() {
  initialised_ = true;
  events_.on(core::signalEvent<core::MessageSignal>(core::SignalType::MessagesNew),
             [this](const core::MessageSignal& signal) {
               // The signal's entries serve only as a trigger; their content is not copied into
               // the list.
               if (!signal.savedAddresses.empty()) updateAddresses();
             });
  // Calls the fetch directly, so the first load emits no event.
  fetchAddresses();
}

void SavedAddressService::fetchAddresses() {
  try {
    const backend::RpcResponse response = backend::wallet::getSavedAddresses();
    // Filled aside and moved in whole: if the read or an entry's decoding throws, the previous
    // list stays. An answer that is not an array gives an empty list.
    std::vector<SavedAddressDtoPtr> loaded;
    if (response.result.has_value() && response.result->is_array()) {
      for (const auto& element : *response.result) loaded.push_back(toSavedAddressDto(element));
    }
    savedAddresses_ = std::move(loaded);
    const network::NetworkDtoPtr ensNetwork = networkService_.getNetworkForEns();
    // Without a chain for ENS the names cannot be looked up: they stay as loaded.
    if (ensNetwork == nullptr) return;
    for (const auto& saved : savedAddresses_) {
      // An entry without a name is not looked up, so this pass never gives it one.
      if (saved->ens.empty()) continue;
      try {
        const backend::RpcResponse name =
            backend::wallet::getName(ensNetwork->chainId, saved->address);
        // An answer without a text clears the name, whereas an exception keeps it. An entry loaded
        // as "a.eth" ends with an empty name after a null answer, but stays "a.eth" after a failed
        // call.
        saved->ens = name.result.has_value() && name.result->is_string()
                         ? name.result->get<std::string>()
                         : std::string();
      } catch (const std::exception&) {
        // This one keeps its old name; the others are still looked up.
      }
    }
  } catch (const std::exception& e) {
    kLog.error("error: ",
               {{"procName", "fetchAddress"}, {"errName", kindOf(e)}, {"errDesription", e.what()}});
  }
}

void SavedAddressService::updateAddresses() {
  // Failures derived from std::exception are handled inside the fetch, so the event follows even
  // when the old list was kept.
  fetchAddresses();
  events_.emit(kEventSavedAddressChanged);
}

std::string SavedAddressService::createOrUpdateSavedAddress(const std::string& name,
                                                            const std::string& address,
                                                            bool favourite,
                                                            const std::string& chainShortNames,
                                                            const std::string& ens) {
  try {
    // Read inside the try, so an exception from the settings is also returned as a message.
    const bool isTest = settingsService_.areTestNetworksEnabled();
    (void)backend::wallet::upsertSavedAddress(
        codecs::SavedAddressEntry{name, address, favourite, chainShortNames, ens, isTest});
    // Reached only when the backend call did not throw; the new entry enters the list through this
    // reload.
    updateAddresses();
    return "";
  } catch (const std::exception& e) {
    kLog.error("error: ", {{"errDesription", e.what()}});
    return e.what();
  }
}

std::string SavedAddressService::deleteSavedAddress(const std::string& address,
                                                    const std::string& ens) {
  try {
    const bool isTest = settingsService_.areTestNetworksEnabled();
    (void)backend::wallet::deleteSavedAddress(address, ens, isTest);
    // The entry leaves the local list through the reload, not by being erased here.
    updateAddresses();
    return "";
  } catch (const std::exception& e) {
    // The caller shows the message; nothing is logged here.
    return e.what();
  }
}

}  // namespace velkor::saved_address
