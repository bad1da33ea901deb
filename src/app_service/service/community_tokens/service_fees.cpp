// Fee estimates of the contract calls and their pricing against the paying
// account's ETH balance, in exact wei.
#include <algorithm>
#include <cctype>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/core/tasks/qt/finish.h"
#include "app_service/common/error_member.h"
#include "app_service/common/utils.h"
#include "app_service/service/community_tokens/async_tasks/community_tokens_tasks.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "logging/logger.h"

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;
using wallet_account::TokenAmount;

const logging::Logger kLog{"community-tokens-service"};

// Answers that never came (a task that could not decode its argument) are
// forgotten after this many newer requests.
constexpr std::size_t kMaxWaitingFeeRequests = 16;

// Matches addresses that differ only in letter case, so "0xAb" equals "0xaB". The size test runs
// first because std::equal is given no end for `b` and would read past a shorter one. The lambda
// takes unsigned char since std::tolower is undefined for the negative values a plain char can
// hold.
bool equalIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

// ---- arithmetic ----------------------------------------------------------------------------

TokenAmount CommunityTokensService::getWalletBalanceForChain(const std::string& walletAddress,
                                                             std::int64_t chainId) const {
  // The first account with this address decides. An unknown account, or one without an ETH token,
  // counts as holding zero, so a fee above zero then comes out as Balance.
  for (const auto& account : walletAccountService_.getWalletAccounts()) {
    if (!account || !equalIgnoringCase(account->address, walletAddress)) continue;
    for (const auto& token : account->tokens) {
      if (token.symbol != "ETH") continue;
      const auto it = token.balancesPerChain.find(chainId);
      // A missing chain entry means the balance is unknown, which is not the same as zero. The
      // throw ends up in the catch of the answer handler, which turns it into an error answer
      // instead of a claim that the account is short of funds.
      if (it == token.balancesPerChain.end())
        throw std::out_of_range("no ETH balance on chain " + std::to_string(chainId));
      return it->second.amount;
    }
    return TokenAmount{};
  }
  return TokenAmount{};
}

// Works in double, so the result serves only the fiat figure; whether the account can pay is
// decided on TokenAmount values in createComputeFeeArgsFromEthAndBalance. An empty symbol gives
// 0.0 without a price lookup.
double CommunityTokensService::getFiatValue(double cryptoBalance, const std::string& cryptoSymbol) {
  if (cryptoSymbol.empty()) return 0.0;
  return cryptoBalance * tokenService_.getTokenPrice(cryptoSymbol, settingsService_.getCurrency());
}

// Error answers carry these two amounts, so their receivers find real objects in both currency
// members instead of null pointers.
std::pair<shared_models::CurrencyAmountPtr, shared_models::CurrencyAmountPtr>
CommunityTokensService::create0CurrencyAmounts() {
  // Nothing is known to cost anything: both zeros are exact.
  return {shared_models::CurrencyAmount::newCurrencyAmount(TokenAmount{}, "ETH", 1, false),
          shared_models::CurrencyAmount::newCurrencyAmount(
              TokenAmount{}, settingsService_.getCurrency(), 1, false)};
}

// The ETH amount is derived from the wei, but the fiat value is taken as given: a single fee
// passes its converted price, while the airdrop total passes the sum of its lines.
std::pair<shared_models::CurrencyAmountPtr, shared_models::CurrencyAmountPtr>
CommunityTokensService::createCurrencyAmounts(const codecs::UInt256& feeWei, double fiatValue) {
  return {shared_models::CurrencyAmount::newCurrencyAmount(weiToEth(feeWei), "ETH", 4, false),
          shared_models::CurrencyAmount::newCurrencyAmount(
              fiatValue, settingsService_.getCurrency(), 2, false)};
}

// The code is derived from the message text alone. Texts thrown in the answer handlers come
// through here too, so rewording one of them can change the code a screen receives.
ComputeFeeArgs CommunityTokensService::createComputeFeeArgsWithError(
    const std::string& errorMessage) {
  ComputeFeeArgs args;
  std::tie(args.ethCurrency, args.fiatCurrency) = create0CurrencyAmounts();
  args.errorCode = getErrorCodeFromMessage(errorMessage);
  return args;
}

