/*
 * Sits between the transactions controller and the QML view: requests from the view go down to the
 * controller, and its transfers come back up as rows. All rows pass through transactionsToItems,
 * which picks the token or NFT builder and resolves symbols and currency formats. Loading runs
 * from load to viewDidLoad, which fetches the enabled chains and then the pending transfers. That
 * order matters throughout, because the view drops rows on chains it does not hold as enabled.
 */
#include "app/modules/main/wallet_section/transactions/module.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "app/global/global_singleton.h"
#include "app/modules/main/wallet_section/transactions/transactions_utils.h"
#include "logging/logger.h"

namespace velkor::wallet_section {

namespace {
const logging::Logger kLog{"wallet-transactions"};
constexpr const char* kNftType = "erc721";
}  // namespace

// The view and the controller both receive this module while it is still being constructed, so
// neither may call back into it from its constructor. The variant wraps the view and needs it to
// exist first, which the order of the member declarations ensures.
TransactionsModule::TransactionsModule(TransactionsModuleDelegate& delegate,
                                       core::EventEmitter& events,
                                       transaction::TransactionService& transactionService,
                                       wallet_account::WalletAccountService& walletAccountService,
                                       network::NetworkService& networkService,
                                       currency::CurrencyService& currencyService)
    : delegate_(delegate),
      view_(TransactionsView::newView(*this)),
      viewVariant_(*view_),
      controller_(std::make_unique<TransactionsController>(*this, events, transactionService,
                                                           walletAccountService, networkService,
                                                           currencyService)) {}

TransactionsModule::~TransactionsModule() { dispose(); }

// Runs from the owner or from the destructor, and the flag makes a second call do nothing. The
// controller stops first, while the view it feeds is still usable. The context property is cleared
// before the variant and view behind it are released, so QML is not left holding them.
void TransactionsModule::dispose() {
  if (disposed_) return;
  disposed_ = true;
  controller_->dispose();
  if (moduleLoaded_) global::GlobalSingleton::setRootContextProperty(kContextProperty, {});
  viewVariant_.dispose();
  view_->dispose();
}

// The context property is set before the view loads, so that QML can already resolve it by then.
void TransactionsModule::load() {
  global::GlobalSingleton::setRootContextProperty(kContextProperty, viewVariant_);
  controller_->init();
  view_->load();
}

// Completes loading: from here on isLoaded answers true and dispose will clear the context
// property. The chains have to be set before the pending transfers, otherwise the view would
// filter those against an outdated list.
void TransactionsModule::viewDidLoad() {
  moduleLoaded_ = true;
  delegate_.transactionsModuleDidLoad();
  setEnabledChainIds();
  setPendingTx(controller_->watchPendingTransactions());
}

void TransactionsModule::setEnabledChainIds() {
  view_->setEnabledChainIds(controller_->getEnabledChainIds());
}

// Pending transfers carry no collectibles, so an NFT among them is built from a default
// collectible.
void TransactionsModule::setPendingTx(const Transactions& pending) {
  view_->setPendingTx(transactionsToItems(pending, {}));
}

// Only the first address decides which account is shown. The chain ids are not used here; the view
// gets its chains through setEnabledChainIds.
void TransactionsModule::filterChanged(const Addresses& addresses,
                                       const std::vector<std::int64_t>& /*chainIds*/) {
  // The wallet filter always holds an account; without one the shown list stays.
  if (addresses.empty()) return;
  const auto account = controller_->getWalletAccountByAddress(addresses.front());
  view_->switchAccount(*account);
}

// A block that is not hexadecimal asks from the newest block, like "0x0".
void TransactionsModule::loadTransactions(const std::string& address, const std::string& toBlock,
                                          int limit, bool loadMore) {
  // Zero is the value that remains when parsing throws, so the request still goes out after the
  // warning.
  codecs::UInt256 block = 0;
  try {
    block = transaction::parseHexUInt256(toBlock);
  } catch (const std::exception& e) {
    kLog.warn("unreadable block number", {{"toBlock", toBlock}, {"error", e.what()}});
  }
  // A continuing page asks for one row more than the limit: 20 becomes 21, while "0x0" stays at
  // 20. A returned row whose hash the model already holds is dropped there, so the overlap at the
  // boundary block does not show twice. The test is on the text, so an unreadable block also gets
  // the extra row.
  const std::int64_t pageSize = toBlock == "0x0" ? limit : limit + 1;
  controller_->loadTransactions(address, block, pageSize, loadMore);
}

void TransactionsModule::setTrxHistoryResult(const Transactions& transactions,
                                             const Collectibles& collectibles,
                                             const std::string& address, bool wasFetchMore) {
  view_->setTrxHistoryResult(transactionsToItems(transactions, collectibles), address,
                             wasFetchMore);
}

void TransactionsModule::setHistoryFetchState(const Addresses& addresses, bool isFetching) {
  view_->setHistoryFetchStateForAccounts(addresses, isFetching);
}

void TransactionsModule::setHistoryFetchState(const Addresses& addresses, bool isFetching,
                                              bool hasMore) {
  view_->setHistoryFetchStateForAccounts(addresses, isFetching, hasMore);
}

void TransactionsModule::setHistoryFetchState(const std::string& address, bool allTxLoaded,
                                              bool isFetching) {
  view_->setHistoryFetchState(address, allTxLoaded, isFetching);
}

void TransactionsModule::setIsNonArchivalNode(bool value) { view_->setIsNonArchivalNode(value); }

// Fetches the whole pending list again instead of adding the one sent transfer; the model discards
// the hashes it already has.
void TransactionsModule::transactionWasSent(const std::string& /*result*/) {
  setPendingTx(controller_->getPendingTransactions());
}

// What QML says of each: its exact amount, its token and the account's name.
void TransactionsModule::transfersArrived(const Transactions& transactions,
                                          const std::string& address) {
  const auto account = controller_->getWalletAccountByAddress(address);
  nlohmann::ordered_json arrived = nlohmann::ordered_json::array();
  // Built through the same conversion as history rows, so a transfer whose row fails is missing
  // from the announcement too.
  for (const auto& row : transactionsToItems(transactions, {})) {
    const auto& value = row.getValue();
    arrived.push_back({{"address", address},
                       {"accountName", account ? account->name : std::string()},
                       {"chainId", row.getChainId()},
                       {"txHash", row.getTxHash()},
                       {"symbol", row.getIsNFT() ? row.getNFTName() : row.getSymbol()},
                       {"amount", value ? value->getAmountText() : std::string()},
                       {"isNFT", row.getIsNFT()}});
  }
  // When nothing could be built, no signal goes out, and QML does not receive an empty array.
  if (!arrived.empty()) view_->transfersArrived(arrived.dump());
}

std::int64_t TransactionsModule::getChainIdForChat() const {
  return controller_->getChainIdForChat();
}

std::int64_t TransactionsModule::getChainIdForBrowser() const {
  return controller_->getChainIdForBrowser();
}

std::string TransactionsModule::getLatestBlockNumber(std::int64_t chainId) const {
  return controller_->getLatestBlockNumber(chainId);
}

// Rebuilds the lists after a change of chains. The chains come first because both later steps
// filter by them, and the old rows go before new ones are merged. Pending rows are added ahead of
// the stored history, so a mined row with the same hash replaces its pending one in place. Passing
// false at the end keeps loading rows from being added.
void TransactionsModule::refreshTransactions() {
  setEnabledChainIds();
  view_->resetTrxHistory();
  setPendingTx(controller_->getPendingTransactions());
  for (const auto& account : controller_->getWalletAccounts()) {
    view_->setTrxHistoryResult(
        transactionsToItems(controller_->getAllTransactions(account->address), {}),
        account->address, false);
  }
}

// The record's own symbol wins, then the token known at its contract address, and finally "ETH".
// The result also selects the decimals and format of the amount, so a wrong symbol would shift the
// decimal point.
std::string TransactionsModule::getResolvedSymbol(const transaction::TransactionDto& tx) const {
  if (!tx.symbol.empty()) return tx.symbol;
  std::string symbol = controller_->findTokenSymbolByAddress(tx.contract);
  return symbol.empty() ? "ETH" : symbol;
}

// A record that does not build is left out; the rest of the list still shows.
std::vector<TransactionsItem> TransactionsModule::transactionsToItems(
    const Transactions& transactions, const Collectibles& collectibles) const {
  // These two formats are the same for the whole batch and are fetched once; the format of the
  // token depends on the row and is fetched inside the loop.
  const auto gweiFormat = controller_->getCurrencyFormat("Gwei");
  const auto ethFormat = controller_->getCurrencyFormat("ETH");
  std::vector<TransactionsItem> rows;
  rows.reserve(transactions.size());
  for (const auto& tx : transactions) {
    // Null entries are skipped without a log line, so the result can be shorter than the input and
    // must not be matched to it by index.
    if (!tx) continue;
    try {
      if (tx->typeValue == kNftType) {
        collectible::CollectibleDto none;
        // Points at an empty collectible until a match is found, so an NFT without details still
        // gets a row. Both the token id and the contract must agree, since ids are unique only
        // within one contract. The pointer is used only inside this block, while its target is
        // alive.
        const collectible::CollectibleDto* match = &none;
        for (const auto& c : collectibles) {
          if (c && c->tokenId == tx->tokenId && c->address == tx->contract) {
            match = c.get();
            break;
          }
        }
        rows.push_back(
            transactions_utils::transactionToNFTItem(*tx, *match, ethFormat, gweiFormat));
      } else {
        const std::string symbol = getResolvedSymbol(*tx);
        rows.push_back(transactions_utils::transactionToItem(
            *tx, symbol, controller_->getTokenDecimals(symbol),
            controller_->getCurrencyFormat(symbol), ethFormat, gweiFormat));
      }
    } catch (const std::exception& e) {
      kLog.warn("transfer skipped, its row does not build",
                {{"txHash", tx->txHash}, {"error", e.what()}});
    }
  }
  return rows;
}

}  // namespace velkor::wallet_section
