/*
 * Keeps one transactions model per account address and exposes the selected one to QML. Results
 * are filtered by the enabled chains and merged into the model of their account, whether or not it
 * is the one shown. A separate map records which accounts are being fetched, and together with the
 * loading rows it drives the progress display. Models are created when an account is selected or
 * rows arrive for it; changes of fetch state alone do not create one.
 */
#include "app/modules/main/wallet_section/transactions/view.h"

#include <algorithm>

namespace velkor::wallet_section {

const qml::BridgedType<TransactionsView>& TransactionsView::bridgedType() {
  using B = qml::BridgedType<TransactionsView>;
  using T = qml::QMetaType;
  using V = TransactionsView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kModelChanged), B::signal(kHistoryWasFetched),
       B::signal(kLoadingTrxHistoryChanged, {{"isLoading", T::Bool}, {"address", T::QString}}),
       B::signal(kIsNonArchivalNodeChanged),
       B::signal(kTransfersArrived, {{"arrived", T::QString}})},
      {B::slot("getModel", &V::getModel),
       B::slot("isFetchingHistory", &V::isFetchingHistory, {"address"}),
       B::slot("isHistoryFetched", &V::isHistoryFetched, {"address"}),
       B::slot("loadTransactionsForAccount", &V::loadTransactionsForAccount,
               {"address", "toBlock", "limit", "loadMore"}),
       B::slot("setModel", &V::setModel, {"address"}),
       B::slot("getIsNonArchivalNode", &V::getIsNonArchivalNode),
       B::slot("getChainIdForChat", &TransactionsInterface::getChainIdForChat),
       B::slot("getChainIdForBrowser", &TransactionsInterface::getChainIdForBrowser),
       B::slot("getLatestBlockNumber", &TransactionsInterface::getLatestBlockNumber, {"chainId"}),
       B::slot("prepareTransactionsForAddress", &V::prepareTransactionsForAddress, {"address"}),
       B::slot("getTransactions", &V::getTransactions)},
      {B::property("model", T::QVariant, "getModel", {}, kModelChanged),
       B::property("isNonArchivalNode", T::QVariant, "getIsNonArchivalNode", {},
                   kIsNonArchivalNodeChanged)}};
  return type;
}

std::shared_ptr<TransactionsView> TransactionsView::newView(TransactionsInterface& delegate) {
  return qml::makeBridged<TransactionsView>(delegate);
}

// The view starts with an empty model that belongs to no address, so the model property has
// something to offer before setModel is called.
TransactionsView::TransactionsView(TransactionsInterface& delegate)
    : delegate_(delegate), model_(TransactionsModel::newModel()), modelVariant_(*model_) {}

// The selected model is also in the map when an address was selected: each
// model is released once.
void TransactionsView::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  modelVariant_.dispose();
  // The initial model is not in the map; if no address was ever selected, the loop misses it and
  // it is released separately below.
  bool selectedInMap = false;
  for (auto& [address, model] : models_) {
    if (model == model_) selectedInMap = true;
    model->dispose();
  }
  if (!selectedInMap) model_->dispose();
  qml::QObject::dispose();
}

TransactionsModel* TransactionsView::modelOf(const std::string& address) const {
  const auto found = models_.find(address);
  return found == models_.end() ? nullptr : found->second.get();
}

// Indexing the map inserts a null pointer for a new address, which is filled at once so that other
// loops over the map can dereference its entries.
TransactionsModel& TransactionsView::modelCreatedWhenMissing(const std::string& address) {
  auto& slot = models_[address];
  if (!slot) slot = TransactionsModel::newModel();
  return *slot;
}

bool TransactionsView::chainEnabled(std::int64_t chainId) const {
  return std::find(enabledChainIds_.begin(), enabledChainIds_.end(), chainId) !=
         enabledChainIds_.end();
}

// An address with no recorded state counts as being fetched, so an account that has not been
// reported on yet appears as loading rather than as empty.
bool TransactionsView::isFetchingHistory(const std::string& address) const {
  const auto found = fetchingHistoryState_.find(address);
  return found == fetchingHistoryState_.end() || found->second;
}

bool TransactionsView::isHistoryFetched(const std::string& /*address*/) const {
  return model_->getCount() > 0;
}