// Both amounts are filled in whether or not the account can pay, so a screen can show the fee next
// to a Balance error. A fee equal to the balance still passes: with a balance of 5 wei, a fee of 5
// is Success and a fee of 6 is Balance.
ComputeFeeArgs CommunityTokensService::createComputeFeeArgsFromEthAndBalance(
    const codecs::UInt256& feeWei, const TokenAmount& balance) {
  ComputeFeeArgs args;
  const TokenAmount fee = weiToEth(feeWei);
  std::tie(args.ethCurrency, args.fiatCurrency) =
      createCurrencyAmounts(feeWei, getFiatValue(wallet_account::toDouble(fee), "ETH"));
  args.errorCode = wallet_account::compare(fee, balance) > 0 ? ComputeFeeErrorCode::Balance
                                                             : ComputeFeeErrorCode::Success;
  return args;
}

// ---- requests ------------------------------------------------------------------------------

CommunityTokensService::FeeRequest& CommunityTokensService::rememberFeeRequest(
    std::string_view slot, std::set<ContractTuple> contracts, std::int64_t chainId,
    const std::string& accountAddress) {
  while (feeRequests_.size() >= kMaxWaitingFeeRequests) feeRequests_.pop_front();
  // Serials only grow and one counter serves the deploy, destruct, burn and airdrop requests
  // alike, so the highest serial is the latest request whatever its slot; storeTablesIfNewest
  // relies on that. The returned reference holds only until feeRequests_ changes again, so a
  // caller must use it at once, as the airdrop does to attach its lines.
  FeeRequest request;
  request.serial = ++feeRequestSerial_;
  request.slot = std::string(slot);
  request.contracts = std::move(contracts);
  request.chainId = chainId;
  request.accountAddress = accountAddress;
  feeRequests_.push_back(std::move(request));
  return feeRequests_.back();
}

// Pairs an answer with its request by slot and by the exact set of contracts in the gas table.
// With deploy estimates waiting for chain 1 and then chain 10, an answer keyed to chain 10 takes
// the second and leaves the first waiting. The request is removed as it is taken, so one answer
// uses up one request; with no match the result is nullopt.
std::optional<CommunityTokensService::FeeRequest> CommunityTokensService::takeFeeRequest(
    std::string_view slot, const GasTable& gasTable) {
  std::set<ContractTuple> contracts;
  for (const auto& [key, gas] : gasTable) contracts.insert(key);
  // The oldest waiting request of the same calls is the one answered first;
  // an answer without calls, like an error, ends the oldest of its kind.
  const auto it = std::find_if(feeRequests_.begin(), feeRequests_.end(), [&](const FeeRequest& r) {
    return r.slot == slot && (contracts.empty() || r.contracts == contracts);
  });
  if (it == feeRequests_.end()) return std::nullopt;
  // Moved out before the erase, which destroys the element and invalidates the iterator.
  FeeRequest request = std::move(*it);
  feeRequests_.erase(it);
  return request;
}

// A request that never went out waits for no answer.
void CommunityTokensService::forgetFeeRequestsAfter(std::uint64_t serial) {
  std::erase_if(feeRequests_, [serial](const FeeRequest& r) { return r.serial > serial; });
}

// An older answer arriving late must not replace the figures the newer
// request's transaction will be built from.
void CommunityTokensService::storeTablesIfNewest(const FeeRequest& request,
                                                 const GasTable& gasTable,
                                                 const FeeTable& feeTable) {
  // With requests 7 and 8 out, the answer to 8 is stored and a late answer to 7 is not, though the
  // caller still emits the figures of 7. Both tables are replaced together, so the gas and the fee
  // rates that buildTransactionDataDto combines come from one answer.
  if (request.serial != feeRequestSerial_) return;
  tempGasTable_ = gasTable;
  tempFeeTable_ = feeTable;
}

