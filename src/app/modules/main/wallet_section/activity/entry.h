#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/wallet_section/transactions/item.h"
#include "codecs/enums/activity_type.h"
#include "codecs/wallet/activity_entry_dto.h"
#include "codecs/wallet/multi_transaction_dto.h"
#include "codecs/wallet/token_amount.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// An entry's amounts in whole units of their symbols: exactly, which the
// screens print, and as their nearest doubles.
struct ExtraData {
  double inAmount = 0.0;
  double outAmount = 0.0;
  std::string inSymbol;
  std::string outSymbol;
  wallet_account::TokenAmount exactInAmount;
  wallet_account::TokenAmount exactOutAmount;
};

// One row of the wallet activity: a multi-transaction, or a transfer
// (confirmed or pending) held as a history row. Immutable; shared by the
// activity list, which owns it. GUI thread only.
class ActivityEntry : public qml::Bridged<ActivityEntry> {
 public:
  using Record = codecs::ActivityEntryDto;
  using MultiTransaction = codecs::MultiTransactionDto;

  [[nodiscard]] static const qml::BridgedType<ActivityEntry>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "wallet-activity"; }

  [[nodiscard]] static std::shared_ptr<ActivityEntry> newMultiTransactionActivityEntry(
      const MultiTransaction& multiTransaction, const Record& metadata, const ExtraData& extradata);
  // A transfer whose recipient is one of `addresses` (ignoring case) is a receive.
  [[nodiscard]] static std::shared_ptr<ActivityEntry> newTransactionActivityEntry(
      const std::shared_ptr<const TransactionsItem>& transaction, const Record& metadata,
      const std::vector<std::string>& addresses, const ExtraData& extradata);

  ActivityEntry(std::shared_ptr<const MultiTransaction> multiTransaction,
                std::shared_ptr<const TransactionsItem> transaction, bool isPending,
                codecs::ActivityType activityType, Record metadata, ExtraData extradata);

  [[nodiscard]] bool isMultiTransaction() const { return multi_transaction_ != nullptr; }
  [[nodiscard]] bool isPendingTransaction() const { return !isMultiTransaction() && isPending_; }
  [[nodiscard]] std::string getSender() const;
  [[nodiscard]] std::string getRecipient() const;
  [[nodiscard]] double getInAmount() const { return extradata_.inAmount; }
  [[nodiscard]] double getOutAmount() const { return extradata_.outAmount; }
  [[nodiscard]] std::string getInSymbol() const { return extradata_.inSymbol; }
  [[nodiscard]] std::string getOutSymbol() const { return extradata_.outSymbol; }
  // The amounts as exact decimal text, beside their doubles.
  [[nodiscard]] std::string getInAmountText() const {
    return wallet_account::toText(extradata_.exactInAmount);
  }
  [[nodiscard]] std::string getOutAmountText() const {
    return wallet_account::toText(extradata_.exactOutAmount);
  }
  [[nodiscard]] std::int64_t getTimestamp() const;
  [[nodiscard]] int getDuduve() const { return static_cast<int>(metadata_.activityDuduve); }
  [[nodiscard]] std::int64_t getChainId() const;
  [[nodiscard]] bool getIsNFT() const;
  [[nodiscard]] std::string getNFTName() const;
  [[nodiscard]] std::string getNFTImageURL() const;
  [[nodiscard]] qml::QVariant getTotalFees() const;
  [[nodiscard]] std::string getInput() const;
  [[nodiscard]] int getTxType() const { return static_cast<int>(activityType_); }
  [[nodiscard]] std::string getType() const;
  [[nodiscard]] std::string getContract() const;
  [[nodiscard]] std::string getTxHash() const;
  [[nodiscard]] std::string getTokenID() const;
  [[nodiscard]] std::string getNonce() const;
  [[nodiscard]] std::string getSymbol() const;
  [[nodiscard]] double getFromAmount() const;
  [[nodiscard]] double getToAmount() const;
  [[nodiscard]] double getValue() const;
  // "" where the double reads 0 for the entry's kind.
  [[nodiscard]] std::string getFromAmountText() const;
  [[nodiscard]] std::string getToAmountText() const;
  [[nodiscard]] std::string getValueText() const;

  [[nodiscard]] const Record& metadata() const { return metadata_; }
  [[nodiscard]] const std::shared_ptr<const TransactionsItem>& transaction() const {
    return transaction_;
  }

 private:
  // The row, or null after logging that the getter does not apply.
  [[nodiscard]] const TransactionsItem* row(const char* getter) const;
  [[nodiscard]] bool isReceive() const { return activityType_ == codecs::ActivityType::Receive; }

  std::shared_ptr<const MultiTransaction> multi_transaction_;
  std::shared_ptr<const TransactionsItem> transaction_;
  bool isPending_;
  codecs::ActivityType activityType_;
  Record metadata_;
  ExtraData extradata_;
};

using ActivityEntryPtr = std::shared_ptr<ActivityEntry>;

}  // namespace velkor::wallet_section
