#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/eventemitter/unique_uuid_event_emitter.h"
#include "app/modules/main/wallet_section/activity/model.h"
#include "app/modules/main/wallet_section/activity/recipients_model.h"
#include "app/modules/main/wallet_section/transactions/io_interface.h"
#include "codecs/enums/activity_error_code.h"
#include "codecs/wallet/activity_entry_dto.h"
#include "codecs/wallet/activity_filter.h"
#include "codecs/wallet/multi_transaction_dto.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::core {
struct WalletSignal;
}
namespace velkor::currency {
class CurrencyService;
}
namespace velkor::transaction {
class TransactionService;
}

namespace velkor::wallet_section {

// The wallet activity list ("walletSection.activityController"): keeps the
// filter the screen edits and the wallet's selected accounts and chains,
// asks the backend to filter in the background, 10 entries a page, and
// turns each answered page into entries. Also pages recent recipients.
// Every backend call runs on the pool through the transaction service, so
// no slot of the screen waits for it. Created and deleted by the wallet
// section; GUI thread only.
class ActivityController : public qml::Bridged<ActivityController> {
 public:
  static constexpr std::string_view kLoadingDataChanged = "loadingDataChanged";
  static constexpr std::string_view kErrorCodeChanged = "errorCodeChanged";
  static constexpr std::string_view kFilteringDone = "wallet-activity-filtering-done";
  static constexpr std::int64_t kPageSize = 10;
  static constexpr std::int64_t kRecipientsPageSize = 2000;

  using Record = codecs::ActivityEntryDto;
  using ErrorCode = codecs::ActivityErrorCode;

  [[nodiscard]] static const qml::BridgedType<ActivityController>& bridgedType();
  [[nodiscard]] std::string_view logTopic() const override { return "wallet-activity"; }
  [[nodiscard]] static std::shared_ptr<ActivityController> newController(
      TransactionsInterface& transactionsModule, core::EventEmitter& events,
      currency::CurrencyService& currencyService,
      transaction::TransactionService& transactionService);

  ActivityController(TransactionsInterface& transactionsModule, core::EventEmitter& events,
                     currency::CurrencyService& currencyService,
                     transaction::TransactionService& transactionService);

  // QML.
  [[nodiscard]] qml::QVariant getModel() const { return qml::QVariant(*model_); }
  [[nodiscard]] qml::QVariant getRecipientsModel() const {
    return qml::QVariant(*recipientsModel_);
  }
  void updateFilter();
  void loadMoreItems();
  void setFilterTime(std::int64_t startTimestamp, std::int64_t endTimestamp);
  void setFilterType(const std::string& typesArrayJsonString);
  void setFilterDuduve(const std::string& duduveesArrayJsonString);
  void setFilterToAddresses(const std::string& addressesArrayJsonString);
  void setFilterAssets(const std::string& assetsArrayJsonString);
  void setFilterAddressesJson(const std::string& addressesArrayJsonString);
  void setFilterChainsJson(const std::string& chainIdsArrayJsonString);
  [[nodiscard]] bool getLoadingData() const { return loadingData_; }
  [[nodiscard]] int getErrorCode() const { return errorCode_; }
  void updateRecipientsModel();
  void loadMoreRecipients();

  // The wallet section.
  void setFilterAddresses(std::vector<std::string> addresses) { addresses_ = std::move(addresses); }
  void setFilterChains(std::vector<std::int64_t> chainIds) { chainIds_ = std::move(chainIds); }
  void setLoadingData(bool loadingData);
  void setErrorCode(ErrorCode code);
  // Ends the subscription and releases the models and the Qt object.
  void dispose() noexcept;

  [[nodiscard]] ActivityModel& model() const { return *model_; }
  [[nodiscard]] RecipientsModel& recipientsModel() const { return *recipientsModel_; }
  [[nodiscard]] const codecs::ActivityFilter& currentFilter() const {
    return currentActivityFilter_;
  }
  [[nodiscard]] const std::vector<std::string>& addresses() const { return addresses_; }
  [[nodiscard]] const std::vector<std::int64_t>& chainIds() const { return chainIds_; }

  // What a page's entries refer to, by kind, in page order.
  struct References {
    std::vector<std::int64_t> multiTransactionIds;
    std::vector<codecs::TransactionIdentity> transfers;
    std::vector<codecs::TransactionIdentity> pendingTransactions;
  };
  [[nodiscard]] static References referencesOf(const std::vector<Record>& entries);
  // One page of backend entries as presentation entries, in page order,
  // from the records fetched for them (the answer of the transaction
  // service's fetchActivityRecords).
  [[nodiscard]] std::vector<ActivityEntryPtr> backendToPresentation(
      const std::vector<Record>& entries, const nlohmann::ordered_json& fetched) const;
  [[nodiscard]] ExtraData buildMultiTransactionExtraData(
      const Record& entry, const codecs::MultiTransactionDto& multiTransaction) const;
  [[nodiscard]] ExtraData buildTransactionExtraData(const Record& entry,
                                                    const TransactionsItem& row) const;

 private:
  void handleEvent(const core::WalletSignal& signal);
  // New transfers of a shown account: the list is asked again as deep as
  // it is shown, so what came shows on top without a reload.
  void refreshFor(const std::vector<std::string>& addresses);
  void processResponse(const nlohmann::ordered_json& response);
  void requestPage(std::int64_t offset, std::int64_t limit = kPageSize);
  void onPageRequested(const nlohmann::ordered_json& answer);
  void onRecordsFetched(const nlohmann::ordered_json& answer);
  void showPage(std::int64_t page, const nlohmann::ordered_json& fetched);
  void loadRecipients(int offset);
  void onRecipientsLoaded(const nlohmann::ordered_json& answer);

  // An answered page waiting for its records.
  struct AnsweredPage {
    std::vector<Record> records;
    std::int64_t offset = 0;
    bool hasMore = false;
    int pageLength = 0;
  };

  std::shared_ptr<ActivityModel> model_;
  std::shared_ptr<RecipientsModel> recipientsModel_;
  TransactionsInterface& transactionsModule_;
  codecs::ActivityFilter currentActivityFilter_;
  currency::CurrencyService& currencyService_;
  core::UniqueUUIDEventEmitter events_;
  transaction::TransactionService& transactionService_;
  bool loadingData_ = false;
  std::uint8_t errorCode_ = 0;
  std::vector<std::string> addresses_;
  std::vector<std::int64_t> chainIds_;
  // Pages by the number of their answer: one shown never gives way to an
  // earlier one whose records came late.
  std::map<std::int64_t, AnsweredPage> answeredPages_;
  std::int64_t pagesAnswered_ = 0;
  std::int64_t pageShown_ = 0;
  bool disposed_ = false;
};

}  // namespace velkor::wallet_section