void CommunityTokensService::computeDeployFee(std::int64_t chainId,
                                              const std::string& accountAddress) {
  // Taken before anything can throw, so the catch can tell this call's request from older ones. If
  // the counter stood at 4, a request remembered as 5 is dropped when the start fails; if the
  // throw came before remembering, nothing is above 4 and nothing is dropped.
  const std::uint64_t serialBefore = feeRequestSerial_;
  try {
    // deployCollectibles looks up its gas under this same chain and address pair, and the answer's
    // gas table must use it as well to be matched. The places have to change together.
    rememberFeeRequest(kDeployFeesSlot, {ContractTuple{chainId, ""}}, chainId, accountAddress);
    AsyncGetDeployFeesArg arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kDeployFeesSlot;
    arg.chainId = chainId;
    threadpool_.start(arg, &asyncGetDeployFeesTask);
  } catch (const std::exception& e) {
    forgetFeeRequestsAfter(serialBefore);
    kLog.error("Error loading fees", {{"msg", e.what()}});
    emitFeeError(kEventComputeDeployFee, e.what());
  }
}

void CommunityTokensService::computeSelfDestructFee(
    const std::vector<WalletAndAmount>& walletAndAmountList, const std::string& contractUniqueKey) {
  const std::uint64_t serialBefore = feeRequestSerial_;
  try {
    const auto contract = findContractByUniqueId(contractUniqueKey);
    // selfDestructCollectibles picks its ids through the same method, so the estimate covers the
    // ids that will be sent as long as the holdings and the wallet list stay the same.
    const auto tokenIds = getTokensToBurn(walletAndAmountList, contract);
    // Ends before a request is remembered: nothing is left waiting for an answer, and the serial
    // does not move, so an earlier estimate still under way keeps its claim to be the newest.
    if (tokenIds.empty()) {
      kLog.warn("token list is empty");
      emitFeeError(kEventComputeSelfDestructFee, "token list is empty");
      return;
    }
    // The paying account is the contract's owner, not the wallets whose tokens are destroyed; its
    // ETH balance is what the fee is later compared with.
    rememberFeeRequest(kSelfDestructFeesSlot, {ContractTuple{contract.chainId, contract.address}},
                       contract.chainId, contractOwner(contract.chainId, contract.address));
    AsyncGetRemoteBurnFees arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kSelfDestructFeesSlot;
    arg.chainId = contract.chainId;
    arg.contractAddress = contract.address;
    arg.tokenIds = tokenIds;
    threadpool_.start(arg, &asyncGetRemoteBurnFeesTask);
  } catch (const std::exception& e) {
    forgetFeeRequestsAfter(serialBefore);
    kLog.error("Error loading fees", {{"msg", e.what()}});
    emitFeeError(kEventComputeSelfDestructFee, e.what());
  }
}

void CommunityTokensService::computeBurnFee(const std::string& contractUniqueKey,
                                            std::int64_t amount) {
  const std::uint64_t serialBefore = feeRequestSerial_;
  try {
    const auto contract = findContractByUniqueId(contractUniqueKey);
    // The amount goes to the task but is not part of the remembered request. Two burn estimates
    // waiting for one contract are therefore matched in the order they were asked.
    rememberFeeRequest(kBurnFeesSlot, {ContractTuple{contract.chainId, contract.address}},
                       contract.chainId, contractOwner(contract.chainId, contract.address));
    AsyncGetBurnFees arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kBurnFeesSlot;
    arg.chainId = contract.chainId;
    arg.contractAddress = contract.address;
    arg.amount = amount;
    threadpool_.start(arg, &asyncGetBurnFeesTask);
  } catch (const std::exception& e) {
    forgetFeeRequestsAfter(serialBefore);
    kLog.error("Error loading fees", {{"msg", e.what()}});
    emitFeeError(kEventComputeBurnFee, e.what());
  }
}

