/*
 * Serves the send dialog: QML calls slots that either work on the view's own state or go straight
 * to the delegate, and re-reads properties when their change signal fires. `setItems` fills two
 * account models, and the switch methods take a row from one of them, publish it and then give the
 * delegate its index. Amounts and chain lists arrive as text and are parsed here before the
 * delegate sees them. Results that come later travel the other way, as signals carrying a string.
 */
#include "app/modules/main/wallet_section/send/view.h"

#include <cctype>
#include <limits>
#include <optional>
#include <utility>

namespace velkor::wallet_section {

namespace {

// Reads an unsigned decimal with an optional plus sign and underscores after the first digit:
// "+1_000" gives 1000, while "", "-1", "_1" and " 1" give nothing.
std::optional<std::uint64_t> parseChainId(std::string_view piece) {
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty() || !std::isdigit(static_cast<unsigned char>(piece.front())))
    return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : piece) {
    if (c == '_') continue;  // only after a digit: the first character is one
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, since unsigned overflow would wrap silently. At
    // 1844674407370955161 a next digit of 5 still fits the 64-bit maximum, while 6 makes the limit
    // one smaller and is refused.
    if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Answers -1 for anything but a hexadecimal digit, which `parseHexAmount` takes as unreadable.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// The table QML sees, built once on the first call. The strings are the names QML uses, and a
// property names its getter by the slot's string, so the two must change together. Slots bound to
// `SendInterface` run on the object `delegate()` returns, without a method in this class.
const qml::BridgedType<SendView>& SendView::bridgedType() {
  using B = qml::BridgedType<SendView>;
  using T = qml::QMetaType;
  using V = SendView;
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kAccountsChanged), B::signal(kSenderAccountsChanged),
       B::signal(kSelectedSenderAccountChanged), B::signal(kSelectedReceiveAccountChanged),
       B::signal(kTransactionSent, {{"txResult", T::QString}}),
       B::signal(kSuggestedRoutesReady, {{"suggestedRoutes", T::QString}}),
       B::signal(kTransactionMined, {{"txResult", T::QString}})},
      {B::slot("getAccounts", &V::getAccounts), B::slot("getSenderAccounts", &V::getSenderAccounts),
       B::slot("getSelectedSenderAccount", &V::getSelectedSenderAccount),
       B::slot("getSelectedReceiveAccount", &V::getSelectedReceiveAccount),
       B::slot("prepareTokenBalanceOnChain", &V::prepareTokenBalanceOnChain,
               {"address", "chainId", "tokenSymbol"}),
       B::slot("getPreparedTokenBalanceOnChain", &V::getPreparedTokenBalanceOnChain),
       B::slot("transactionWasSent", &V::transactionWasSent, {"txResult"}),
       B::slot("authenticateAndTransfer", &SendInterface::authenticateAndTransfer,
               {"from_addr", "to_addr", "tokenSymbol", "value", "uuid", "selectedRoutes"}),
       B::slot("suggestedFees", &SendInterface::suggestedFees, {"chainId"}),
       B::slot("suggestedRoutes", &V::suggestedRoutes,
               {"account", "amount", "token", "disabledFromChainIDs", "disabledToChainIDs",
                "preferredChainIDs", "sendType", "lockedInAmounts"}),
       B::slot("getEstimatedTime", &SendInterface::getEstimatedTime, {"chainId", "maxFeePerGas"}),
       B::slot("hasGas", &V::hasGas, {"address", "chainId", "nativeGasSymbol", "requiredGas"}),
       B::slot("switchSenderAccount", &V::switchSenderAccount, {"index"}),
       B::slot("switchReceiveAccount", &V::switchReceiveAccount, {"index"})},
      {B::property("accounts", T::QVariant, "getAccounts", {}, kAccountsChanged),
       B::property("senderAccounts", T::QVariant, "getSenderAccounts", {}, kSenderAccountsChanged),
       B::property("selectedSenderAccount", T::QVariant, "getSelectedSenderAccount", {},
                   kSelectedSenderAccountChanged),
       B::property("selectedReceiveAccount", T::QVariant, "getSelectedReceiveAccount", {},
                   kSelectedReceiveAccountChanged)}};
  return type;
}

