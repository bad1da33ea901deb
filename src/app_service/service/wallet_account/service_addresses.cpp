// The address-discovery share of the wallet account service: derived
// addresses and address details, each answered through the bus.
#include <exception>
#include <memory>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/network/service.h"
#include "app_service/service/wallet_account/async_tasks/wallet_account_task_args.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/call_forms.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"wallet-account-service"};

// Missing keys and values of another type both come back as the empty string, so an answer such as
// {"uniqueId": 7} gives "" instead of throwing out of the caller's parse.
std::string textOf(const Json& answer, const char* key) {
  const auto it = answer.find(key);
  return it != answer.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void WalletAccountService::fetchDerivedAddresses(const std::string& password,
                                                 const std::string& derivedFrom,
                                                 const std::vector<std::string>& paths,
                                                 bool hashPassword) {
  FetchDerivedAddressesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onDerivedAddressesFetched";
  // Pass hashPassword as false when the password is already hashed; true would hash it a second
  // time here. With false the text goes into the task exactly as given.
  arg.password = hashPassword ? backend::hashPassword(password) : password;
  arg.derivedFrom = derivedFrom;
  arg.paths = paths;
  // The argument is moved into the pool, so nothing may read arg after this line. The outcome
  // comes back as JSON text to the method named in arg.slot; that name is a plain string, so
  // renaming the method means changing the string too.
  threadpool_.start(std::move(arg), &fetchDerivedAddressesTask);
}

void WalletAccountService::fetchDetailsForAddresses(const std::string& uniqueId,
                                                    const std::vector<std::string>& addresses) {
  const auto network = networkService_.getNetworkForActivityCheck();
  if (network == nullptr) {
    // No chain to look on: every address still gets its (failed) answer, so
    // the dialog waiting for them does not wait forever.
    for (const auto& address : addresses) {
      // Each address gets its own args object and its own event: three addresses give three events
      // with the same uniqueId, one blank entry and an error. The address itself appears only in
      // the error text.
      auto args = std::make_shared<DerivedAddressesArgs>();
      args->uniqueId = uniqueId;
      args->derivedAddresses.push_back(DerivedAddressDto{});
      args->error = "Error fetching details for an address: no network for the activity check (" +
                    address + ")";
      events_.emit(kEventAddressDetailsFetched, args);
    }
    return;
  }
  FetchDetailsForAddressesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onAddressDetailsFetched";
  arg.uniqueId = uniqueId;
  arg.chainId = network->chainId;
  arg.addresses = addresses;
  threadpool_.start(std::move(arg), &fetchDetailsForAddressesTask);
}

void WalletAccountService::emitDerivedAddresses(const core::Event<DerivedAddressesArgs>& event,
                                                const std::string& jsonString) {
  auto args = std::make_shared<DerivedAddressesArgs>();
  try {
    const Json answer = Json::parse(jsonString);
    // A missing or non-array list leaves derivedAddresses empty without throwing, so the error
    // member below is still read and reported.
    if (const auto list = answer.find("derivedAddresses");
        list != answer.end() && list->is_array()) {
      // An element that throws ends the loop. If the third of five fails, the event carries the
      // first two together with the error text, so a listener has to look at error before using
      // the list.
      for (const auto& element : *list)
        args->derivedAddresses.push_back(toDerivedAddressDto(element));
    }
    args->error = common::answerError(answer);
  } catch (const std::exception& e) {
    // Every request ends with its event.
    accounts::logFailure(kLog, "fetchDerivedAddresses", e);
    args->error = e.what();
  }
  events_.emit(event, args);
}

void WalletAccountService::onDerivedAddressesFetched(const std::string& jsonString) {
  emitDerivedAddresses(kEventDerivedAddressesFetched, jsonString);
}

void WalletAccountService::onDerivedAddressesForMnemonicFetched(const std::string& jsonString) {
  emitDerivedAddresses(kEventDerivedAddressesFromMnemonicFetched, jsonString);
}

void WalletAccountService::onAddressDetailsFetched(const std::string& jsonString) {
  auto args = std::make_shared<DerivedAddressesArgs>();
  try {
    const Json answer = Json::parse(jsonString);
    // Read before the details: if converting them throws, the event still carries the id that ties
    // it to its request.
    args->uniqueId = textOf(answer, "uniqueId");
    const auto details = answer.find("details");
    // Absent details become one blank entry, the same shape fetchDetailsForAddresses sends when
    // there is no network, so listeners can treat both alike.
    args->derivedAddresses.push_back(details != answer.end() && details->is_object()
                                         ? toDerivedAddressDto(*details)
                                         : DerivedAddressDto{});
    args->error = common::answerError(answer);
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, "fetchAddressDetails", e);
    args->error = e.what();
  }
  events_.emit(kEventAddressDetailsFetched, args);
}

}  // namespace velkor::wallet_account
