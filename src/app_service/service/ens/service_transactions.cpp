/*
 * Estimates, sends and settles the ENS register, release and set-key transactions. Each send runs
 * as a lambda inside sendTransaction, which builds the transaction first and then turns the
 * returned hash into a success answer or an exception into a failure answer; estimates go through
 * estimateGas in a similar way. A send also hands its hash to the transaction service to watch and
 * updates the pending names. Once doConnect has subscribed, a mined register or set-key
 * transaction comes back through confirmTransaction or revertTransaction into settle, which drops
 * the pending name and tells the listeners.
 */
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

#include "app_service/service/ens/service.h"
#include "app_service/service/ens/utils.h"
#include "app_service/service/eth/transaction_data_dto.h"
#include "app_service/service/network/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/transaction/transaction_builder.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/ens/ens.h"
#include "backend/wallet/wallet.h"
#include "codecs/conversion.h"
#include "logging/logger.h"

namespace velkor::ens {

namespace {

using Json = nlohmann::ordered_json;
using transaction::PendingTransactionType;

std::string kindName(PendingTransactionType type) { return std::string(transaction::name(type)); }

const logging::Logger kLog{"ens-service"};

constexpr const char* kZeroAddress = "0x0000000000000000000000000000000000000000";

// The sender's address; a text that is no address throws instead of
// becoming the zero address.
codecs::Address senderAddress(const std::string& address) {
  if (!common::isAddress(address)) throw std::invalid_argument("invalid address: " + address);
  return common::parseAddress(address);
}

// Reads addresses as well as hashes. The type check keeps get from throwing on a null or non-text
// result, which becomes an empty text, so a caller that cannot go on without the value has to test
// for that.
std::string hashResult(const backend::RpcResponse& reply) {
  return reply.result && reply.result->is_string() ? reply.result->get<std::string>()
                                                   : std::string();
}

std::int64_t gasResult(const backend::RpcResponse& reply) {
  return reply.result && reply.result->is_number_integer() ? reply.result->get<std::int64_t>() : 0;
}

// Both the text searched for in a message and the answer given, so it must match the backend's
// wording exactly.
constexpr std::string_view kPasswordFailure = "could not decrypt key with given password";

// The ordered JSON type keeps result ahead of success: answer("0xab", true) gives
// {"result":"0xab","success":true}.
std::string answer(const std::string& result, bool success) {
  return Json{{"result", result}, {"success", success}}.dump();
}

// The failure's message; a password that does not unlock the key reads the
// same whatever the backend wrapped around it.
std::string failure(const std::exception& e) {
  const std::string message = e.what();
  // "send failed: could not decrypt key with given password" is cut to the bare phrase; a message
  // without the phrase passes whole.
  return message.find(kPasswordFailure) != std::string::npos ? std::string(kPasswordFailure)
                                                             : message;
}

// An estimate carries no fees: value 0, blank gas and price texts, EIP-1559 off. A text that is no
// address throws from here inside the try of estimateGas, and so ends in the fallback.
Json estimateData(const std::string& address) {
  return eth::toJson(
      transaction::buildTransaction(senderAddress(address), 0, "", "", false, "", ""));
}

// The gas `estimate` answers for a transaction from `address`; a failure is
// logged under `procName` and gives the fallback.
template <typename Estimate>
std::int64_t estimateGas(const char* procName, const std::string& address, std::int64_t fallback,
                         const Estimate& estimate) {
  try {
    return gasResult(estimate(estimateData(address)));
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", procName}, {"msg", e.what()}});
    return fallback;
  }
}

// The fees of one ENS transaction as the person confirmed them.
struct Fees {
  // These refer to the caller's arguments, so a Fees must not outlive the call that made it. The
  // four texts share one type: swapping two of them where a Fees is filled would still compile and
  // send the wrong fees.
  const std::string& gas;
  const std::string& gasPrice;
  const std::string& maxPriorityFeePerGas;
  const std::string& maxFeePerGas;
  bool eip1559Enabled;
};

// Sends one ENS transaction from `address`: `send` signs and sends the
// transaction built from the fees and answers its hash, which is the answer;
// a failure is logged under `procName` and answered with its message.
template <typename Send>
std::string sendTransaction(const char* procName, const std::string& address, const Fees& fees,
                            const Send& send) {
  try {
    // Built before send runs, so an address or fee that is rejected here gives a failure answer
    // with nothing sent. The EIP-1559 switch stands between the gas price and the two fee caps in
    // the argument order.
    const auto tx = transaction::buildTransaction(senderAddress(address), 0, fees.gas,
                                                  fees.gasPrice, fees.eip1559Enabled,
                                                  fees.maxPriorityFeePerGas, fees.maxFeePerGas);
    return answer(send(eth::toJson(tx)), true);
  } catch (const std::exception& e) {
    kLog.error("error occurred", {{"procName", procName}, {"msg", e.what()}});
    return answer(failure(e), false);
  }
}

}  // namespace

std::int64_t EnsService::registerENSGasEstimate(std::int64_t chainId, const std::string& username,
                                                const std::string& address) const {
  // chatKey() is called inside the lambda, so an exception from it also yields the fallback.
  // Capturing by reference works because estimateGas calls the lambda before it returns.
  return estimateGas("registerENSGasEstimate", address, kRegisterGasFallback, [&](const Json& tx) {
    return backend::ens::registerEstimate(chainId, tx, username, chatKey());
  });
}

std::int64_t EnsService::releaseEnsEstimate(std::int64_t chainId, const std::string& username,
                                            const std::string& address) const {
  return estimateGas("releaseEnsEstimate", address, kReleaseGasFallback, [&](const Json& tx) {
    return backend::ens::releaseEstimate(chainId, tx, EnsUtils::removeDomain(username));
  });
}

std::int64_t EnsService::setPubKeyGasEstimate(std::int64_t chainId, const std::string& username,
                                              const std::string& address) const {
  return estimateGas("setPubKeyGasEstimate", address, kSetPubKeyGasFallback, [&](const Json& tx) {
    return backend::ens::setPubKeyEstimate(chainId, tx, username, chatKey());
  });
}

// Asks on the current ENS chain. A reply without text gives "", while a backend exception goes on
// to the caller.
std::string EnsService::getEnsRegisteredAddress() const {
  return hashResult(backend::ens::getRegistrarAddress(getChainId()));
}

token::TokenDtoPtr EnsService::getVelkorToken() const {
  const auto network = networkService_.getNetworkForEns();
  if (!network) return nullptr;
  return tokenService_.findTokenBySymbol(*network, network::vlkSymbol(*network));
}

std::string EnsService::getVLKBalance() const {
  const auto token = getVelkorToken();
  const std::string account = myWalletAddress();
  if (!token || account.empty()) return "0";
  const std::string tokenAddress = token::addressAsString(*token);
  // The reply is read as nested objects: account, then token address, then a hex text. Both keys
  // are looked up by the exact texts sent in the request, so a difference in letter case counts as
  // not found.
  const backend::RpcResponse reply =
      backend::wallet::getTokensBalancesForChainIDs({getChainId()}, {account}, {tokenAddress});
  // Stays empty when a level of the reply is missing or has another type; hex2Token reads an empty
  // text as zero.
  std::string hex;
  if (reply.result && reply.result->is_object()) {
    const auto perAccount = reply.result->find(account);
    if (perAccount != reply.result->end() && perAccount->is_object()) {
      const auto balance = perAccount->find(tokenAddress);
      if (balance != perAccount->end() && balance->is_string()) hex = balance->get<std::string>();
    }
  }
  return EnsUtils::hex2Token(hex, token->decimals);
}

std::string EnsService::registerEns(std::int64_t chainId, const std::string& username,
                                    const std::string& address, const std::string& gas,
                                    const std::string& gasPrice,
                                    const std::string& maxPriorityFeePerGas,
                                    const std::string& maxFeePerGas, const std::string& password,
                                    bool eip1559Enabled) {
  const Fees fees{gas, gasPrice, maxPriorityFeePerGas, maxFeePerGas, eip1559Enabled};
  return sendTransaction("registerEns", address, fees, [&](const Json& tx) {
    // The token is the watched recipient: without it nothing is sent.
    const auto token = getVelkorToken();
    // Thrown before the backend call, so sendTransaction answers this text with success false and
    // the pending names stay as they were.
    if (!token) throw std::runtime_error("the maker's token is not known on the ENS chain");
    const std::string hash =
        hashResult(backend::ens::registerEns(chainId, tx, password, username, chatKey()));
    // One text serves both the watch and the pending entry. settle erases by chain and name, so an
    // entry stored under another spelling would stay pending after the transaction is mined.
    const std::string fullName = formatUsername(username, true);
    transactionService_.watchTransaction(hash, address, token::addressAsString(*token),
                                         kindName(PendingTransactionType::RegisterENS), fullName,
                                         chainId, true);
    pendingEnsUsernames_.insert({chainId, fullName});
    return hash;
  });
}

std::string EnsService::release(std::int64_t chainId, const std::string& username,
                                const std::string& address, const std::string& gas,
                                const std::string& gasPrice,
                                const std::string& maxPriorityFeePerGas,
                                const std::string& maxFeePerGas, const std::string& password,
                                bool eip1559Enabled) {
  const Fees fees{gas, gasPrice, maxPriorityFeePerGas, maxFeePerGas, eip1559Enabled};
  return sendTransaction("release", address, fees, [&](const Json& tx) {
    // The backend call takes the name without the parent domain, while the watch and the pending
    // set use the username as passed in.
    const std::string hash =
        hashResult(backend::ens::release(chainId, tx, password, EnsUtils::removeDomain(username)));
    transactionService_.watchTransaction(hash, address, getEnsRegisteredAddress(),
                                         kindName(PendingTransactionType::ReleaseENS), username,
                                         chainId, true);
    // Erasing a name that is not pending does nothing.
    pendingEnsUsernames_.erase({chainId, username});
    return hash;
  });
}

std::string EnsService::setPubKey(std::int64_t chainId, const std::string& username,
                                  const std::string& address, const std::string& gas,
                                  const std::string& gasPrice,
                                  const std::string& maxPriorityFeePerGas,
                                  const std::string& maxFeePerGas, const std::string& password,
                                  bool eip1559Enabled) {
  const Fees fees{gas, gasPrice, maxPriorityFeePerGas, maxFeePerGas, eip1559Enabled};
  return sendTransaction("setPubKey", address, fees, [&](const Json& tx) {
    // Both backend calls get the full name, but the watch and the pending entry below keep the
    // username as passed, the same text in each so that settle can match them.
    const std::string name = EnsUtils::addDomain(username);
    // The resolver is the watched recipient: without it nothing is sent.
    const std::string resolver = hashResult(backend::ens::resolver(chainId, name));
    // There are two forms of "none": an empty text when the reply holds no string, and the zero
    // address, which the ENS registry gives for a name without a resolver.
    if (resolver.empty() || resolver == kZeroAddress)
      throw std::runtime_error("the name has no resolver: " + name);
    const std::string hash =
        hashResult(backend::ens::setPubKey(chainId, tx, password, name, chatKey()));
    transactionService_.watchTransaction(hash, address, resolver,
                                         kindName(PendingTransactionType::SetPubKey), username,
                                         chainId, true);
    pendingEnsUsernames_.insert({chainId, username});
    return hash;
  });
}

// registerEns and setPubKey leave a pending entry until the outcome arrives, so these two kinds
// are followed; release erases its entry as it sends.
void EnsService::doConnect() {
  for (const PendingTransactionType type :
       {PendingTransactionType::RegisterENS, PendingTransactionType::SetPubKey}) {
    // Captured by value in the handler, which runs after this loop iteration has ended.
    const std::string kind = kindName(type);
    subscriptions_.on(transaction::minedEvent(type),
                      [this, kind](const transaction::TransactionMinedArgs& mined) {
                        // mined.data is taken as the ENS name, so it has to be the text that was
                        // given to watchTransaction.
                        if (mined.success)
                          confirmTransaction(kind, mined.chainId, mined.data,
                                             mined.transactionHash);
                        else
                          revertTransaction(kind, mined.chainId, mined.data, mined.transactionHash);
                      });
  }
}

void EnsService::confirmTransaction(const std::string& trxType, std::int64_t chainId,
                                    const std::string& ensUsername,
                                    const std::string& transactionHash) {
  settle(kEventEnsTransactionConfirmed, trxType, chainId, ensUsername, transactionHash);
}

void EnsService::revertTransaction(const std::string& trxType, std::int64_t chainId,
                                   const std::string& ensUsername,
                                   const std::string& transactionHash) {
  settle(kEventEnsTransactionReverted, trxType, chainId, ensUsername, transactionHash);
}

// Shared end of both outcomes: confirmed or reverted, the name stops being pending, and the event
// passed in tells listeners which it was.
void EnsService::settle(const core::Event<EnsTransactionArgs>& event, const std::string& trxType,
                        std::int64_t chainId, const std::string& ensUsername,
                        const std::string& transactionHash) {
  auto args = std::make_shared<EnsTransactionArgs>();
  args->transactionHash = transactionHash;
  args->ensUsername = ensUsername;
  args->transactionType = trxType;
  // The chain the transaction was mined on, not the ENS chain of the moment:
  // a test-network switch meanwhile must not strand the name.
  pendingEnsUsernames_.erase({chainId, ensUsername});
  // Emitted after the erase, so a handler that reads the pending names no longer finds this one.
  events_.emit(event, args);
}

}  // namespace velkor::ens
