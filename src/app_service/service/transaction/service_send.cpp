/*
 * Prices and sends wallet transfers: it asks the backend for fees, time estimates and routes, then
 * turns the chosen route legs into one multi-transaction. A send enters at transfer, which reads
 * the legs and hands them to the coin or the token road; both build bridge entries leg by leg and
 * meet in sendMultiTransaction, which submits them together and starts watching the resulting
 * hashes. The helpers report bad input by throwing, and the roads catch it and emit a failed
 * result. Success and failure therefore reach subscribers through the same event, told apart by
 * its success field.
 */
#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/eth/contract_methods.h"
#include "app_service/service/eth/number_text.h"
#include "app_service/service/network/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/async_tasks/transaction_task_args.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/transaction/transaction_builder.h"
#include "backend/chain/chain.h"
#include "backend/transactions/transactions.h"
#include "backend/wallet/wallet.h"
#include "codecs/conversion.h"
#include "codecs/wallet/multi_transaction_entry.h"
#include "codecs/wallet/token_amount.h"
#include "logging/logger.h"

namespace velkor::transaction {

namespace {

const logging::Logger kLog{"transaction-service"};

// Coin amounts are scaled by this fixed value, so a typed "1" becomes 10^18; token amounts use the
// decimals of the token found on the first leg's chain.
constexpr std::int64_t kEtherDecimals = 18;

// The typed amount times 10^decimals, exactly. More fraction digits than the
// unit has is refused, never rounded.
codecs::UInt256 baseUnits(const std::string& text, std::int64_t decimals,
                          const std::string& symbol) {
  auto amount = wallet_account::parseTokenAmount(text);
  if (!amount) throw std::invalid_argument("invalid amount: " + text);
  // Checked before the cast below, where a negative value would wrap to a huge unsigned scale.
  if (decimals < 0 || decimals > static_cast<std::int64_t>(wallet_account::kMaxAmountScale)) {
    throw std::out_of_range("invalid decimals of " + symbol + ": " + std::to_string(decimals));
  }
  const auto wanted = static_cast<std::uint32_t>(decimals);
  // Trailing zeros carry no value, so they may go: 1500 at scale 3 with 2 decimals wanted becomes
  // 150 at scale 2. 1505 at scale 3 stays as it is and is refused below.
  while (amount->scale > wanted && amount->units % 10 == 0) {
    amount->units /= 10;
    --amount->scale;
  }
  if (amount->scale > wanted) {
    throw std::invalid_argument("the amount " + text + " has more fraction digits than the " +
                                std::to_string(decimals) + " decimals of " + symbol);
  }
  // Fills up the missing digits: 150 at scale 2 with 6 decimals wanted is multiplied by 10^4,
  // giving 1500000.
  codecs::UInt256 factor = 1;
  for (std::uint32_t i = amount->scale; i < wanted; ++i) factor *= 10;
  const codecs::UInt256 units = amount->units * factor;
  // Fixed-width multiplication can wrap without a sign of it; dividing the product back and
  // comparing exposes that.
  if (factor != 0 && units / factor != amount->units) {
    throw std::out_of_range("the amount " + text + " does not fit 256 bits");
  }
  return units;
}

// Accepts only the full form, 0x or 0X and 40 more characters that isAddress agrees with. The
// length test comes first, which keeps the reads of text[0] and text[1] in bounds.
codecs::Address strictAddress(const std::string& text) {
  if (text.size() != 42 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X') ||
      !common::isAddress(text)) {
    throw std::invalid_argument("invalid address: " + text);
  }
  return common::parseAddress(text);
}

// The gas and fee texts of a leg; fees in gwei, the medium cap.
struct LegFees {
  std::string gas;
  std::string gasPrice;
  std::string maxPriorityFeePerGas;
  std::string maxFeePerGas;
  bool eip1559 = false;
};

// Throws when the leg carries no fees, which fails the whole transfer before anything is sent.
LegFees legFees(const TransactionPathDto& route) {
  if (route.gasFees == nullptr) throw std::invalid_argument("a leg has no fees");
  const SuggestedFeesDto& fees = *route.gasFees;
  LegFees out;
  out.gas = std::to_string(route.gasAmount);
  out.eip1559 = fees.eip1559Enabled;
  // On an EIP-1559 chain the gas price stays empty; the eip1559 flag travels with the texts to
  // tell the builder which kind of fee applies.
  out.gasPrice = fees.eip1559Enabled ? std::string() : wallet_account::toText(fees.gasPrice);
  out.maxPriorityFeePerGas = wallet_account::toText(fees.maxPriorityFeePerGas);
  out.maxFeePerGas = wallet_account::toText(fees.maxFeePerGasM);
  return out;
}

// Checks for null on behalf of its callers, so a leg without a source network ends in an error and
// not in a null dereference.
std::int64_t sourceChain(const TransactionPathDto& route) {
  if (route.fromNetwork == nullptr) throw std::invalid_argument("a leg has no source network");
  return route.fromNetwork->chainId;
}

// Fills the transaction slots of a bridge entry that its route does not use.
Json defaultTransaction() { return eth::toJson(eth::TransactionDataDto{}); }

}  // namespace

// Returns null on failure, after logging it, so callers have to test the result.
std::shared_ptr<SuggestedFeesDto> TransactionService::suggestedFees(std::int64_t chainId) {
  try {
    const backend::RpcResponse response = backend::chain::suggestedFees(chainId);
    return toSuggestedFeesDto(response.result.value_or(Json()));
  } catch (const std::exception& e) {
    kLog.error("Error getting suggested fees", {{"msg", e.what()}});
    return nullptr;
  }
}

// Returns a time class from 0 to 4. A failure is logged and also gives 0, so the caller cannot
// tell it from a genuine class 0.
std::int64_t TransactionService::getEstimatedTime(std::int64_t chainId,
                                                  const std::string& maxFeePerGas) {
  try {
    const double cap = eth::readFloat(maxFeePerGas);
    const backend::RpcResponse response =
        backend::wallet::getTransactionEstimatedTime(chainId, cap);
    const Json result = response.result.value_or(Json());
    if (!result.is_number_integer()) throw std::runtime_error("the estimate is no integer");
    const auto estimate = result.get<std::int64_t>();
    // A number outside the known classes is treated as a failure and not passed on, so a 5 comes
    // back as 0.
    if (estimate < 0 || estimate > 4) {
      throw std::out_of_range("unknown time class " + std::to_string(estimate));
    }
    return estimate;
  } catch (const std::exception& e) {
    kLog.error("Error estimating transaction time", {{"message", e.what()}});
    return 0;
  }
}

// Only queues the search; the routes arrive later in suggestedRoutesReady, the method the slot
// text names, which passes the answer on unparsed.
void TransactionService::suggestedRoutes(const std::string& account, const codecs::UInt256& amount,
                                         const std::string& token,
                                         const std::vector<std::uint64_t>& disabledFromChainIDs,
                                         const std::vector<std::uint64_t>& disabledToChainIDs,
                                         const std::vector<std::uint64_t>& preferredChainIDs,
                                         std::int64_t sendType,
                                         const std::string& lockedInAmounts) {
  GetSuggestedRoutesTaskArg arg;
  arg.vptr = core::taskReceiver(*this);
  arg.slot = "suggestedRoutesReady";
  arg.account = account;
  arg.amount = amount;
  arg.token = token;
  arg.disabledFromChainIDs = disabledFromChainIDs;
  arg.disabledToChainIDs = disabledToChainIDs;
  arg.preferredChainIDs = preferredChainIDs;
  arg.sendType = sendType;
  arg.lockedInAmounts = lockedInAmounts;
  threadpool_.start(arg, &getSuggestedRoutesTask);
}

void TransactionService::suggestedRoutesReady(const std::string& suggestedRoutes) {
  auto args = std::make_shared<SuggestedRoutesArgs>();
  args->suggestedRoutes = suggestedRoutes;
  events_.emit(kEventSuggestedRoutesReady, args);
}

// Emits the same event as a successful send, with success false; the uuid lets the subscriber
// match it to its request.
void TransactionService::emitTransferFailed(const std::string& uuid, const std::string& message) {
  Json result = Json::object();
  result["success"] = false;
  result["uuid"] = uuid;
  result["error"] = "Error sending token transfer transaction: " + message;
  auto args = std::make_shared<TransactionSentArgs>();
  // The message can echo typed text. With the replace handler, invalid UTF-8 in it is substituted,
  // where the default would make dump throw and lose the failure event.
  args->result = result.dump(-1, ' ', false, Json::error_handler_t::replace);
  events_.emit(kEventTransactionSent, args);
}

// Reads and checks the routes, then picks the road. Errors up to that choice are reported here;
// the two roads catch and report their own.
void TransactionService::transfer(const SendTransactionDetails& details,
                                  const std::string& password) {
  std::vector<std::shared_ptr<TransactionPathDto>> routes;
  network::NetworkDtoPtr network;
  try {
    const Json parsed = Json::parse(details.selectedRoutes);
    // JSON that is not an array leaves the list empty and is refused just below, like an empty
    // array.
    if (parsed.is_array()) {
      for (const auto& leg : parsed) routes.push_back(convertToTransactionPathDto(leg));
    }
    if (routes.empty()) throw std::invalid_argument("there is no route to send along");
    // The first leg's source chain alone decides between coin and token: a symbol equal to that
    // chain's native currency takes the coin road.
    const std::int64_t chainId = sourceChain(*routes.front());
    network = networkService_.getNetwork(chainId);
    if (network == nullptr) {
      throw std::invalid_argument("chain " + std::to_string(chainId) + " is not a known network");
    }
  } catch (const std::exception& e) {
    emitTransferFailed(details.uuid, e.what());
    return;
  }
  if (details.tokenSymbol == network->nativeCurrencySymbol) {
    transferEth(details, routes, password);
  } else {
    transferToken(details, routes, password);
  }
}

// Builds the entry that lets the route's approval contract spend the token. The call goes to
// target, the token contract, while approvalContractAddress is the spender encoded in its data.
codecs::TransactionBridgeDto TransactionService::createApprovalPath(const TransactionPathDto& route,
                                                                    const std::string& from,
                                                                    const codecs::Address& target,
                                                                    const std::string& gasPrice) {
  const auto methods = eth::erc20ContractMethods();
  const eth::ApproveCall call{strictAddress(route.approvalContractAddress),
                              route.approvalAmountRequired};
  const LegFees fees = legFees(route);
  eth::TransactionDataDto tx = transaction::buildTokenTransaction(
      strictAddress(from), target, fees.gas, gasPrice, fees.eip1559, fees.maxPriorityFeePerGas,
      fees.maxFeePerGas);
  tx.data = eth::encodeAbi(methods.at("approve"), call);
  codecs::TransactionBridgeDto bridge;
  // An approval is an ordinary transaction on the source chain even when the leg itself is
  // bridged, so the name is fixed and the data goes into simpleTx.
  bridge.bridgeName = "Simple";
  bridge.chainID = sourceChain(route);
  bridge.simpleTx = eth::toJson(tx);
  bridge.hopTx = defaultTransaction();
  bridge.cbridgeTx = defaultTransaction();
  return bridge;
}

// Wraps a leg's transaction in a bridge entry. The bridge name selects which one of the three
// slots is filled; the other two keep the default transaction.
codecs::TransactionBridgeDto TransactionService::createPath(const TransactionPathDto& route,
                                                            const eth::TransactionDataDto& txData,
                                                            const std::string& tokenSymbol,
                                                            const std::string& to) {
  codecs::TransactionBridgeDto bridge;
  bridge.bridgeName = route.bridgeName;
  bridge.chainID = sourceChain(route);
  bridge.simpleTx = defaultTransaction();
  bridge.hopTx = defaultTransaction();
  bridge.cbridgeTx = defaultTransaction();
  if (route.bridgeName == "Simple") {
    bridge.simpleTx = eth::toJson(txData);
    return bridge;
  }
  if (route.toNetwork == nullptr) throw std::invalid_argument("a bridge leg has no destination");
  eth::TransactionDataDto leg = txData;
  // The entry's own chainID stays the source chain, while the one inside the leg names the
  // destination. A leg from chain 1 to chain 10 carries 1 outside and 10 inside.
  leg.chainID = route.toNetwork->chainId;
  leg.symbol = tokenSymbol;
  leg.recipient = strictAddress(to);
  leg.amount = route.amountIn;
  if (route.bridgeName == "Hop") {
    leg.bonderFee = route.bonderFees;
    bridge.hopTx = eth::toJson(leg);
  } else {
    // A bridge name other than Simple or Hop ends up in this slot.
    bridge.cbridgeTx = eth::toJson(leg);
  }
  return bridge;
}

// Sends the native coin. The typed value becomes the total recorded for the multi-transaction,
// while each leg moves its own amountIn.
void TransactionService::transferEth(const SendTransactionDetails& details,
                                     const std::vector<std::shared_ptr<TransactionPathDto>>& routes,
                                     const std::string& password) {
  try {
    const codecs::UInt256 amount = baseUnits(details.value, kEtherDecimals, details.tokenSymbol);
    const codecs::Address source = strictAddress(details.fromAddr);
    const codecs::Address recipient = strictAddress(details.toAddr);
    std::vector<codecs::TransactionBridgeDto> bridges;
    for (const auto& route : routes) {
      // A coin needs no allowance: no approval goes out on this road.
      const LegFees fees = legFees(*route);
      eth::TransactionDataDto tx =
          transaction::buildTransaction(source, route->amountIn, fees.gas, fees.gasPrice,
                                        fees.eip1559, fees.maxPriorityFeePerGas, fees.maxFeePerGas);
      // The builder is not given a recipient, so it has to be set before createPath turns the
      // transaction into JSON.
      tx.to = recipient;
      bridges.push_back(createPath(*route, tx, details.tokenSymbol, details.toAddr));
    }
    sendMultiTransaction(details, amount, routes, bridges, password);
  } catch (const std::exception& e) {
    emitTransferFailed(details.uuid, e.what());
  }
}

// Sends a token: the transactions go to the token contract, and the recipient and amount are
// encoded in the call data.
void TransactionService::transferToken(
    const SendTransactionDetails& details,
    const std::vector<std::shared_ptr<TransactionPathDto>>& routes, const std::string& password) {
  try {
    // Needed ahead of routes.front() below, which is undefined on an empty vector.
    if (routes.empty()) throw std::invalid_argument("there is no route to send along");
    // Looks the token up on the leg's source chain, because its contract address can differ from
    // chain to chain. An unknown network and an unlisted token end in the same error.
    const auto tokenOn = [&](const TransactionPathDto& route) {
      const std::int64_t chainId = sourceChain(route);
      const auto network = networkService_.getNetwork(chainId);
      const auto token = network == nullptr
                             ? nullptr
                             : tokenService_.findTokenBySymbol(*network, details.tokenSymbol);
      if (token == nullptr) {
        throw std::invalid_argument("chain " + std::to_string(chainId) + " lists no token " +
                                    details.tokenSymbol);
      }
      return token;
    };
    const auto firstToken = tokenOn(*routes.front());
    const codecs::UInt256 amount =
        baseUnits(details.value, firstToken->decimals, details.tokenSymbol);
    const codecs::Address source = strictAddress(details.fromAddr);
    const codecs::Address recipient = strictAddress(details.toAddr);
    const auto methods = eth::erc20ContractMethods();
    std::vector<codecs::TransactionBridgeDto> bridges;
    for (const auto& route : routes) {
      // Each leg moves its own part, on the contract of its own chain.
      const auto token = tokenOn(*route);
      const LegFees fees = legFees(*route);
      // The approval is appended ahead of the transfer that relies on it, so a leg that needs one
      // adds two entries and the list can be longer than routes.
      if (route->approvalRequired) {
        bridges.push_back(
            createApprovalPath(*route, details.fromAddr, token->address, fees.gasPrice));
      }
      eth::TransactionDataDto tx = transaction::buildTokenTransaction(
          source, token->address, fees.gas, fees.gasPrice, fees.eip1559, fees.maxPriorityFeePerGas,
          fees.maxFeePerGas);
      tx.data =
          eth::encodeAbi(methods.at("transfer"), eth::TransferCall{recipient, route->amountIn});
      bridges.push_back(createPath(*route, tx, details.tokenSymbol, details.toAddr));
    }
    sendMultiTransaction(details, amount, routes, bridges, password);
  } catch (const std::exception& e) {
    emitTransferFailed(details.uuid, e.what());
  }
}

// Submits the entries in one call and watches what comes back. An exception from the submission
// reaches the calling road, which reports a failed transfer; the steps after it catch or log their
// own trouble.
void TransactionService::sendMultiTransaction(
    const SendTransactionDetails& details, const codecs::UInt256& amount,
    const std::vector<std::shared_ptr<TransactionPathDto>>& routes,
    const std::vector<codecs::TransactionBridgeDto>& bridges, const std::string& password) {
  const codecs::MultiTransactionEntry entry{
      .fromAddress = details.fromAddr,
      .toAddress = details.toAddr,
      .fromAsset = details.tokenSymbol,
      .toAsset = details.tokenSymbol,
      .fromAmount = eth::hexQuantity(amount),
      .multiTxType = codecs::MultiTransactionType::MultiTransactionSend};
  const backend::RpcResponse response =
      backend::transactions::createMultiTransaction(entry, bridges, password);
  // From here on the money has moved: whatever follows reports success.
  const Json result = response.result.value_or(Json());
  // Without a "hashes" member this stays null, and the final event carries that null as its
  // result.
  Json hashes = result.is_object() && result.contains("hashes") ? result["hashes"] : Json();
  if (hashes.is_object()) {
    std::vector<std::int64_t> watchedChains;
    for (const auto& route : routes) {
      // Reading fromNetwork without a test relies on createPath, which has already thrown for a
      // leg that has none.
      const std::int64_t chainId = route->fromNetwork->chainId;
      // Hashes are grouped by chain, so a second leg from the same chain would walk the same list
      // again. Legs from chains 1, 1 and 10 lead to two lookups, "1" and "10".
      if (std::find(watchedChains.begin(), watchedChains.end(), chainId) != watchedChains.end()) {
        continue;
      }
      watchedChains.push_back(chainId);
      const auto found = hashes.find(std::to_string(chainId));
      if (found == hashes.end() || !found->is_array()) {
        kLog.error("the sent multi-transaction reports no hashes for a chain",
                   {{"chainId", chainId}, {"uuid", details.uuid}});
        continue;
      }
      for (const auto& hash : *found) {
        if (!hash.is_string()) continue;
        // Caught for each hash, so one that cannot be watched does not keep the rest from being
        // watched.
        try {
          watchTransaction(hash.get<std::string>(), details.fromAddr, details.toAddr,
                           std::string(name(PendingTransactionType::WalletTransfer)), " ", chainId,
                           false);
        } catch (const std::exception& e) {
          kLog.error("error watching a sent transaction",
                     {{"chainId", chainId}, {"errDescription", e.what()}});
        }
      }
    }
  } else {
    kLog.error("the sent multi-transaction reports no hashes", {{"uuid", details.uuid}});
  }
  Json sent = Json::object();
  sent["result"] = hashes;
  sent["success"] = true;
  sent["uuid"] = details.uuid;
  auto args = std::make_shared<TransactionSentArgs>();
  args->result = sent.dump(-1, ' ', false, Json::error_handler_t::replace);
  try {
    events_.emit(kEventTransactionSent, args);
  } catch (const std::exception& e) {
    // The send went out; a subscriber's failure must not turn it into a failed one.
    kLog.error("error announcing a sent transfer", {{"errDescription", e.what()}});
  }
}

}  // namespace velkor::transaction
