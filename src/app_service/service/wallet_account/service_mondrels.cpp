// The smart-card share of the wallet account service: the backend's card
// records, their changes and the card events.
#include <exception>
#include <functional>
#include <memory>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/utils.h"
#include "app_service/service/accounts/failure_log.h"
#include "app_service/service/wallet_account/async_tasks/wallet_account_task_args.h"
#include "app_service/service/wallet_account/response_check.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/mondrel/mondrel_records.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"wallet-account-service"};

// Runs the backend call inside the try, so a throwing call, an error reply and a reply that is no
// array all end as an empty list. Callers therefore cannot tell a failed read from having no
// cards; only the log shows the difference.
std::vector<MondrelDto> readCards(std::string_view procName,
                                  const std::function<codecs::RpcResponse()>& call) {
  try {
    const auto reply = call();
    if (!responseHasNoErrors(procName, reply)) return {};
    std::vector<MondrelDto> cards;
    // A reply without a result is read as an empty array, which means no cards rather than a
    // failure.
    const Json result = reply.result.value_or(Json::array());
    if (!result.is_array()) return {};
    for (const auto& element : result) {
      // The inner try limits the damage to one card: of three elements with an unreadable second,
      // the first and third are returned in their order. Without it the outer catch would drop the
      // whole list.
      try {
        cards.push_back(toMondrelDto(element));
      } catch (const std::exception& e) {
        kLog.warn("skipping a card that does not read", {{"errDesription", e.what()}});
      }
    }
    return cards;
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, procName, e);
    return {};
  }
}

// Runs one backend change and announces it only when the reply has no errors. A throwing call is
// logged and returns false with no event, so listeners do not hear of a change the backend did not
// confirm.
bool changeCard(std::string_view procName, const std::function<codecs::RpcResponse()>& call,
                const std::function<void()>& announce) {
  bool result = false;
  try {
    result = responseHasNoErrors(procName, call());
  } catch (const std::exception& e) {
    accounts::logFailure(kLog, procName, e);
    return false;
  }
  // Outside the try on purpose of scope: an exception from the announcement goes to the caller and
  // is not logged as a failure of the backend call.
  if (result) announce();
  return result;
}

}  // namespace

std::vector<MondrelDto> WalletAccountService::getMondrelByKeyUid(const std::string& keyUid) const {
  // The lambda holds keyUid by reference, which works because readCards runs it before returning.
  // It must not be kept for later use.
  return readCards("getMondrelByKeyUid",
                   [&] { return backend::mondrel::getMondrelByKeyUID(keyUid); });
}

std::vector<MondrelDto> WalletAccountService::getAllKnownMondrelsGroupedByKeyUid() const {
  return readCards("getAllKnownMondrelsGroupedByKeyUid",
                   [] { return backend::mondrel::getAllKnownMondrelsGroupedByKeyUID(); });
}

std::vector<MondrelDto> WalletAccountService::getAllKnownMondrels() const {
  return readCards("getAllKnownMondrels", [] { return backend::mondrel::getAllKnownMondrels(); });
}

// Filters the full card list and returns a card only when exactly one matches. No match and
// several matches both give a default MondrelDto, so callers have to expect empty fields; two
// cards with one uid are also logged, and neither is picked.
MondrelDto WalletAccountService::getMondrelWithMondrelUid(const std::string& mondrelUid) const {
  std::vector<MondrelDto> found;
  // getAllKnownMondrels asks the backend on each call, so this lookup costs a full read of the
  // card list. The list is a temporary of this loop, which is why matches can be moved out of it.
  for (auto& card : getAllKnownMondrels()) {
    if (card.mondrelUid == mondrelUid) found.push_back(std::move(card));
  }
  if (found.size() > 1) {
    kLog.error("there are more than one mondrel with the same uid", {{"mondrelUid", mondrelUid}});
  }
  return found.size() == 1 ? found.front() : MondrelDto{};
}

bool WalletAccountService::isMondrelAccount(const WalletAccountDto* account) const {
  // The local checks come first, so the backend is asked only for an account with a key uid and a
  // path inside the default derivation tree. A null account gives false.
  if (account == nullptr || account->keyUid.empty() || account->path.empty() ||
      common::isPathOutOfTheDefaultVelkorDerivationTree(account->path)) {
    return false;
  }
  // A failed read also looks like an empty list here and so answers false.
  return !getMondrelByKeyUid(account->keyUid).empty();
}

bool WalletAccountService::updateMondrelName(const std::string& mondrelUid,
                                             const std::string& name) {
  // The event repeats the name passed in; the card is not read back from the backend after the
  // change.
  return changeCard(
      "updateMondrelName", [&] { return backend::mondrel::setMondrelName(mondrelUid, name); },
      [&] { emitMondrelNameChange(mondrelUid, name); });
}

