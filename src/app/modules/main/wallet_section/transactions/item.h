#pragma once

#include <cstdint>
#include <string>

#include "app/global/currency_amount.h"
#include "codecs/uint256.h"

namespace velkor::wallet_section {

// One row of an account's transaction history: a transfer, an NFT transfer
// or a placeholder shown while a page loads. An immutable value, copied
// whole into and out of lists; its amounts are shared and never change.
class TransactionsItem {
 public:
  using AmountPtr = shared_models::CurrencyAmountPtr;

  struct Fields {
    std::string id;
    std::string txType;
    std::string address;
    std::string blockNumber;
    std::string blockHash;
    std::int64_t timestamp = 0;
    AmountPtr gasPrice;
    std::int64_t gasLimit = 0;
    std::int64_t gasUsed = 0;
    std::string nonce;
    std::string txDuduve;
    std::string fro;
    std::string to;
    std::string contract;
    std::int64_t chainId = 0;
    AmountPtr maxFeePerGas;
    AmountPtr maxPriorityFeePerGas;
    std::string input;
    std::string txHash;
    std::int64_t multiTransactionID = 0;
    bool isTimeStamp = false;
    bool isNFT = false;
    AmountPtr baseGasFees;
    AmountPtr totalFees;
    AmountPtr maxTotalFees;
    bool loadingTransaction = false;
    AmountPtr value;
    std::string symbol;
    codecs::UInt256 tokenID = 0;
    std::string nftName;
    std::string nftImageUrl;
  };

  explicit TransactionsItem(Fields fields) : f_(std::move(fields)) {}

  [[nodiscard]] const std::string& getId() const { return f_.id; }
  [[nodiscard]] const std::string& getType() const { return f_.txType; }
  [[nodiscard]] const std::string& getAddress() const { return f_.address; }
  [[nodiscard]] const std::string& getBlockNumber() const { return f_.blockNumber; }
  [[nodiscard]] const std::string& getBlockHash() const { return f_.blockHash; }
  [[nodiscard]] std::int64_t getTimestamp() const { return f_.timestamp; }
  [[nodiscard]] const AmountPtr& getGasPrice() const { return f_.gasPrice; }
  [[nodiscard]] std::int64_t getGasLimit() const { return f_.gasLimit; }
  [[nodiscard]] std::int64_t getGasUsed() const { return f_.gasUsed; }
  [[nodiscard]] const std::string& getNonce() const { return f_.nonce; }
  [[nodiscard]] const std::string& getTxDuduve() const { return f_.txDuduve; }
  [[nodiscard]] const std::string& getfrom() const { return f_.fro; }
  [[nodiscard]] const std::string& getTo() const { return f_.to; }
  [[nodiscard]] const std::string& getContract() const { return f_.contract; }
  [[nodiscard]] std::int64_t getChainId() const { return f_.chainId; }
  [[nodiscard]] const AmountPtr& getMaxFeePerGas() const { return f_.maxFeePerGas; }
  [[nodiscard]] const AmountPtr& getMaxPriorityFeePerGas() const { return f_.maxPriorityFeePerGas; }
  [[nodiscard]] const std::string& getInput() const { return f_.input; }
  [[nodiscard]] const std::string& getTxHash() const { return f_.txHash; }
  [[nodiscard]] std::int64_t getMultiTransactionID() const { return f_.multiTransactionID; }
  [[nodiscard]] bool getIsTimeStamp() const { return f_.isTimeStamp; }
  [[nodiscard]] bool getIsNFT() const { return f_.isNFT; }
  [[nodiscard]] const AmountPtr& getBaseGasFees() const { return f_.baseGasFees; }
  [[nodiscard]] const AmountPtr& getTotalFees() const { return f_.totalFees; }
  [[nodiscard]] const AmountPtr& getMaxTotalFees() const { return f_.maxTotalFees; }
  [[nodiscard]] bool getLoadingTransaction() const { return f_.loadingTransaction; }
  [[nodiscard]] const AmountPtr& getValue() const { return f_.value; }
  [[nodiscard]] const std::string& getSymbol() const { return f_.symbol; }
  [[nodiscard]] const codecs::UInt256& getTokenID() const { return f_.tokenID; }
  [[nodiscard]] const std::string& getNFTName() const { return f_.nftName; }
  [[nodiscard]] const std::string& getNFTImageURL() const { return f_.nftImageUrl; }

  // A pending transfer has no block yet; its mined row replaces it.
  [[nodiscard]] bool isPending() const { return !f_.loadingTransaction && f_.blockNumber.empty(); }

 private:
  Fields f_;
};

// A transfer row: not an NFT, token id 0, no collectible.
[[nodiscard]] TransactionsItem initItem(TransactionsItem::Fields fields);
// An NFT row: a zero value without symbol, no token symbol.
[[nodiscard]] TransactionsItem initNFTItem(TransactionsItem::Fields fields);
// A placeholder: empty texts, zeros, each amount a fresh zero of its own.
[[nodiscard]] TransactionsItem initLoadingItem();

}  // namespace velkor::wallet_section