void CommunityTokensService::computeAirdropCollectiblesFee(
    const std::vector<CommunityTokenAndAmount>& collectiblesAndAmounts,
    const std::vector<std::string>& walletAddresses) {
  const std::uint64_t serialBefore = feeRequestSerial_;
  try {
    // The set folds repeated contracts: two lines for contract A and one for B give {A, B}, the
    // form in which takeFeeRequest compares it with the gas table's keys.
    std::set<ContractTuple> contracts;
    for (const auto& line : collectiblesAndAmounts)
      contracts.insert(ContractTuple{line.communityToken.chainId, line.communityToken.address});
    // The lines are kept with the request because the answer's tables, keyed by contract and by
    // chain, cannot give back their order or repetitions. Chain and account are placeholders for
    // this kind; pricedAirdropFees reads the chain from each line and looks up its owner.
    rememberFeeRequest(kAirdropFeesSlot, std::move(contracts), 0, "").lines =
        collectiblesAndAmounts;
    AsyncGetMintFees arg;
    arg.vptr = core::taskReceiver(*this);
    arg.slot = kAirdropFeesSlot;
    arg.collectiblesAndAmounts = collectiblesAndAmounts;
    arg.walletAddresses = walletAddresses;
    threadpool_.start(arg, &asyncGetMintFeesTask);
  } catch (const std::exception& e) {
    forgetFeeRequestsAfter(serialBefore);
    kLog.error("Error loading airdrop fees", {{"msg", e.what()}});
    std::shared_ptr<AirdropFeesArgs> args;
    try {
      args = airdropFeesWithError(collectiblesAndAmounts, e.what());
    } catch (const std::exception& inner) {
      kLog.error("Error creating airdrop fee args", {{"message", inner.what()}});
      return;
    }
    events_.emit(kEventComputeAirdropFee, args);
  }
}

// ---- answers -------------------------------------------------------------------------------

// A request that could not go out still answers, so the screen that waits
// on it shows the failure instead of waiting for ever.
void CommunityTokensService::emitFeeError(const core::Event<ComputeFeeArgs>& event,
                                          const std::string& errorMessage) {
  // Building the error answer can itself throw, as it asks the settings for the currency. The
  // method then returns without an event, so no receiver is handed a null pointer.
  std::shared_ptr<ComputeFeeArgs> args;
  try {
    args = std::make_shared<ComputeFeeArgs>(createComputeFeeArgsWithError(errorMessage));
  } catch (const std::exception& e) {
    kLog.error("Error creating fee error args", {{"message", e.what()}});
    return;
  }
  events_.emit(event, args);
}

// This handler and the two below differ only in slot and event. The slot has to be the one the
// matching compute method stored in its request, or takeFeeRequest finds nothing and the answer
// ends as an error.
void CommunityTokensService::onDeployFees(const std::string& response) {
  parseFeeResponseAndEmitSignal(response, kDeployFeesSlot, kEventComputeDeployFee);
}

void CommunityTokensService::onSelfDestructFees(const std::string& response) {
  parseFeeResponseAndEmitSignal(response, kSelfDestructFeesSlot, kEventComputeSelfDestructFee);
}

void CommunityTokensService::onBurnFees(const std::string& response) {
  parseFeeResponseAndEmitSignal(response, kBurnFeesSlot, kEventComputeBurnFee);
}

