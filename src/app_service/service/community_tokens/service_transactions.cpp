// Sending the contract transactions (deploy, airdrop, remote destruct, burn)
// and following their outcomes.
#include <exception>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app_service/common/utils.h"
#include "app_service/service/community_tokens/dto/community_token_json.h"
#include "app_service/service/community_tokens/service.h"
#include "app_service/service/transaction/dto/pending_transaction_type.h"
#include "app_service/service/transaction/dto/transaction_mined_args.h"
#include "app_service/service/transaction/service.h"
#include "app_service/service/transaction/transaction_builder.h"
#include "backend/community_tokens/community_tokens.h"
#include "codecs/conversion.h"
#include "logging/logger.h"

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"community-tokens-service"};

// buildTransactionDataDto reports failure by returning a default record instead of throwing. Each
// sender has to make this test before it hands the record to the backend.
bool isEmptyRecord(const eth::TransactionDataDto& tx) { return tx.source == codecs::Address{}; }

// A reply without a result, or with one that is not a string, gives an empty text instead of
// throwing.
std::string resultText(const backend::RpcResponse& reply) {
  return reply.result && reply.result->is_string() ? reply.result->get<std::string>() : "";
}

// The token ids as "[1,2,3]".
std::string idList(const std::vector<codecs::UInt256>& ids) {
  // A size above 1 means that an id already follows the bracket, so the first id gets no comma: 4
  // and 7 grow as "[", "[4", "[4,7". An empty list gives "[]".
  std::string text = "[";
  for (const auto& id : ids) text += (text.size() > 1 ? "," : "") + codecs::toDecimal(id);
  return text + "]";
}

std::string kindName(transaction::PendingTransactionType kind) {
  return std::string(transaction::name(kind));
}

}  // namespace

eth::TransactionDataDto CommunityTokensService::buildTransactionDataDto(
    const std::string& addressFrom, std::int64_t chainId, const std::string& contractAddress) {
  // Both tables are those of the last stored fee estimate, so an estimate covering this chain and
  // contract must have been answered before a transaction can be built. If either lookup misses,
  // the default record goes back and the caller reports the failure.
  const auto fees = tempFeeTable_.find(chainId);
  if (fees == tempFeeTable_.end()) {
    kLog.error("Can't find suggested fees for chainId", {{"chainId", chainId}});
    return eth::TransactionDataDto{};
  }
  // A call without its own estimate would go out with no gas and fail on
  // chain at the user's cost: it is not sent.
  const auto gas = tempGasTable_.find(ContractTuple{chainId, contractAddress});
  if (gas == tempGasTable_.end()) {
    kLog.error("Can't find gas for the contract call",
               {{"chainId", chainId}, {"address", contractAddress}});
    return eth::TransactionDataDto{};
  }
  // Tested before the parse, so a malformed sender ends as a default record like the other
  // refusals, not as whatever the parser would do with it.
  if (!common::isAddress(addressFrom)) {
    kLog.error("The sender is no address", {{"address", addressFrom}});
    return eth::TransactionDataDto{};
  }
  // One pricing form is filled and the other left blank: with EIP-1559 enabled the priority fee
  // and the maximum fee are set and the gas price is empty, otherwise only the gas price is set.
  const auto& f = fees->second;
  return transaction::buildTransaction(
      common::parseAddress(addressFrom), 0, std::to_string(gas->second),
      f.eip1559Enabled ? "" : wallet_account::toText(f.gasPrice), f.eip1559Enabled,
      f.eip1559Enabled ? wallet_account::toText(f.maxPriorityFeePerGas) : "",
      f.eip1559Enabled ? wallet_account::toText(f.maxFeePerGasM) : "");
}

// ---- progress events -------------------------------------------------------------------

void CommunityTokensService::emitDeployFailed(const std::string& communityId,
                                              std::int64_t chainId) {
  // Contract address and transaction hash stay unset, as the paths that lead here have none to
  // report; a receiver can match the event only by community and chain.
  auto args = std::make_shared<CommunityTokenDeployedDuduveArgs>();
  args->communityId = communityId;
  args->chainId = chainId;
  args->deployState = codecs::DeployState::Failed;
  events_.emit(kEventCommunityTokenDeployDuduve, args);
}

