/*
 * Covers buying a sticker pack, from the gas estimate to the mined transaction. buy validates the
 * input and calls buyPack, which builds the transaction, has the backend send it and puts it under
 * watch. When it is mined, the handler set up in init calls confirmTransaction or
 * revertTransaction, and both end in settle, which updates marketStickerPacks_ and emits the
 * outcome. The estimate takes a separate path through the thread pool and comes back to
 * setGasEstimate.
 */
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/core/tasks/qt/finish.h"
#include "app_service/service/ens/utils.h"
#include "app_service/service/eth/number_text.h"
#include "app_service/service/eth/utils.h"
#include "app_service/service/network/service.h"
#include "app_service/service/stickers/async_tasks/sticker_task_args.h"
#include "app_service/service/stickers/async_tasks/sticker_tasks.h"
#include "app_service/service/stickers/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/stickers/stickers.h"
#include "backend/wallet/wallet.h"
#include "codecs/conversion.h"
#include "codecs/stickers/sticker_task_results.h"
#include "logging/logger.h"

namespace velkor::stickers {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"stickers-service"};

// The value from readFloat is dropped; the call matters only for the texts it refuses by throwing.
// The conversion works on the text itself, so 1.5 gwei gives 1500000000 wei without passing
// through that float.
codecs::UInt256 gweiToWei(const std::string& text) {
  (void)eth::readFloat(text);  // the same texts as any other number
  return common::gwei2Wei(text);
}

}  // namespace

// Blank texts leave their fields unset. Only one fee model is filled in: with isEIP1559 the gas
// price is ignored, without it both caps are. Numbers that cannot be read or do not fit throw, so
// callers must be ready for exceptions.
eth::TransactionDataDto buildTransaction(const codecs::Address& source, const std::string& gas,
                                         const std::string& gasPrice, bool isEIP1559,
                                         const std::string& maxPriorityFeePerGas,
                                         const std::string& maxFeePerGas) {
  eth::TransactionDataDto tx;
  tx.source = source;
  tx.value = 0;
  if (!eth::isBlank(gas)) tx.gas = common::toUInt64(eth::readFloat(gas));
  if (isEIP1559) {
    if (!eth::isBlank(maxPriorityFeePerGas))
      tx.maxPriorityFeePerGas = gweiToWei(maxPriorityFeePerGas);
    if (!eth::isBlank(maxFeePerGas)) tx.maxFeePerGas = gweiToWei(maxFeePerGas);
  } else if (!eth::isBlank(gasPrice)) {
    // Exact, and refused rather than cut when it does not fit.
    const codecs::UInt256 wei = gweiToWei(gasPrice);
    // The limit is 9223372036854775807 wei, a little over 9.2 billion gwei; a price of 10000000000
    // gwei is 10^19 wei and throws. Checking before the cast matters because the cast would
    // otherwise change the value.
    if (wei > std::numeric_limits<std::int64_t>::max())
      throw std::out_of_range("the gas price does not fit 64 bits");
    tx.gasPrice = static_cast<std::int64_t>(wei);
  }
  return tx;
}

// Empty text stands for a failed call as well as for an answer that is not a string, so callers
// must check for it.
std::string StickersService::getStickerMarketAddress() const {
  try {
    const backend::RpcResponse response =
        backend::stickers::stickerMarketAddress(stickersChainId());
    return response.result && response.result->is_string() ? response.result->get<std::string>()
                                                           : std::string();
  } catch (const std::exception& e) {
    kLog.error("Error obtaining sticker market address", {{"message", e.what()}});
    return {};
  }
}

// The token's symbol depends on the network, so the network is resolved first. A null result means
// there is no stickers network or the token was not found on it.
token::TokenDtoPtr StickersService::getVelkorToken() const {
  const auto network = networkService_.getNetworkForStickers();
  if (!network) return nullptr;
  return tokenService_.findTokenBySymbol(*network, network::vlkSymbol(*network));
}

