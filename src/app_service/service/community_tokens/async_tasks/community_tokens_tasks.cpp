/*
 * Runs the service's background jobs: each decodes its argument text, asks the backend and passes
 * one JSON answer to core::finish. Text that does not decode ends the task without an answer.
 * Whatever std::exception the backend work throws becomes the answer's "error" text, so a decoded
 * task still finishes. Fee tasks answer suggested fees by chain and gas by contract; the three
 * that need one gas estimate share a template, while the airdrop builds its tables in a loop.
 */
#include "app_service/service/community_tokens/async_tasks/community_tokens_tasks.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/common/task_arg_codec.h"
#include "app/core/tasks/qt/finish.h"
#include "app_service/service/community_tokens/async_tasks/community_tokens_task_args.h"
#include "app_service/service/community_tokens/fee_tables.h"
#include "app_service/service/transaction/dto/route_readers.h"
#include "backend/chain/chain.h"
#include "backend/community_tokens/community_tokens.h"
#include "backend/wallet/collectibles.h"

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;

// Anything but a JSON integer counts as 0 gas: a missing result, or the text "21000", gives 0,
// while the number 21000 gives 21000.
std::int64_t gasOf(const backend::RpcResponse& reply) {
  if (!reply.result || !reply.result->is_number_integer()) return 0;
  // A value above INT64_MAX is turned into 0 here, since the signed read below would make it
  // negative.
  if (reply.result->is_number_unsigned() &&
      reply.result->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return 0;
  return reply.result->get<std::int64_t>();
}

// Asks the backend on every call and keeps nothing, so a caller with several tokens on one chain
// has to remember the fees itself.
codecs::SuggestedFeesDto suggestedFeesOf(std::int64_t chainId) {
  const auto reply = backend::chain::suggestedFees(chainId);
  return *transaction::toSuggestedFeesDto(reply.result.value_or(Json()));
}

// The empty "error" has to be present: answerError reads an answer without that key as a failure,
// even when both tables are there.
Json tablesAnswer(const FeeTable& fees, const GasTable& gas) {
  return Json{
      {"feeTable", tableToJsonArray(fees)}, {"gasTable", tableToJsonArray(gas)}, {"error", ""}};
}

// One chain's fees and one call's gas.
template <class Arg, class Estimate>
void answerSingleEstimate(const std::string& argText, Estimate estimate) {
  const auto arg = core::decode<Arg>(argText);
  // core::finish needs the decoded argument, so without one there is nothing to answer with.
  if (!arg) return;
  Json answer;
  try {
    // The fees are fetched before the gas is estimated. A throw from either step skips
    // tablesAnswer, so an answer holds both tables or neither.
    FeeTable fees{{arg->chainId, suggestedFeesOf(arg->chainId)}};
    auto [key, gas] = estimate(*arg);
    answer = tablesAnswer(fees, GasTable{{key, gas}});
  } catch (const std::exception& e) {
    // Replaces the whole answer, so a failure carries "error" alone and a reader must check it
    // before looking for the tables.
    answer = Json{{"error", e.what()}};
  }
  core::finish(*arg, answer);
}

}  // namespace

// Unlike the fee tasks, this one answers with the same five keys whether it succeeds or fails.
void fetchCollectibleOwnersTask(const std::string& argText) {
  const auto arg = core::decode<FetchCollectibleOwnersArg>(argText);
  if (!arg) return;
  // The identifying fields are filled in before the backend call, so the receiver can match a
  // failed answer to its contract and community as well.
  Json answer{{"chainId", arg->chainId},
              {"contractAddress", arg->contractAddress},
              {"communityId", arg->communityId},
              {"result", ""},
              {"error", ""}};
  try {
    const auto reply =
        backend::wallet::getCollectibleOwnersByContractAddress(arg->chainId, arg->contractAddress);
    // A reply without a result is passed on as JSON null with an empty "error"; it differs from
    // the empty text that a failure leaves in "result".
    answer["result"] = reply.result.value_or(Json());
  } catch (const std::exception& e) {
    answer["result"] = "";
    answer["error"] = std::string("Error getCollectibleOwnersByContractAddress") + e.what();
  }
  core::finish(*arg, answer);
}

// One failing line fails the whole airdrop estimate, and the tables gathered so far are dropped.
// An empty token list makes no backend call and answers two empty tables.
void asyncGetMintFeesTask(const std::string& argText) {
  const auto arg = core::decode<AsyncGetMintFees>(argText);
  if (!arg) return;
  Json answer;
  try {
    FeeTable fees;
    GasTable gas;
    for (const auto& line : arg->collectiblesAndAmounts) {
      const auto& token = line.communityToken;
      // Fees belong to a chain, not a token, so each chain is asked once: tokens on chains 1, 1
      // and 10 cause two requests.
      if (!fees.contains(token.chainId)) fees[token.chainId] = suggestedFeesOf(token.chainId);
      // Must come before the conversion to the unsigned UInt256, where a negative amount has no
      // valid meaning.
      if (line.amount < 0) throw std::invalid_argument("a negative amount to mint");
      // Keyed by chain and address together, so the same address on two chains keeps two entries.
      // A repeated pair overwrites the earlier gas.
      gas[ContractTuple{token.chainId, token.address}] =
          gasOf(backend::community_tokens::estimateMintTo(
              token.chainId, token.address, arg->walletAddresses, codecs::UInt256(line.amount)));
    }
    answer = tablesAnswer(fees, gas);
  } catch (const std::exception& e) {
    answer = Json{{"error", e.what()}};
  }
  core::finish(*arg, answer);
}

void asyncGetDeployFeesTask(const std::string& argText) {
  answerSingleEstimate<AsyncGetDeployFeesArg>(argText, [](const AsyncGetDeployFeesArg& arg) {
    // The gas entry has an empty address because no contract exists before the deployment; whoever
    // looks it up must use the same empty address. The chain id serves the fees and the key, and
    // is not passed to the estimate.
    return std::pair{ContractTuple{arg.chainId, ""},
                     gasOf(backend::community_tokens::deployCollectiblesEstimate())};
  });
}

void asyncGetRemoteBurnFeesTask(const std::string& argText) {
  answerSingleEstimate<AsyncGetRemoteBurnFees>(argText, [](const AsyncGetRemoteBurnFees& arg) {
    // The gas is stored under the contract's own chain and address, the chain being the one whose
    // fees the template fetched.
    return std::pair{ContractTuple{arg.chainId, arg.contractAddress},
                     gasOf(backend::community_tokens::estimateRemoteBurn(
                         arg.chainId, arg.contractAddress, arg.tokenIds))};
  });
}

void asyncGetBurnFeesTask(const std::string& argText) {
  answerSingleEstimate<AsyncGetBurnFees>(argText, [](const AsyncGetBurnFees& arg) {
    // A negative count would wrap to 2^256 - 1 tokens.
    if (arg.amount < 0) throw std::invalid_argument("a negative amount to burn");
    return std::pair{ContractTuple{arg.chainId, arg.contractAddress},
                     gasOf(backend::community_tokens::estimateBurn(arg.chainId, arg.contractAddress,
                                                                   arg.amount))};
  });
}

}  // namespace velkor::community_tokens
