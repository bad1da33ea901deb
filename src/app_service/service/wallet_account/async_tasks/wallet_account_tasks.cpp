/*
 * Runs the wallet account work that blocks on the backend. Each task decodes its argument from
 * JSON text, calls the backend and passes an answer to core::finish together with the decoded
 * argument. Exceptions from the backend calls are caught and become part of the answer, so that
 * the receiver still hears of a failed task. An argument that cannot be decoded gives no answer,
 * since there is nothing to address it with.
 */
#include <chrono>
#include <exception>
#include <thread>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/wallet_account/async_tasks/wallet_account_task_args.h"
#include "app_service/service/wallet_account/response_check.h"
#include "app_service/service/wallet_account/secret_scrub.h"
#include "backend/accounts/wallet_accounts.h"
#include "backend/mondrel/mondrel_records.h"
#include "backend/wallet/wallet.h"
#include "logging/logger.h"

namespace velkor::wallet_account {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"wallet-account-service"};

}  // namespace

void buildTokensTask(const std::string& argText) {
  const auto arg = core::decode<BuildTokensTaskArg>(argText);
  if (!arg) return;
  // The addresses and the failure travel back too, so that a failed build
  // can clear its loading flags and be logged on the GUI thread.
  Json answer{{"result", ""},
              {"storeResult", false},
              {"accounts", arg->accounts},
              {"error", ""},
              {"build", arg->build}};
  try {
    const auto reply = backend::wallet::getWalletToken(arg->accounts);
    // A reply without a result leaves the empty text in place, the same value a failed build
    // carries; "error" tells the two apart.
    answer["result"] = reply.result.value_or(Json(""));
    // Copied only after the call has returned, so an answer from a build that threw always says
    // false and its empty result is not marked for storing.
    answer["storeResult"] = arg->storeResult;
  } catch (const std::exception& e) {
    answer["error"] = e.what();
  }
  core::finish(*arg, answer);
}

namespace {

// Shared ending of the two smart-card tasks. There are three outcomes: a good reply gives success
// true, a reply with an error gives success false with the card, and an exception gives the empty
// text. The receiver must expect that last one, as it is not valid JSON.
template <typename Call>
void answerCardTask(const core::QObjectTaskArg& arg, const MondrelDto& card,
                    std::string_view procName, std::string_view failureMessage, Call&& call) {
  std::string answer;
  try {
    const bool success = responseHasNoErrors(procName, call());
    // Kept inside the try because dump throws on text that is not valid UTF-8, for instance in a
    // card's name.
    answer = Json{{"success", success}, {"mondrel", toJsonNode(card)}}.dump();
  } catch (const std::exception& e) {
    kLog.error(failureMessage, {{"message", e.what()}});
    answer.clear();
  }
  core::finish(arg, answer);
}

}  // namespace

void addMondrelOrAddAccountsIfMondrelIsAddedTask(const std::string& argText) {
  const auto arg = core::decode<AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg>(argText);
  if (!arg) return;
  const MondrelDto& card = arg->mondrel;
  // The lambda captures by reference, which holds because answerCardTask calls it before
  // returning, while arg and card are still alive.
  answerCardTask(*arg, card, "addMondrelOrAddAccountsIfMondrelIsAdded",
                 "error adding new mondrel: ", [&] {
                   return backend::mondrel::addMondrelOrAddAccountsIfMondrelIsAdded(
                       card.mondrelUid, card.mondrelName, card.keyUid, card.accountsAddresses,
                       arg->accountsComingFromMondrel);
                 });
}

void removeMigratedAccountsForMondrelTask(const std::string& argText) {
  const auto arg = core::decode<RemoveMigratedAccountsForMondrelTaskArg>(argText);
  if (!arg) return;
  const MondrelDto& card = arg->mondrel;
  answerCardTask(*arg, card, "removeMigratedAccountsForMondrel",
                 "error remove accounts from mondrel: ", [&] {
                   return backend::mondrel::removeMigratedAccountsForMondrel(
                       card.mondrelUid, card.accountsAddresses);
                 });
}

void fetchDerivedAddressesTask(const std::string& argText) {
  const auto arg = core::decode<FetchDerivedAddressesTaskArg>(argText);
  if (!arg) return;
  Json answer{{"derivedAddresses", ""}, {"error", ""}};
  try {
    const auto reply =
        backend::accounts::getDerivedAddresses(arg->password, arg->derivedFrom, arg->paths);
    // A reply without a result becomes JSON null, while the empty text set above remains only when
    // the call threw.
    answer["derivedAddresses"] = reply.result.value_or(Json(nullptr));
  } catch (const std::exception& e) {
    // The exception text may quote the request, so the password is masked before the text goes
    // into the answer.
    answer["error"] =
        "Error fetching derived address: " + withoutSecrets(e.what(), {arg->password});
  }
  core::finish(*arg, answer);
}

void fetchDetailsForAddressesTask(const std::string& argText) {
  const auto arg = core::decode<FetchDetailsForAddressesTaskArg>(argText);
  if (!arg) return;
  // The try sits inside the loop, so one address that fails does not stop the others, and each
  // gets its own answer with the same uniqueId.
  for (const std::string& address : arg->addresses) {
    Json answer{{"uniqueId", arg->uniqueId}, {"details", ""}, {"error", ""}};
    Json details{
        {"address", address}, {"alreadyCreated", false}, {"path", ""}, {"hasActivity", false}};
    try {
      const auto exists = backend::accounts::addressExists(address);
      // The type is checked before get, which would throw on a non-boolean. A missing, non-boolean
      // or false result goes on to the details lookup.
      if (exists.result && exists.result->is_boolean() && exists.result->get<bool>()) {
        details["alreadyCreated"] = true;
      } else {
        // Replaces the whole object, so the preset fields above are only sent for an address that
        // is an account already.
        details = backend::accounts::getAddressDetails(arg->chainId, address)
                      .result.value_or(Json(nullptr));
      }
      // Follows each successful lookup, the last included: 4 addresses spend at least 1000 ms
      // pausing. An exception skips the pause and leaves "details" as the empty text.
      std::this_thread::sleep_for(std::chrono::milliseconds(kAddressDetailsPauseMs));
      answer["details"] = details;
    } catch (const std::exception& e) {
      answer["error"] = std::string("Error fetching details for an address: ") + e.what();
    }
    core::finish(*arg, answer);
  }
}

}  // namespace velkor::wallet_account