void CommunityTokensService::emitAirdropLine(const CommunityTokenDto& token,
                                             const std::string& hash,
                                             ContractTransactionDuduve duduve) {
  // The hash is empty for lines that end as Failed in airdropCollectibles, while a transaction
  // that was mined but failed comes from onAirdropMined with its hash.
  auto args = std::make_shared<AirdropArgs>();
  args->communityToken = token;
  args->transactionHash = hash;
  args->duduve = duduve;
  events_.emit(kEventAirdropDuduve, args);
}

void CommunityTokensService::emitDestructOrBurn(const core::Event<RemoteDestructArgs>& event,
                                                const CommunityTokenDto& token,
                                                const std::string& hash,
                                                ContractTransactionDuduve duduve) {
  // Remote destruct and burn share one argument type, so the event passed in is what tells a
  // receiver which of the two it is about.
  auto args = std::make_shared<RemoteDestructArgs>();
  args->communityToken = token;
  args->transactionHash = hash;
  args->duduve = duduve;
  events_.emit(event, args);
}

// ---- deployment ---------------------------------------------------------------------------

void CommunityTokensService::deployCollectibles(
    const std::string& communityId, const std::string& addressFrom, const std::string& password,
    const DeploymentParameters& deploymentParams,
    const community::CommunityTokensMetadataDto& tokenMetadata, std::int64_t chainId) {
  // The method has two halves. Until the backend has answered with an object, every failure emits
  // Failed and returns; after that the transaction counts as sent, and trouble with storing the
  // token no longer stops it from being announced and watched.
  std::string transactionHash;
  std::string contractAddress;
  try {
    const auto txData = buildTransactionDataDto(addressFrom, chainId, "");
    if (isEmptyRecord(txData)) {
      emitDeployFailed(communityId, chainId);
      return;
    }
    const auto reply = backend::community_tokens::deployCollectibles(
        chainId, toJson(deploymentParams), eth::toJson(txData), password);
    // The optional must hold a value before it is dereferenced. A result that is not an object
    // would yield two blank strings in the lookups below, and a token without address or hash
    // would be stored and announced.
    if (!reply.result || !reply.result->is_object())
      throw std::runtime_error("the deployment answered no object");
    // A member that is missing or not a string reads as empty instead of throwing, since a throw
    // at this point would report a deployment as failed although the backend had answered.
    const auto member = [&](const char* key) {
      const auto it = reply.result->find(key);
      return it != reply.result->end() && it->is_string() ? it->get<std::string>() : "";
    };
    contractAddress = member("contractAddress");
    transactionHash = member("transactionHash");
    kLog.debug("Deployed contract address ", {{"contractAddress", contractAddress}});
    kLog.debug("Deployment transaction hash ", {{"transactionHash", transactionHash}});
  } catch (const std::exception& e) {
    kLog.error("Error deploying collectibles", {{"message", e.what()}});
    emitDeployFailed(communityId, chainId);
    return;
  }

  CommunityTokenDto token;
  token.tokenType = codecs::TokenType::ERC721;
  token.communityId = communityId;
  token.address = contractAddress;
  token.name = deploymentParams.name;
  token.symbol = deploymentParams.symbol;
  token.description = tokenMetadata.description;
  token.supply = deploymentParams.supply;
  token.infiniteSupply = deploymentParams.infiniteSupply;
  token.transferable = deploymentParams.transferable;
  token.remoteSelfDestruct = deploymentParams.remoteSelfDestruct;
  token.tokenUri = deploymentParams.tokenUri;
  token.chainId = chainId;
  // Stays so until onDeploymentMined replaces it with Deployed or Failed.
  token.deployState = codecs::DeployState::InProgress;
  token.image = tokenMetadata.image;
  // The transaction is out: a token the backend does not store now is still
  // announced and followed, and stored with its outcome.
  try {
    // The record the backend returns replaces the local one, so the event and the watched data
    // carry what was stored. If the call or the conversion throws, the assignment does not take
    // place and `token` still holds the values set above, which the catch keeps.
    token = toCommunityTokenDto(
        backend::community_tokens::addCommunityToken(toJsonNode(token)).result.value_or(Json()));
  } catch (const std::exception& e) {
    kLog.error("Error deploying collectibles", {{"message", e.what()}});
    // onDeploymentMined builds the same key from the watched data to find this record, so chain
    // and address must not be changed between here and the watch call.
    unstoredDeployments_[ContractTuple{chainId, contractAddress}] = token;
  }
  auto args = std::make_shared<CommunityTokenDeployedArgs>();
  args->communityToken = token;
  args->transactionHash = transactionHash;
  events_.emit(kEventCommunityTokenDeployed, args);
  // The token travels as JSON with the watched transaction, and onDeploymentMined reads chain,
  // address and community back from it. The announcement goes out first, so screens know the token
  // before its outcome can arrive.
  transactionService_.watchTransaction(
      transactionHash, addressFrom, contractAddress,
      kindName(transaction::PendingTransactionType::CollectibleDeployment),
      toJsonNode(token).dump(), chainId, true);
}