std::string StickersService::getVLKBalance() const {
  const auto token = getVelkorToken();
  const auto account = walletAccountService_.getWalletAccount(0);
  if (!token || !account) return "0";
  const std::string tokenAddress = token::addressAsString(*token);
  // Not caught here, so a backend failure reaches the caller instead of looking like a zero
  // balance.
  const backend::RpcResponse reply = backend::wallet::getTokensBalancesForChainIDs(
      {stickersChainId()}, {account->address}, {tokenAddress});
  std::string hex;
  if (reply.result && reply.result->is_object()) {
    // The answer is nested, account address first and token address second. Both keys are the very
    // texts sent in the request; if either is missing, hex stays empty and is converted as such.
    const auto perAccount = reply.result->find(account->address);
    if (perAccount != reply.result->end() && perAccount->is_object()) {
      const auto balance = perAccount->find(tokenAddress);
      if (balance != perAccount->end() && balance->is_string()) hex = balance->get<std::string>();
    }
  }
  return ens::EnsUtils::hex2Token(hex, token->decimals);
}

std::pair<std::string, bool> StickersService::buy(
    const std::string& packId, const std::string& address, const std::string& gas,
    const std::string& gasPrice, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& password, bool eip1559Enabled) {
  try {
    // A purchase has no receiver of its own, so the buyer's address fills both address places. A
    // refusal here returns its message before anything is sent.
    eth::EthUtils::validateTransactionInput(address, address, "", "0", gas, gasPrice, "",
                                            eip1559Enabled, maxPriorityFeePerGas, maxFeePerGas,
                                            "ok");
  } catch (const std::exception& e) {
    kLog.error("Error buying sticker pack", {{"msg", e.what()}});
    return {e.what(), false};
  }
  try {
    // buyPack reports failures in two ways: as error text once it has begun the purchase, and by
    // throwing for a bad address or unreadable fees. Both are turned into (error, false) here.
    const auto [hash, error] = buyPack(packId, address, gas, gasPrice, eip1559Enabled,
                                       maxPriorityFeePerGas, maxFeePerGas, password);
    if (error.empty()) return {hash, true};
    return {error, false};
  } catch (const std::exception& e) {
    kLog.error("Error buying sticker pack", {{"msg", e.what()}});
    return {e.what(), false};
  }
}

std::pair<std::string, std::string> StickersService::buyPack(
    const std::string& packId, const std::string& address, const std::string& gas,
    const std::string& gasPrice, bool eip1559Enabled, const std::string& maxPriorityFeePerGas,
    const std::string& maxFeePerGas, const std::string& password) {
  // Read once, so that the purchase is sent and watched on the same chain.
  const std::int64_t chainId = stickersChainId();
  if (!common::isAddress(address)) throw std::invalid_argument("invalid address: " + address);
  // Built outside the try below, so bad numbers throw to the caller and never come back as the
  // error text of a sending failure.
  const auto tx = buildTransaction(common::parseAddress(address), gas, gasPrice, eip1559Enabled,
                                   maxPriorityFeePerGas, maxFeePerGas);
  try {
    // The token is the watched recipient: without it nothing is sent.
    const auto token = getVelkorToken();
    if (!token) throw std::runtime_error("the maker's token is not known on the stickers chain");
    const backend::RpcResponse response =
        backend::stickers::buy(chainId, eth::toJson(tx), packId, password);
    const std::string hash = response.result && response.result->is_string()
                                 ? response.result->get<std::string>()
                                 : std::string();
    // packId travels with the watched transaction and returns as mined.data; the type name selects
    // the mined event that init subscribes to. Changing either here breaks the link to settle.
    transactionService_.watchTransaction(
        hash, address, token::addressAsString(*token),
        std::string(transaction::name(transaction::PendingTransactionType::BuyStickerPack)), packId,
        chainId, true);
    return {hash, ""};
  } catch (const std::exception& e) {
    const std::string message = e.what();
    kLog.error("Error sending transaction", {{"message", message}});
    // The backend may wrap this text in a longer message. Cutting it down to the constant lets
    // callers recognise a wrong password by plain comparison.
    if (message.find(kPasswordFailure) != std::string::npos)
      return {"", std::string(kPasswordFailure)};
    return {"", message};
  }
}

