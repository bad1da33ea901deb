/*
 * Carries the inputs of the transaction service's background calls to worker threads as JSON text.
 * Each struct pairs its data with a type name and a fields() table that ties text keys to members;
 * the matching procedure decodes the text into that struct, calls the backend and finishes with an
 * answer. A new member needs its own entry in fields(), because that table is what shows the
 * members to the codec.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"
#include "codecs/uint256.h"

namespace velkor::transaction {

// Waits for one sent transaction; answers "watchTransactionResult".
struct WatchTransactionTaskArg : core::QObjectTaskArg {
  // Handed back unchanged in the answer, as are address and trxType; the wait itself uses just
  // chainId and hash.
  std::string data;
  std::string hash;
  std::int64_t chainId = 0;
  std::string address;
  std::string trxType;
  static constexpr std::string_view typeName = "WatchTransactionTaskArg";
  static constexpr auto fields() {
    using A = WatchTransactionTaskArg;
    return std::tuple{core::field("data", &A::data), core::field("hash", &A::hash),
                      core::field("chainId", &A::chainId), core::field("address", &A::address),
                      core::field("trxType", &A::trxType)};
  }
};

// One history page of one address on one chain; answers "onTransactionsLoaded".
struct LoadTransactionsTaskArg : core::QObjectTaskArg {
  std::int64_t chainId = 0;
  std::string address;
  // A 256-bit block number, passed on to the backend's transfer query.
  codecs::UInt256 toBlock = 0;
  // Serves twice: as the page size sent to the backend and as the count below which a page is
  // taken to be the last.
  std::int64_t limit = 0;
  // Limits the follow-up collectibles call, separately from the transfer page.
  std::int64_t collectiblesLimit = 0;
  bool loadMore = false;
  bool allTxLoaded = false;
  static constexpr std::string_view typeName = "LoadTransactionsTaskArg";
  static constexpr auto fields() {
    using A = LoadTransactionsTaskArg;
    return std::tuple{core::field("chainId", &A::chainId),
                      core::field("address", &A::address),
                      core::field("toBlock", &A::toBlock),
                      core::field("limit", &A::limit),
                      core::field("collectiblesLimit", &A::collectiblesLimit),
                      core::field("loadMore", &A::loadMore),
                      core::field("allTxLoaded", &A::allTxLoaded)};
  }
};

// The on-ramp providers; answers "onFetchCryptoServices".
struct GetCryptoServicesTaskArg : core::QObjectTaskArg {
  static constexpr std::string_view typeName = "GetCryptoServicesTaskArg";
  // The request has no inputs of its own, so the table is empty; the base part still serves to
  // deliver the answer.
  static constexpr auto fields() { return std::tuple{}; }
};

// The routes of one send; answers "suggestedRoutesReady".
struct GetSuggestedRoutesTaskArg : core::QObjectTaskArg {
  std::string account;
  codecs::UInt256 amount = 0;
  std::string token;
  std::vector<std::uint64_t> disabledFromChainIDs;
  std::vector<std::uint64_t> disabledToChainIDs;
  // A wish rather than a condition: when no route comes back with these chains, the task asks
  // again without them.
  std::vector<std::uint64_t> preferredChainIDs;
  std::int64_t sendType = 0;
  // JSON text held inside the argument's own JSON, parsed in the task by readLockedAmounts.
  std::string lockedInAmounts;
  static constexpr std::string_view typeName = "GetSuggestedRoutesTaskArg";
  static constexpr auto fields() {
    using A = GetSuggestedRoutesTaskArg;
    return std::tuple{core::field("account", &A::account),
                      core::field("amount", &A::amount),
                      core::field("token", &A::token),
                      core::field("disabledFromChainIDs", &A::disabledFromChainIDs),
                      core::field("disabledToChainIDs", &A::disabledToChainIDs),
                      core::field("preferredChainIDs", &A::preferredChainIDs),
                      core::field("sendType", &A::sendType),
                      core::field("lockedInAmounts", &A::lockedInAmounts)};
  }
};

// The task procedures (worker threads); each takes its argument's JSON text.
void watchTransactionTask(const std::string& argText);
// The transfers are also searched for ERC-721 tokens, whose assets come back in the same answer.
void loadTransactionsTask(const std::string& argText);
void getCryptoServicesTask(const std::string& argText);
// Answers on failure as well, with the failed route and an error text.
void getSuggestedRoutesTask(const std::string& argText);

}  // namespace velkor::transaction