void CommunityTokensService::parseFeeResponseAndEmitSignal(
    const std::string& response, std::string_view slot,
    const core::Event<ComputeFeeArgs>& signalName) {
  // An error answer gives zero amounts with a code, a good one gives the priced fee, and anything
  // thrown on the way becomes an error answer in the catch. Each of these reaches the single emit
  // at the end; only a failure to build the error answer itself returns without an event.
  std::shared_ptr<ComputeFeeArgs> args;
  try {
    const Json answer = Json::parse(response);
    const std::string errorMessage = common::answerError(answer);
    if (!errorMessage.empty()) {
      // An error answer carries no calls to match: the oldest waiting request
      // of this kind is the one that ended.
      const auto it = std::find_if(feeRequests_.begin(), feeRequests_.end(),
                                   [&](const FeeRequest& r) { return r.slot == slot; });
      if (it != feeRequests_.end()) feeRequests_.erase(it);
      args = std::make_shared<ComputeFeeArgs>(createComputeFeeArgsWithError(errorMessage));
    } else {
      const GasTable gasTable = toGasTable(answer.value("gasTable", Json()));
      const FeeTable feeTable = toFeeTable(answer.value("feeTable", Json()));
      // The request is taken before the tables are checked, so one whose answer proves empty or
      // lacks its chain is finished too and does not stay behind to catch a later answer.
      const auto request = takeFeeRequest(slot, gasTable);
      if (!request) throw std::runtime_error("the fee answer belongs to no request");
      // Empty tables replace the stored ones too: nothing is built from an
      // estimate that failed.
      storeTablesIfNewest(*request, gasTable, feeTable);
      if (gasTable.empty() || feeTable.empty()) throw std::runtime_error("the fee answer is empty");
      const auto fees = feeTable.find(request->chainId);
      if (fees == feeTable.end())
        throw std::runtime_error("the fee answer has no fees for the chain");
      // The deploy, destruct and burn requests each hold one contract, and a non-empty gas table
      // was matched by equal keys, so its first entry is the only one.
      const codecs::UInt256 feeWei = computeFeeWei(gasTable.begin()->second, fees->second);
      args = std::make_shared<ComputeFeeArgs>(createComputeFeeArgsFromEthAndBalance(
          feeWei, getWalletBalanceForChain(request->accountAddress, request->chainId)));
    }
  } catch (const std::exception& e) {
    kLog.error("Error creating self destruct fee args", {{"message", e.what()}});
    try {
      args = std::make_shared<ComputeFeeArgs>(createComputeFeeArgsWithError(e.what()));
    } catch (const std::exception& inner) {
      kLog.error("Error creating self destruct fee args", {{"message", inner.what()}});
      return;
    }
  }
  events_.emit(signalName, args);
}

// The airdrop's answer when its estimate failed: every line and the totals
// at zero, the code from the failure's text.
std::shared_ptr<AirdropFeesArgs> CommunityTokensService::airdropFeesWithError(
    const std::vector<CommunityTokenAndAmount>& lines, const std::string& errorMessage) {
  // One zero fee is built per line, each with its own contract key, so a screen can mark every row
  // it shows. With no lines the answer still carries the zero totals and the error code.
  auto args = std::make_shared<AirdropFeesArgs>();
  for (const auto& line : lines) {
    ComputeFeeArgs fee = createComputeFeeArgsWithError(errorMessage);
    fee.contractUniqueKey =
        common::contractUniqueKey(line.communityToken.chainId, line.communityToken.address);
    args->fees.push_back(std::move(fee));
  }
  std::tie(args->totalEthFee, args->totalFiatFee) = create0CurrencyAmounts();
  args->errorCode = getErrorCodeFromMessage(errorMessage);
  return args;
}

void CommunityTokensService::onAirdropFees(const std::string& response) {
  std::shared_ptr<AirdropFeesArgs> args;
  // Declared outside the try so the catch can still name the rows. A failure after the request was
  // matched gives one zero fee per line; one before that, such as text that does not parse, leaves
  // the list empty.
  std::vector<CommunityTokenAndAmount> lines;
  try {
    const Json answer = Json::parse(response);
    const std::string errorMessage = common::answerError(answer);
    if (!errorMessage.empty()) {
      const auto it = std::find_if(feeRequests_.begin(), feeRequests_.end(),
                                   [](const FeeRequest& r) { return r.slot == kAirdropFeesSlot; });
      if (it != feeRequests_.end()) {
        lines = std::move(it->lines);
        feeRequests_.erase(it);
      }
      args = airdropFeesWithError(lines, errorMessage);
    } else {
      args = pricedAirdropFees(answer, lines);
    }
  } catch (const std::exception& e) {
    kLog.error("Error computing airdrop fees", {{"msg", e.what()}});
    // The screen waits for an answer: it gets the failure.
    try {
      args = airdropFeesWithError(lines, e.what());
    } catch (const std::exception& inner) {
      kLog.error("Error computing airdrop fees", {{"msg", inner.what()}});
      return;
    }
  }
  events_.emit(kEventComputeAirdropFee, args);
}