std::shared_ptr<SendView> SendView::newView(SendInterface& delegate) {
  return qml::makeBridged<SendView>(delegate);
}

// The delegate is kept by reference and must outlive the view. Both models are created here
// because the getters dereference them without a check.
SendView::SendView(SendInterface& delegate)
    : delegate_(delegate),
      accounts_(SendAccountsModel::newAccountsModel()),
      senderAccounts_(SendAccountsModel::newAccountsModel()) {}

// The rows belong to the module's list; the view only lets go of them.
void SendView::dispose() noexcept {
  // A second call stops here, so the models and the base object are disposed of once; the base
  // goes last, after the members.
  if (disposed_) return;
  disposed_ = true;
  accounts_->dispose();
  senderAccounts_->dispose();
  selectedSenderAccount_.reset();
  selectedReceiveAccount_.reset();
  qml::QObject::dispose();
}

// With nothing selected QML gets an empty variant rather than a reference to a missing row.
qml::QVariant SendView::getSelectedSenderAccount() const {
  return selectedSenderAccount_ ? qml::QVariant(*selectedSenderAccount_) : qml::QVariant();
}

qml::QVariant SendView::getSelectedReceiveAccount() const {
  return selectedReceiveAccount_ ? qml::QVariant(*selectedReceiveAccount_) : qml::QVariant();
}

// First step of the balance read: it only stores the arguments. Preparing again before the read
// replaces them.
void SendView::prepareTokenBalanceOnChain(const std::string& address, std::int64_t chainId,
                                          const std::string& tokenSymbol) {
  tmpAddress_ = address;
  tmpChainID_ = chainId;
  tmpSymbol_ = tokenSymbol;
}

qml::QVariant SendView::getPreparedTokenBalanceOnChain() {
  // Kept in a member so that the balance outlives this call; the next read replaces it.
  lastPreparedBalance_ = delegate_.getTokenBalanceOnChain(tmpAddress_, tmpChainID_, tmpSymbol_);
  // The prepared arguments serve one read. Reading again without preparing asks the delegate for
  // an empty address on chain 0 with the symbol "ERROR".
  tmpAddress_.clear();
  tmpChainID_ = 0;
  tmpSymbol_ = "ERROR";
  return lastPreparedBalance_ ? qml::QVariant(*lastPreparedBalance_) : qml::QVariant();
}

void SendView::transactionWasSent(const std::string& txResult) {
  emitSignal(kTransactionSent, {qml::QVariant(txResult)});
}

void SendView::transactionWasMined(const std::string& txResult) {
  emitSignal(kTransactionMined, {qml::QVariant(txResult)});
}

SendInterface::ChainIds SendView::parseChainIds(std::string_view text) {
  SendInterface::ChainIds ids;
  while (!text.empty()) {
    const auto comma = text.find(',');
    // Without a comma the position is `npos`, and `substr` then takes all the remaining text as
    // the last piece.
    const auto id = parseChainId(text.substr(0, comma));
    if (!id) break;
    ids.push_back(*id);
    if (comma == std::string_view::npos) break;
    // A trailing comma leaves empty text and ends the loop, so "1," gives {1}; an empty piece in
    // front stops at once, so ",1" gives no ids.
    text.remove_prefix(comma + 1);
  }
  return ids;
}

// "0x1F" gives 31 and "1_00" gives 256. Empty text or a bare "0x" gives zero as well, so a caller
// cannot tell a real zero from text that did not read.
codecs::UInt256 SendView::parseHexAmount(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
  }
  codecs::UInt256 value = 0;
  bool afterDigit = false;
  for (const char c : text) {
    if (afterDigit && (c == '_' || c == ' ')) continue;
    const int digit = hexDigit(c);
    if (digit < 0) return 0;
    // The top four bits must be clear before the shift or they would be lost. So 64 significant
    // digits fit and one more gives zero, while leading zeros cost nothing.
    if (value >> 252 != 0) return 0;  // beyond 256 bits
    value = (value << 4) | static_cast<unsigned>(digit);
    afterDigit = true;
  }
  return value;
}