void TransactionsView::loadTransactionsForAccount(const std::string& address,
                                                  const std::string& toBlock, int limit,
                                                  bool loadMore) {
  if (TransactionsModel* model = modelOf(address)) {
    // Repeats the model's own hasMore so that only the fetching flag changes. For an empty model
    // this call already adds the first-fetch placeholders, and the limit is added on top.
    setHistoryFetchState(address, !model->getHasMore(), true);
    model->addPageSizeBuffer(limit);
  }
  // The request goes out last, so the placeholders are in place before an answer can come in and
  // remove them. An account without a model still gets its request, just without placeholders.
  delegate_.loadTransactions(address, toBlock, limit, loadMore);
}

void TransactionsView::setModel(const std::string& address) {
  TransactionsModel& model = modelCreatedWhenMissing(address);
  // Shares ownership with the map entry, so later results for this address show up in the selected
  // model directly. Model and variant are both switched before the signal, because QML reads the
  // property again when it arrives.
  model_ = models_[address];
  modelVariant_ = qml::QVariant(model);
  emitSignal(kModelChanged);
}

// Only looks up the stored address and creates nothing; an account without a model gives an
// invalid variant.
qml::QVariant TransactionsView::getTransactions() const {
  const TransactionsModel* model = modelOf(tempAddress_);
  return model == nullptr ? qml::QVariant() : qml::QVariant(*model);
}

// Empties the models but keeps the objects, so the selected model stays the one QML holds. The
// fetch states and hasMore flags are left as they were.
void TransactionsView::resetTrxHistory() {
  for (auto& [address, model] : models_) model->resetItems();
}

void TransactionsView::setPendingTx(const std::vector<TransactionsItem>& rows) {
  for (const auto& row : rows) {
    if (!chainEnabled(row.getChainId())) continue;
    // Pending rows are filed under their sender, one by one, since a single list can mix accounts.
    modelCreatedWhenMissing(row.getfrom()).addNewTransactions({row});
  }
}

// Takes in a page for one account. Say 10 placeholders are showing and 8 rows arrive, 2 of them on
// a disabled chain: the 10 go, up to 6 rows are merged, and 6 placeholders return if a further
// fetch is still running.
void TransactionsView::setTrxHistoryResult(const std::vector<TransactionsItem>& rows,
                                           const std::string& address, bool wasFetchMore) {
  std::vector<TransactionsItem> kept;
  for (const auto& row : rows) {
    if (chainEnabled(row.getChainId())) kept.push_back(row);
  }
  TransactionsModel& model = modelCreatedWhenMissing(address);
  // Must precede the merge, since the removal cuts everything behind the first placeholder and
  // would take the new rows along.
  model.removePageSizeBuffer();
  model.addNewTransactions(kept);
  const auto fetching = fetchingHistoryState_.find(address);
  // Reads the map directly because an address without a state must count as idle here, whereas
  // isFetchingHistory would report it as fetching.
  if (fetching != fetchingHistoryState_.end() && fetching->second && wasFetchMore) {
    model.addPageSizeBuffer(static_cast<int>(kept.size()));
  }
}

void TransactionsView::setHistoryFetchState(const std::string& address, bool allTxLoaded,
                                            bool isFetching) {
  if (TransactionsModel* model = modelOf(address)) {
    if (isFetching) {
      // Placeholders are added only to an empty list; an account with rows keeps showing them
      // while it is refreshed.
      if (model->getCount() == 0) model->addPageSizeBuffer(kFirstFetchBuffer);
    } else {
      model->removePageSizeBuffer();
    }
    model->setHasMore(!allTxLoaded);
  }
  // Recorded even when the account has no model, and before the signal, so a handler that asks
  // isFetchingHistory gets the new answer.
  fetchingHistoryState_[address] = isFetching;
  emitSignal(kLoadingTrxHistoryChanged, {qml::QVariant(isFetching), qml::QVariant(address)});
}

void TransactionsView::setHistoryFetchStateForAccounts(const std::vector<std::string>& addresses,
                                                       bool isFetching) {
  for (const auto& address : addresses) {
    const TransactionsModel* model = modelOf(address);
    // Without a hasMore from the caller, the model's present flag is carried over, so a mere
    // change of fetch state does not reopen or close its paging.
    setHistoryFetchState(address, model != nullptr && !model->getHasMore(), isFetching);
  }
}

void TransactionsView::setHistoryFetchStateForAccounts(const std::vector<std::string>& addresses,
                                                       bool isFetching, bool hasMore) {
  // The flag is inverted because setHistoryFetchState expects whether all rows are loaded.
  for (const auto& address : addresses) setHistoryFetchState(address, !hasMore, isFetching);
}

void TransactionsView::setIsNonArchivalNode(bool value) {
  isNonArchivalNode_ = value;
  emitSignal(kIsNonArchivalNodeChanged);
}

}  // namespace velkor::wallet_section