// The unnamed parameter is the price, which the estimate does not use. The uuid goes through the
// task unchanged, so that the asker can pick out its own answer among several.
void StickersService::estimate(const std::string& packId, const std::string& address,
                               const std::string&, const std::string& uuid) {
  try {
    EstimateTaskArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kGasEstimateSlot;
    arg.chainId = stickersChainId();
    arg.packId = packId;
    arg.fromAddress = address;
    arg.uuid = uuid;
    threadpool_.start(arg, &stickerGasEstimateTaskProcedure);
  } catch (const std::exception& e) {
    kLog.error("Error in buyPack estimate", {{"message", e.what()}});
  }
}

// An unreadable answer is logged and emits nothing, so no estimate arrives for that uuid.
void StickersService::setGasEstimate(const std::string& estimateJson) {
  try {
    const auto result = codecs::readStickerGasEstimateResult(estimateJson);
    auto args = std::make_shared<StickerGasEstimatedArgs>();
    args->estimate = result.estimate;
    args->uuid = result.uuid;
    events_.emit(kEventStickerGasEstimated, args);
  } catch (const std::exception& e) {
    kLog.error("Error in buyPack estimate", {{"message", e.what()}});
  }
}

void StickersService::confirmTransaction(const std::string& trxType, const std::string& packId,
                                         const std::string& transactionHash) {
  settle(true, trxType, packId, transactionHash);
}

void StickersService::revertTransaction(const std::string& trxType, const std::string& packId,
                                        const std::string& transactionHash) {
  settle(false, trxType, packId, transactionHash);
}

// Brings the market record in line with the purchase's outcome: Purchased when confirmed,
// Available when reverted, so that the pack can be bought again. Failures are logged and not
// thrown, and then no outcome event is emitted.
void StickersService::settle(bool confirmed, const std::string& trxType, const std::string& packId,
                             const std::string& transactionHash) {
  const StickerPackDuduve duduve =
      confirmed ? StickerPackDuduve::Purchased : StickerPackDuduve::Available;
  try {
    // After a restart the pack may be known only from the backend's pending list. It has to be
    // fetched before removePending below, which drops that entry.
    if (!marketStickerPacks_.contains(packId)) {
      const backend::RpcResponse pending = backend::stickers::pending();
      if (!pending.result || !pending.result->is_object())
        throw std::runtime_error("the pending sticker packs are not a JSON object");
      const auto found = pending.result->find(packId);
      if (found != pending.result->end()) {
        StickerPackDto pack = toStickerPackDto(*found);
        // Set before storing and announcing, so that listeners see the settled state and not the
        // one the pending entry was saved with.
        pack.duduve = duduve;
        marketStickerPacks_[packId] = pack;
        announce(pack, false, confirmed, false);
      }
    }
    (void)backend::stickers::removePending(packId);
    const auto entry = marketStickerPacks_.find(packId);
    // Reached when the pack was in neither the map nor the pending list; its pending entry has
    // been removed by then all the same.
    if (entry == marketStickerPacks_.end())
      throw std::runtime_error("the sticker pack is not known: " + packId);
    // Needed for a pack that was already in the map, which skipped the block above. Such a pack is
    // not announced again; the event below tells listeners of the change.
    entry->second.duduve = duduve;
    auto args = std::make_shared<StickerTransactionArgs>();
    args->transactionHash = transactionHash;
    args->packID = packId;
    args->transactionType = trxType;
    events_.emit(confirmed ? kEventStickerTransactionConfirmed : kEventStickerTransactionReverted,
                 args);
  } catch (const std::exception& e) {
    kLog.error(
        confirmed ? "Error confirming sticker transaction" : "Error reverting sticker transaction",
        {{"message", e.what()}});
  }
}

}  // namespace velkor::stickers