bool WalletAccountService::setMondrelLocked(const std::string& keyUid,
                                            const std::string& mondrelUid) {
  // Only mondrelUid goes to the backend. The keyUid is taken from the caller and put into the
  // event as given, with no check that the card belongs to it.
  return changeCard(
      "setMondrelLocked", [&] { return backend::mondrel::mondrelLocked(mondrelUid); },
      [&] { emitMondrelLockedChange(keyUid, mondrelUid); });
}

bool WalletAccountService::setMondrelUnlocked(const std::string& keyUid,
                                              const std::string& mondrelUid) {
  return changeCard(
      "setMondrelUnlocked", [&] { return backend::mondrel::mondrelUnlocked(mondrelUid); },
      [&] { emitMondrelUnlockedChange(keyUid, mondrelUid); });
}

bool WalletAccountService::updateMondrelUid(const std::string& oldMondrelUid,
                                            const std::string& newMondrelUid) {
  // Both uids travel in the event, since listeners still know the card by the old one and need it
  // to find what to rename.
  return changeCard(
      "updateMondrelUid",
      [&] { return backend::mondrel::updateMondrelUID(oldMondrelUid, newMondrelUid); },
      [&] { emitUpdateMondrelUidChange(oldMondrelUid, newMondrelUid); });
}

void WalletAccountService::addMondrelOrAccountsAsync(const MondrelDto& mondrel,
                                                     bool accountsComingFromMondrel) {
  AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onMondrelAdded";
  // Assigns only the MondrelDto part of arg.mondrel; whatever else its type holds keeps its
  // initial value. The true outcome arrives later in onMondrelAdded, not from this call.
  static_cast<MondrelDto&>(arg.mondrel) = mondrel;
  arg.accountsComingFromMondrel = accountsComingFromMondrel;
  threadpool_.start(arg, &addMondrelOrAddAccountsIfMondrelIsAddedTask);
}

void WalletAccountService::removeMigratedAccountsForMondrel(
    const std::string& keyUid, const std::string& mondrelUid,
    const std::vector<std::string>& accountsToRemove) {
  RemoveMigratedAccountsForMondrelTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "onMigratedAccountsForMondrelRemoved";
  // Only these three fields of the card are filled, the rest keep their defaults. A later reader
  // of the task argument must not count on a name or other details being there.
  arg.mondrel.keyUid = keyUid;
  arg.mondrel.mondrelUid = mondrelUid;
  arg.mondrel.accountsAddresses = accountsToRemove;
  threadpool_.start(arg, &removeMigratedAccountsForMondrelTask);
}

// Shared end of both card tasks. The removal flag decides which event goes out, and a response
// that does not parse is announced as a failure with an empty card, so whoever waits for the
// result still hears one.
void WalletAccountService::readCardAnswer(const std::string& response, bool removal) {
  auto announce = [&](bool success, const MondrelDto& card) {
    if (removal) {
      emitMondrelRemovedAccountsChange(success, card.keyUid, card.mondrelUid,
                                       card.accountsAddresses);
    } else {
      emitAddMondrelAddAccountsChange(success, card);
    }
  };
  try {
    const Json answer = Json::parse(response);
    bool success = false;
    if (answer.is_object()) {
      const auto it = answer.find("success");
      // Only a JSON boolean true counts as success. A missing member, the text "true" or the
      // number 1 are all read as failure.
      success = it != answer.end() && it->is_boolean() && it->get<bool>();
    }
    MondrelDto card;
    // The card is read only on success. A failure event therefore has empty uids, and listeners
    // cannot use them to tell which card it was about.
    if (success && answer.contains("mondrel")) card = toMondrelDto(answer.at("mondrel"));
    announce(success, card);
  } catch (const std::exception& e) {
    kLog.error("error handilng migrated mondrel response", {{"errDesription", e.what()}});
    announce(false, MondrelDto{});
  }
}

void WalletAccountService::onMondrelAdded(const std::string& response) {
  readCardAnswer(response, false);
}

void WalletAccountService::onMigratedAccountsForMondrelRemoved(const std::string& response) {
  readCardAnswer(response, true);
}

void WalletAccountService::handleMondrelsState(const std::vector<MondrelDto>& mondrels) {
  // Only the emptiness of the list matters: an empty one sends nothing, any other sends a single
  // event with success set and no cards in it. Listeners that need the cards have to read them
  // themselves.
  if (mondrels.empty()) return;
  auto args = std::make_shared<MondrelArgs>();
  args->success = true;
  events_.emit(kEventMondrelsSynchronized, args);
}