// ---- airdrop ------------------------------------------------------------------------------

void CommunityTokensService::airdropCollectibles(
    const std::string& /*communityId*/, const std::string& password,
    const std::vector<CommunityTokenAndAmount>& collectiblesAndAmounts,
    const std::vector<std::string>& walletAddresses) {
  // Lives outside the try so that the last loop knows where sending stopped. With three lines of
  // which the second is refused, the first is reported as InProgress and the second and third as
  // Failed.
  std::size_t next = 0;
  try {
    for (; next < collectiblesAndAmounts.size(); ++next) {
      const auto& line = collectiblesAndAmounts[next];
      const auto& token = line.communityToken;
      // Looked up per line, because the contracts in one airdrop can have different owners and
      // each owner sends its own transaction.
      const std::string sender = contractOwner(token.chainId, token.address);
      const auto txData = buildTransactionDataDto(sender, token.chainId, token.address);
      // A refused line stops the airdrop instead of being skipped, so the lines behind it are not
      // sent either. The amount is tested before it becomes an unsigned UInt256, which cannot
      // represent a negative number.
      if (isEmptyRecord(txData) || line.amount <= 0 || walletAddresses.empty()) {
        kLog.error(
            "Airdrop line not sent",
            {{"chainId", token.chainId}, {"address", token.address}, {"amount", line.amount}});
        break;
      }
      kLog.debug("Airdrop collectibles ",
                 {{"chainId", token.chainId}, {"address", token.address}, {"amount", line.amount}});
      // One call covers the full wallet list for this line, so a line has a single hash and a
      // single outcome, which onAirdropMined later reports.
      const auto reply = backend::community_tokens::mintTo(
          token.chainId, token.address, eth::toJson(txData), password, walletAddresses,
          codecs::UInt256(line.amount));
      const std::string transactionHash = resultText(reply);
      kLog.debug("Airdrop transaction hash ", {{"transactionHash", transactionHash}});
      emitAirdropLine(token, transactionHash, ContractTransactionDuduve::InProgress);
      transactionService_.watchTransaction(
          transactionHash, sender, token.address,
          kindName(transaction::PendingTransactionType::CollectibleAirdrop),
          toJsonNode(token).dump(), token.chainId, true);
    }
  } catch (const std::exception& e) {
    kLog.error("Error airdropping collectibles", {{"message", e.what()}});
  }
  // Every line not sent ends now, so that no screen waits for it.
  for (; next < collectiblesAndAmounts.size(); ++next)
    emitAirdropLine(collectiblesAndAmounts[next].communityToken, "",
                    ContractTransactionDuduve::Failed);
}

// ---- remote destruct and burn ---------------------------------------------------------------

std::vector<collectible::CollectibleBalancePtr> CommunityTokensService::getOwnerBalances(
    const std::vector<collectible::CollectibleOwnerPtr>& owners, const std::string& address) {
  // The comparison is exact, letter case included, so the address must be spelled as in the owners
  // list. The first match decides; an unknown wallet gives an empty list, which
  // collectTokensToBurn treats as zero tokens.
  for (const auto& owner : owners) {
    if (owner && owner->address == address) return owner->balances;
  }
  return {};
}

