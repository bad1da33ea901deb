// The activity controller's step from the backend's bare entries to the
// list's entries: one batched fetch per kind of record, then the entries
// in page order.
#include <algorithm>
#include <cctype>
#include <exception>
#include <map>
#include <tuple>

#include "app/modules/main/wallet_section/activity/controller.h"
#include "app_service/service/currency/service.h"
#include "app_service/service/transaction/dto/transaction_dto.h"
#include "logging/logger.h"

namespace velkor::wallet_section {

namespace {

using Json = nlohmann::ordered_json;
using Payload = codecs::ActivityPayloadType;
const logging::Logger kLog{"wallet-activity"};

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Hashes and addresses are hexadecimal: their letter case carries nothing.
using Key = std::tuple<std::int64_t, std::string, std::string>;

// Builds the lookup key the same way rowsOf builds its table keys, so both must change together.
// On one chain, a hash written 0xAB and one written 0xab give the same key.
Key keyOf(const codecs::TransactionIdentity& identity) {
  return {identity.chainId, lower(identity.hash), lower(identity.address)};
}

using RowTable = std::map<Key, std::shared_ptr<const TransactionsItem>>;

// The rows of the fetched records behind the identities. A failed or empty
// fetch leaves the table empty: only these entries go, the rest of the page
// stays.
RowTable rowsOf(const TransactionsInterface& module, const Json& fetched, bool pending) {
  RowTable table;
  // Nothing was fetched for this kind, so no failure is logged here; each entry that needed a row
  // is logged later, when its lookup misses.
  if (fetched.is_null()) return table;
  try {
    // An error member and a missing, non-array or empty result are both thrown to the outer catch,
    // which logs once and lets the empty table be returned.
    if (const auto error = fetched.find("error"); error != fetched.end()) {
      throw std::runtime_error(error->is_string() ? error->get<std::string>() : error->dump());
    }
    const auto result = fetched.find("result");
    if (result == fetched.end() || !result->is_array() || result->empty()) {
      throw std::runtime_error("no records answered");
    }
    TransactionsInterface::Transactions records;
    for (const auto& element : *result) {
      // The inner try keeps one malformed record from costing the others: it is logged and
      // skipped, and the loop goes on.
      try {
        records.push_back(pending ? transaction::toPendingTransactionDto(element)
                                  : transaction::toTransactionDto(element));
      } catch (const std::exception& e) {
        kLog.warn("activity record skipped", {{"error", e.what()}});
      }
    }
    for (const auto& row : module.transactionsToItems(records, {})) {
      // A row without a transaction hash is filed under its id instead, so that it can still be
      // found by the identity's hash.
      const std::string& hash = row.getTxHash().empty() ? row.getId() : row.getTxHash();
      // A pending transaction belongs to its sender.
      const std::string& owner = pending ? row.getfrom() : row.getAddress();
      // Should two rows share a key, the later one replaces the earlier, and every entry with that
      // identity then shares the one row.
      table[Key{row.getChainId(), lower(hash), lower(owner)}] =
          std::make_shared<const TransactionsItem>(row);
    }
  } catch (const std::exception& e) {
    kLog.error(std::string(pending ? "failed fetching pending transactions details: "
                                   : "failed fetching transaction details: ") +
               e.what());
  }
  return table;
}

// Gives a null value when the key is absent. The lookup also misses on a value that is not an
// object, so calls can be nested: the result of a missing reply is simply null.
Json member(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? Json() : *found;
}

}  // namespace

// Sorts the page's entries into one list per payload type, each in page order, and adds exactly
// one element per entry of a handled type. backendToPresentation walks these lists by position, so
// skipping or merging an element here would pair later entries with the wrong identity.
ActivityController::References ActivityController::referencesOf(
    const std::vector<Record>& entries) {
  References refs;
  for (const auto& entry : entries) {
    switch (entry.payloadType) {
      case Payload::MultiTransaction:
        refs.multiTransactionIds.push_back(entry.id);
        break;
      case Payload::SimpleTransaction:
        // An entry without an identity still takes its place in the list, as a default one, to
        // keep the positions aligned.
        refs.transfers.push_back(entry.transaction.value_or(codecs::TransactionIdentity{}));
        break;
      case Payload::PendingTransaction:
        refs.pendingTransactions.push_back(
            entry.transaction.value_or(codecs::TransactionIdentity{}));
        break;
      // Other payload types ask for nothing here and give no row in backendToPresentation, so the
      // two switches have to agree.
      default:
        break;
    }
  }
  return refs;
}

// Turns the fetched replies into lookup tables, then walks the page and joins each entry with its
// record. An entry whose record is missing is logged and left out, so the result can be shorter
// than the page and can even be empty.
std::vector<ActivityEntryPtr> ActivityController::backendToPresentation(
    const std::vector<Record>& entries, const Json& fetched) const {
  const References refs = referencesOf(entries);
  const std::vector<std::int64_t>& multiIds = refs.multiTransactionIds;
  const std::vector<codecs::TransactionIdentity>& transfers = refs.transfers;
  const std::vector<codecs::TransactionIdentity>& pendings = refs.pendingTransactions;
  std::map<std::int64_t, codecs::MultiTransactionDto> multis;
  // The reply is looked at only when the page holds multi-transactions; otherwise an absent reply
  // is no failure.
  if (const Json found = member(fetched, "multiTransactions"); !multiIds.empty()) {
    const Json result = member(found, "result");
    // An error takes precedence over any result in the same reply. A result that is not an array
    // leaves the table empty, which shows up below as one logged miss per entry.
    if (found.contains("error")) {
      kLog.error("failed fetching multi transactions: " + member(found, "error").dump());
    } else if (result.is_array()) {
      for (const auto& element : result) {
        try {
          const auto dto = transaction::toMultiTransactionDto(element);
          // Filed under the id the record itself carries, so the order of the answer does not
          // matter and a repeated id keeps the last record.
          multis[dto.id] = dto;
        } catch (const std::exception& e) {
          kLog.warn("multi transaction skipped", {{"error", e.what()}});
        }
      }
    }
  }
  // Transfers and pending transactions get separate tables because their keys name different
  // owners: the row's own address for a transfer, the sender for a pending one.
  const RowTable transferRows =
      transfers.empty() ? RowTable{}
                        : rowsOf(transactionsModule_, member(fetched, "transfers"), false);
  const RowTable pendingRows =
      pendings.empty() ? RowTable{}
                       : rowsOf(transactionsModule_, member(fetched, "pendingTransactions"), true);

  std::vector<ActivityEntryPtr> result;
  // Only a size hint: entries that share a record can make the result longer, and the vector then
  // grows as usual.
  result.reserve(multis.size() + transferRows.size() + pendingRows.size());
  // One cursor per reference list. Each moves only when an entry of its own type is met.
  std::size_t multiAt = 0, transferAt = 0, pendingAt = 0;
  for (const auto& entry : entries) {
    switch (entry.payloadType) {
      case Payload::MultiTransaction: {
        // The cursor moves on before the lookup, found or not. With multi-transactions 7 and 9 on
        // the page and 7 missing, the second entry still reads position 1 and gets 9.
        const std::int64_t id = multiIds[multiAt++];
        const auto found = multis.find(id);
        if (found == multis.end()) {
          kLog.error("failed to find multi transaction with id: " + std::to_string(id));
          break;
        }
        result.push_back(ActivityEntry::newMultiTransactionActivityEntry(
            found->second, entry, buildMultiTransactionExtraData(entry, found->second)));
        break;
      }
      case Payload::SimpleTransaction:
      case Payload::PendingTransaction: {
        const bool pending = entry.payloadType == Payload::PendingTransaction;
        // Takes the next identity from the list of the entry's own type, and the table below is
        // chosen by the same flag.
        const auto& identity = pending ? pendings[pendingAt++] : transfers[transferAt++];
        const RowTable& table = pending ? pendingRows : transferRows;
        const auto found = table.find(keyOf(identity));
        if (found == table.end()) {
          kLog.error(std::string(pending ? "failed to find pending transaction with identity: "
                                         : "failed to find transaction with identity: ") +
                     codecs::toText(identity));
          break;
        }
        result.push_back(ActivityEntry::newTransactionActivityEntry(
            found->second, entry, addresses_, buildTransactionExtraData(entry, *found->second)));
        break;
      }
      default:
        break;
    }
  }
  return result;
}

// The incoming side is the asset the multi-transaction goes to and the outgoing side the one it
// comes from. For a swap from ETH to DAI, amountIn is parsed as DAI and amountOut as ETH.
ExtraData ActivityController::buildMultiTransactionExtraData(
    const Record& entry, const codecs::MultiTransactionDto& multiTransaction) const {
  ExtraData data;
  data.inSymbol = multiTransaction.toAsset;
  data.exactInAmount = currencyService_.parseCurrencyAmount(data.inSymbol, entry.amountIn);
  // The double is derived from the exact amount rather than parsed on its own, so both describe
  // the same value.
  data.inAmount = wallet_account::toDouble(data.exactInAmount);
  data.outSymbol = multiTransaction.fromAsset;
  data.exactOutAmount = currencyService_.parseCurrencyAmount(data.outSymbol, entry.amountOut);
  data.outAmount = wallet_account::toDouble(data.exactOutAmount);
  return data;
}

// A single transfer moves one asset, so both amounts are parsed with the row's symbol, unlike the
// two assets of a multi-transaction.
ExtraData ActivityController::buildTransactionExtraData(const Record& entry,
                                                        const TransactionsItem& row) const {
  ExtraData data;
  data.inSymbol = row.getSymbol();
  data.exactInAmount = currencyService_.parseCurrencyAmount(data.inSymbol, entry.amountIn);
  data.inAmount = wallet_account::toDouble(data.exactInAmount);
  data.outSymbol = row.getSymbol();
  data.exactOutAmount = currencyService_.parseCurrencyAmount(data.outSymbol, entry.amountOut);
  data.outAmount = wallet_account::toDouble(data.exactOutAmount);
  return data;
}

}  // namespace velkor::wallet_section