std::string SendView::suggestedRoutes(const std::string& account, const std::string& amount,
                                      const std::string& token,
                                      const std::string& disabledFromChainIDs,
                                      const std::string& disabledToChainIDs,
                                      const std::string& preferredChainIDs, std::int64_t sendType,
                                      const std::string& lockedInAmounts) {
  // Unreadable text raises no error here: a bad amount is passed on as zero, and a chain list is
  // cut at its first bad piece.
  return delegate_.suggestedRoutes(account, parseHexAmount(amount), token,
                                   parseChainIds(disabledFromChainIDs),
                                   parseChainIds(disabledToChainIDs),
                                   parseChainIds(preferredChainIDs), sendType, lockedInAmounts);
}

// Searches all accounts, watched ones included. The first row with the address decides; an unknown
// address or a row without assets answers false.
bool SendView::hasGas(const std::string& address, std::int64_t chainId,
                      const std::string& nativeGasSymbol, double requiredGas) const {
  for (const auto& item : accounts_->items()) {
    if (item->address() != address) continue;
    const auto& assets = item->getAssets();
    return assets && assets->hasGas(chainId, nativeGasSymbol, requiredGas);
  }
  return false;
}

void SendView::setItems(const std::vector<AccountItemPtr>& items) {
  accounts_->setItems(items);
  // Signalled only once the model holds the new rows, because handlers read them back at once.
  emitSignal(kAccountsChanged);
  std::vector<AccountItemPtr> senders;
  for (const auto& item : items) {
    // Leaving out watch accounts makes the two models' indexes differ: with accounts A, watch W
    // and B, B is row 2 in the full list but row 1 among the senders.
    if (item->walletType() != kWatchWalletType) senders.push_back(item);
  }
  senderAccounts_->setItems(std::move(senders));
  emitSignal(kSenderAccountsChanged);
}

// The row let go of lives until QML has read the new one: bindings still on
// the old row (its token model in a picker) move first.
void SendView::setSelectedSenderAccount(AccountItemPtr item) {
  const AccountItemPtr previous = std::exchange(selectedSenderAccount_, std::move(item));
  emitSignal(kSelectedSenderAccountChanged);
}

void SendView::setSelectetReceiveAccount(AccountItemPtr item) {
  const AccountItemPtr previous = std::exchange(selectedReceiveAccount_, std::move(item));
  emitSignal(kSelectedReceiveAccountChanged);
}

// The index counts rows of the sender model, not of the full list. QML hears of the new row before
// the delegate gets the index.
void SendView::switchSenderAccount(int index) {
  setSelectedSenderAccount(senderAccounts_->getItemByIndex(index));
  delegate_.setSelectedSenderAccountIndex(index);
}

// Here the index counts rows of the full list, so a watch account can be chosen to receive.
void SendView::switchReceiveAccount(int index) {
  setSelectetReceiveAccount(accounts_->getItemByIndex(index));
  delegate_.setSelectedReceiveAccountIndex(index);
}

void SendView::switchSenderAccountByAddress(const std::string& address) {
  // Item and index come from one lookup, so the row shown and the index the delegate gets belong
  // together.
  auto [item, index] = senderAccounts_->getItemByAddress(address);
  setSelectedSenderAccount(std::move(item));
  delegate_.setSelectedSenderAccountIndex(index);
}

void SendView::switchReceiveAccountByAddress(const std::string& address) {
  auto [item, index] = accounts_->getItemByAddress(address);
  setSelectetReceiveAccount(std::move(item));
  delegate_.setSelectedReceiveAccountIndex(index);
}

void SendView::suggestedRoutesReady(const std::string& suggestedRoutes) {
  emitSignal(kSuggestedRoutesReady, {qml::QVariant(suggestedRoutes)});
}

}  // namespace velkor::wallet_section