std::vector<codecs::UInt256> CommunityTokensService::collectTokensToBurn(
    const std::vector<WalletAndAmount>& walletAndAmounts,
    const std::vector<collectible::CollectibleOwnerPtr>& owners) {
  std::vector<codecs::UInt256> ids;
  if (walletAndAmounts.empty() || owners.empty()) return ids;
  // A wallet named twice gives its next tokens, never the same one again.
  std::map<std::string, std::size_t> taken;
  // Say a wallet holds three tokens. Lines of 2 and 1 take indexes 0 and 1, then 2. Lines of 2 and
  // 2 leave one token for the second line, which is too few, so the result is empty.
  for (const auto& line : walletAndAmounts) {
    const auto balances = getOwnerBalances(owners, line.walletAddress);
    std::size_t& used = taken[line.walletAddress];
    // `used` cannot pass the size, because the loop below takes no more than was available and the
    // same wallet gives the same list each time. The unsigned subtraction therefore does not wrap,
    // and the cast allows the comparison with the signed amount.
    const auto available = static_cast<std::int64_t>(balances.size() - used);
    if (available < line.amount) {
      kLog.error("amount to burn is higher than the number of tokens",
                 {{"amount", line.amount}, {"balance", available}, {"owner", line.walletAddress}});
      // All or nothing: one wallet that falls short also discards the ids gathered from earlier
      // lines, so no partial destruct is sent.
      return {};
    }
    for (std::int64_t i = 0; i < line.amount; ++i) {
      const auto& balance = balances[used++];
      if (balance) ids.push_back(balance->tokenId);
    }
  }
  return ids;
}

std::vector<codecs::UInt256> CommunityTokensService::getTokensToBurn(
    const std::vector<WalletAndAmount>& walletAndAmounts, const CommunityTokenDto& contract) {
  // An empty address is how a failed contract lookup shows itself; burnCollectibles and
  // onBurnMined make the same test.
  if (contract.address.empty()) {
    kLog.error("Can't find contract");
    return {};
  }
  // The result is empty when no wallets were named, when the owners list is empty or when a wallet
  // holds too few tokens. Callers see only the empty list and must not go on with it.
  const auto ids = collectTokensToBurn(
      walletAndAmounts,
      getCommunityTokenOwners(contract.communityId, contract.chainId, contract.address));
  if (ids.empty()) kLog.error("Can't find token ids to burn");
  return ids;
}

void CommunityTokensService::selfDestructCollectibles(
    const std::string& /*communityId*/, const std::string& password,
    const std::vector<WalletAndAmount>& walletAndAmounts, const std::string& contractUniqueKey) {
  // Looked up ahead of the try because the catch needs the contract to say which token the failed
  // event is about.
  const CommunityTokenDto contract = findContractByUniqueId(contractUniqueKey);
  try {
    // The ids are picked again from the owners list at sending time, not carried over from the fee
    // estimate, while the gas still comes from that estimate.
    const auto ids = getTokensToBurn(walletAndAmounts, contract);
    // The throws in this block are a short way to the catch below, which logs the reason and emits
    // the one Failed event the screen waits for.
    if (ids.empty()) throw std::runtime_error("no token ids to destroy");
    const std::string sender = contractOwner(contract.chainId, contract.address);
    const auto txData = buildTransactionDataDto(sender, contract.chainId, contract.address);
    if (isEmptyRecord(txData)) throw std::runtime_error("no transaction could be built");
    kLog.debug(
        "Remote destruct collectibles ",
        {{"chainId", contract.chainId}, {"address", contract.address}, {"tokens", idList(ids)}});
    const auto reply = backend::community_tokens::remoteBurn(contract.chainId, contract.address,
                                                             eth::toJson(txData), password, ids);
    const std::string transactionHash = resultText(reply);
    kLog.debug("Remote destruct transaction hash ", {{"transactionHash", transactionHash}});
    // Announced before the watch begins, so InProgress reaches the screens ahead of the outcome
    // that onRemoteDestructMined emits.
    emitDestructOrBurn(kEventCommunityTokenRemoteDestructDuduve, contract, transactionHash,
                       ContractTransactionDuduve::InProgress);
    transactionService_.watchTransaction(
        transactionHash, sender, contract.address,
        kindName(transaction::PendingTransactionType::CollectibleRemoteSelfDestruct),
        toJsonNode(contract).dump(), contract.chainId, true);
  } catch (const std::exception& e) {
    kLog.error("Remote self destruct error", {{"msg", e.what()}});
    emitDestructOrBurn(kEventCommunityTokenRemoteDestructDuduve, contract, "",
                       ContractTransactionDuduve::Failed);
  }
}