// The airdrop's lines priced from the answer's tables; `lines` gets the
// request's lines as soon as the answer is matched to it.
std::shared_ptr<AirdropFeesArgs> CommunityTokensService::pricedAirdropFees(
    const nlohmann::ordered_json& answer, std::vector<CommunityTokenAndAmount>& lines) {
  const GasTable gasTable = toGasTable(answer.value("gasTable", Json()));
  const FeeTable feeTable = toFeeTable(answer.value("feeTable", Json()));
  const auto request = takeFeeRequest(kAirdropFeesSlot, gasTable);
  if (!request) throw std::runtime_error("the fee answer belongs to no request");
  // Copied out before anything below can throw, since a return value would be lost with the
  // exception and the caller needs the lines for its error answer.
  lines = request->lines;
  storeTablesIfNewest(*request, gasTable, feeTable);

  auto args = std::make_shared<AirdropFeesArgs>();
  // What each owner pays on each chain, summed over its lines, is what its
  // balance must cover.
  std::map<std::pair<std::int64_t, std::string>, codecs::UInt256> ownerSums;
  std::vector<std::pair<codecs::UInt256, std::string>> priced;  // fee, owner
  // First of two passes: the fees are worked out and summed per owner before any line is judged,
  // because a later line can push an owner over its balance.
  for (const auto& line : request->lines) {
    const auto& token = line.communityToken;
    const auto gas = gasTable.find(ContractTuple{token.chainId, token.address});
    const auto fees = feeTable.find(token.chainId);
    // One line without gas or fee rates fails the whole estimate, so a total that leaves out a
    // line is never shown.
    if (gas == gasTable.end() || fees == feeTable.end())
      throw std::runtime_error("the fee answer lacks " +
                               common::contractUniqueKey(token.chainId, token.address));
    const codecs::UInt256 feeWei = computeFeeWei(gas->second, fees->second);
    const std::string owner = contractOwner(token.chainId, token.address);
    ownerSums[{token.chainId, owner}] += feeWei;
    priced.emplace_back(feeWei, owner);
  }
  codecs::UInt256 totalWei = 0;
  double totalFiat = 0.0;
  for (std::size_t i = 0; i < request->lines.size(); ++i) {
    const auto& token = request->lines[i].communityToken;
    const auto& [feeWei, owner] = priced[i];
    TokenAmount balance = getWalletBalanceForChain(owner, token.chainId);
    // An owner holding 5 wei with lines of 3 and 4 on one chain could pay either but not the sum
    // of 7. Setting the balance to zero makes both lines come out as Balance, not just the one
    // that tips over. Sums are kept per chain, so the same owner's lines on another chain are
    // judged apart.
    if (wallet_account::compare(weiToEth(ownerSums[{token.chainId, owner}]), balance) > 0) {
      balance = TokenAmount{};
      args->errorCode = ComputeFeeErrorCode::Balance;
    }
    ComputeFeeArgs fee = createComputeFeeArgsFromEthAndBalance(feeWei, balance);
    // The ETH total is summed as integer wei and converted once after the loop, so no rounding
    // builds up over the lines; the fiat total is a plain floating-point sum.
    totalWei += feeWei;
    totalFiat += fee.fiatCurrency ? fee.fiatCurrency->getAmountFloat() : 0.0;
    fee.contractUniqueKey = common::contractUniqueKey(token.chainId, token.address);
    args->fees.push_back(std::move(fee));
  }
  std::tie(args->totalEthFee, args->totalFiatFee) = createCurrencyAmounts(totalWei, totalFiat);
  return args;
}

}  // namespace velkor::community_tokens