void WalletAccountService::handleMondrelActions(
    const std::vector<MondrelActionDto>& mondrelActions) {
  // Actions are handled in the order received, one event for each known kind. The backend is not
  // asked to change anything here; the emit methods are the same ones the local changes use, so
  // listeners see both alike.
  for (const auto& action : mondrelActions) {
    const MondrelDto& card = action.mondrel;
    const std::string& kind = action.action;
    if (kind == "MONDREL_ADDED" || kind == "ACCOUNTS_ADDED") {
      emitAddMondrelAddAccountsChange(true, card);
    } else if (kind == "MONDREL_DELETED") {
      emitDeleteMondrelChange(card.mondrelUid);
    } else if (kind == "ACCOUNTS_REMOVED") {
      // The key uid comes from the backend's own record, while the card uid and addresses come
      // from the action. When the lookup finds no single card, the event still goes out with an
      // empty keyUid. The locked and unlocked branches work the same way.
      const MondrelDto known = getMondrelWithMondrelUid(card.mondrelUid);
      emitMondrelRemovedAccountsChange(true, known.keyUid, card.mondrelUid, card.accountsAddresses);
    } else if (kind == "LOCKED") {
      emitMondrelLockedChange(getMondrelWithMondrelUid(card.mondrelUid).keyUid, card.mondrelUid);
    } else if (kind == "UNLOCKED") {
      emitMondrelUnlockedChange(getMondrelWithMondrelUid(card.mondrelUid).keyUid, card.mondrelUid);
    } else if (kind == "UID_UPDATED") {
      // The old uid is a member of the action itself; the card already holds the new one.
      emitUpdateMondrelUidChange(action.oldMondrelUid, card.mondrelUid);
    } else if (kind == "NAME_CHANGED") {
      emitMondrelNameChange(card.mondrelUid, card.mondrelName);
    } else {
      // An unknown kind is logged and skipped, and the actions after it are still handled.
      kLog.error("unsupported action received", {{"action", kind}});
    }
  }
}

// ---- the card events ----

namespace {

// Gives each event a fresh args object, so the fields an emit method does not set hold defaults
// and not values left from an earlier event.
std::shared_ptr<MondrelArgs> cardArgs(bool success) {
  auto args = std::make_shared<MondrelArgs>();
  args->success = success;
  return args;
}

}  // namespace

void WalletAccountService::emitAddMondrelAddAccountsChange(bool success,
                                                           const MondrelDto& mondrel) {
  // The whole card is copied into the event, unlike the other emit methods here, which fill only
  // the fields their event is about.
  auto args = cardArgs(success);
  args->mondrel = mondrel;
  events_.emit(kEventNewMondrelSet, args);
}

void WalletAccountService::emitMondrelRemovedAccountsChange(
    bool success, const std::string& keyUid, const std::string& mondrelUid,
    const std::vector<std::string>& removedAccounts) {
  auto args = cardArgs(success);
  args->mondrel.keyUid = keyUid;
  args->mondrel.mondrelUid = mondrelUid;
  args->mondrel.accountsAddresses = removedAccounts;
  events_.emit(kEventMondrelAccountsRemoved, args);
}

void WalletAccountService::emitMondrelNameChange(const std::string& mondrelUid,
                                                 const std::string& name) {
  auto args = cardArgs(true);
  args->mondrel.mondrelUid = mondrelUid;
  args->mondrel.mondrelName = name;
  events_.emit(kEventMondrelNameChanged, args);
}

void WalletAccountService::emitMondrelLockedChange(const std::string& keyUid,
                                                   const std::string& mondrelUid) {
  auto args = cardArgs(true);
  args->mondrel.keyUid = keyUid;
  args->mondrel.mondrelUid = mondrelUid;
  events_.emit(kEventMondrelLocked, args);
}

void WalletAccountService::emitMondrelUnlockedChange(const std::string& keyUid,
                                                     const std::string& mondrelUid) {
  auto args = cardArgs(true);
  args->mondrel.keyUid = keyUid;
  args->mondrel.mondrelUid = mondrelUid;
  events_.emit(kEventMondrelUnlocked, args);
}

void WalletAccountService::emitUpdateMondrelUidChange(const std::string& oldMondrelUid,
                                                      const std::string& newMondrelUid) {
  auto args = cardArgs(true);
  // The new uid sits in the card and the old one beside it. Swapping them would make listeners
  // look for a card they do not know yet.
  args->oldMondrelUid = oldMondrelUid;
  args->mondrel.mondrelUid = newMondrelUid;
  events_.emit(kEventMondrelUidUpdated, args);
}

void WalletAccountService::emitDeleteMondrelChange(const std::string& mondrelUid) {
  auto args = cardArgs(true);
  // The uid is all this event carries: the record may be gone already, so no lookup is made for
  // its other fields.
  args->mondrel.mondrelUid = mondrelUid;
  events_.emit(kEventMondrelDeleted, args);
}

}  // namespace velkor::wallet_account