void CommunityTokensService::burnCollectibles(const std::string& /*communityId*/,
                                              const std::string& password,
                                              const std::string& contractUniqueKey,
                                              std::int64_t amount) {
  CommunityTokenDto contract = findContractByUniqueId(contractUniqueKey);
  try {
    if (contract.address.empty()) throw std::runtime_error("Can't find contract");
    // A negative amount would raise the supply in the subtraction further down: 100 minus -5 is
    // 105. Zero is refused as well, as it would cost gas and burn nothing.
    if (amount <= 0) throw std::invalid_argument("the amount to burn must be positive");
    const std::string sender = contractOwner(contract.chainId, contract.address);
    const auto txData = buildTransactionDataDto(sender, contract.chainId, contract.address);
    if (isEmptyRecord(txData)) throw std::runtime_error("no transaction could be built");
    kLog.debug("Burn collectibles ",
               {{"chainId", contract.chainId}, {"address", contract.address}, {"amount", amount}});
    const auto reply = backend::community_tokens::burn(contract.chainId, contract.address,
                                                       eth::toJson(txData), password, amount);
    const std::string transactionHash = resultText(reply);
    kLog.debug("Burn transaction hash ", {{"transactionHash", transactionHash}});
    emitDestructOrBurn(kEventCommunityTokenBurnDuduve, contract, transactionHash,
                       ContractTransactionDuduve::InProgress);
    // The watched data carries the supply as it will be after the burn: 100 with an amount of 30
    // travels as 70, and onBurnMined writes that number without knowing the amount. The InProgress
    // event above uses `contract`, still at 100, since nothing is burnt yet.
    CommunityTokenDto lowered = contract;
    lowered.supply -= amount;
    transactionService_.watchTransaction(
        transactionHash, sender, contract.address,
        kindName(transaction::PendingTransactionType::CollectibleBurn), toJsonNode(lowered).dump(),
        contract.chainId, true);
  } catch (const std::exception& e) {
    kLog.error("Burn error", {{"msg", e.what()}});
    emitDestructOrBurn(kEventCommunityTokenBurnDuduve, contract, "",
                       ContractTransactionDuduve::Failed);
  }
}

// ---- outcomes ------------------------------------------------------------------------------

void CommunityTokensService::onDeploymentMined(const transaction::TransactionMinedArgs& mined) {
  // The inner try keeps bookkeeping apart from the outcome: when the backend answers a state
  // change with an RpcException, it is logged and the deployment's result is still emitted. The
  // outer one covers data that does not parse, where there is no token to report on.
  try {
    const CommunityTokenDto token = toCommunityTokenDto(Json::parse(mined.data));
    const auto state = mined.success ? codecs::DeployState::Deployed : codecs::DeployState::Failed;
    if (!mined.success) {
      kLog.error("Collectible contract not deployed",
                 {{"chainId", token.chainId}, {"address", token.address}});
    }
    // Finds a token whose first store failed in deployCollectibles. The backend has no record of
    // it to update, so it must be added with its final state; the other tokens only get their
    // state changed.
    const auto unstored = unstoredDeployments_.find(ContractTuple{token.chainId, token.address});
    try {
      if (unstored != unstoredDeployments_.end()) {
        CommunityTokenDto record = unstored->second;
        record.deployState = state;
        (void)backend::community_tokens::addCommunityToken(toJsonNode(record));
        // Erased after the add has returned, so a throw from the add leaves the record in the map
        // instead of losing the only copy.
        unstoredDeployments_.erase(unstored);
      } else {
        (void)backend::community_tokens::updateCommunityTokenState(token.chainId, token.address,
                                                                   state);
      }
    } catch (const backend::RpcException& e) {
      kLog.error("Error updating collectibles contract state", {{"message", e.what()}});
    }
    auto args = std::make_shared<CommunityTokenDeployedDuduveArgs>();
    args->communityId = token.communityId;
    args->contractAddress = token.address;
    args->chainId = token.chainId;
    args->transactionHash = mined.transactionHash;
    args->deployState = state;
    events_.emit(kEventCommunityTokenDeployDuduve, args);
  } catch (const std::exception& e) {
    kLog.error("Error processing Collectible deployment pending transaction event",
               {{"msg", e.what()}, {"receivedData", transaction::toText(mined)}});
  }
}

void CommunityTokensService::onAirdropMined(const transaction::TransactionMinedArgs& mined) {
  // The token comes from the JSON that airdropCollectibles gave to the watch, so an outcome can be
  // reported without any list of airdrops under way.
  try {
    const CommunityTokenDto token = toCommunityTokenDto(Json::parse(mined.data));
    emitAirdropLine(
        token, mined.transactionHash,
        mined.success ? ContractTransactionDuduve::Completed : ContractTransactionDuduve::Failed);
    // Minting changes who holds the token, so the owners are fetched anew; a failed transaction
    // left them as they were.
    if (mined.success) queueOwnersFetch(token);
  } catch (const std::exception& e) {
    kLog.error("Error processing Collectible airdrop pending transaction event",
               {{"msg", e.what()}, {"receivedData", transaction::toText(mined)}});
  }
}

void CommunityTokensService::onRemoteDestructMined(const transaction::TransactionMinedArgs& mined) {
  // Completes what selfDestructCollectibles began. The event is the one that carried InProgress,
  // and the same transaction hash lets a receiver connect the two.
  try {
    const CommunityTokenDto token = toCommunityTokenDto(Json::parse(mined.data));
    emitDestructOrBurn(
        kEventCommunityTokenRemoteDestructDuduve, token, mined.transactionHash,
        mined.success ? ContractTransactionDuduve::Completed : ContractTransactionDuduve::Failed);
    // The owners list feeds collectTokensToBurn, so after a destruct it has to be renewed or the
    // destroyed ids could be picked again.
    if (mined.success) queueOwnersFetch(token);
  } catch (const std::exception& e) {
    kLog.error("Error processing Collectible self destruct pending transaction event",
               {{"msg", e.what()}, {"receivedData", transaction::toText(mined)}});
  }
}

void CommunityTokensService::onBurnMined(const transaction::TransactionMinedArgs& mined) {
  try {
    // The supply in this data is already the lowered one from burnCollectibles. It is right only
    // if the burn succeeded, which is why the two branches treat it differently.
    CommunityTokenDto token = toCommunityTokenDto(Json::parse(mined.data));
    if (mined.success) {
      // Has its own try because the burn is final on chain: a failed supply update is logged and
      // the event below still says Completed.
      try {
        (void)backend::community_tokens::updateCommunityTokenSupply(token.chainId, token.address,
                                                                    token.supply);
      } catch (const std::exception& e) {
        kLog.error("Error updating collectibles supply", {{"message", e.what()}});
      }
    } else {
      // Nothing was burnt: the screens get the supply the backend keeps.
      const auto stored =
          findContractByUniqueId(common::contractUniqueKey(token.chainId, token.address));
      // With a supply of 100 and a failed burn of 30, the data says 70 while the backend still
      // keeps 100, so 100 is put back before the event. The address test keeps a lookup that found
      // nothing from overwriting the supply with that of a blank record.
      if (!stored.address.empty()) token.supply = stored.supply;
    }
    // Emitted after the supply has been settled above, because receivers get the token by way of
    // this event and would otherwise show the lowered number after a failed burn.
    emitDestructOrBurn(
        kEventCommunityTokenBurnDuduve, token, mined.transactionHash,
        mined.success ? ContractTransactionDuduve::Completed : ContractTransactionDuduve::Failed);
  } catch (const std::exception& e) {
    kLog.error("Error processing Collectible burn pending transaction event",
               {{"msg", e.what()}, {"receivedData", transaction::toText(mined)}});
  }
}

}  // namespace velkor::community_tokens
