/*
 * Presents one line of the wallet activity list to QML, backed either by a multi-transaction or by
 * a single transaction row. Two factories build an entry: each sets one backing pointer and leaves
 * the other null, and the getters branch on which pointer is set. Sender, recipient and timestamp
 * are answered for both kinds, while the other getters here serve one kind and log an error with
 * an empty or zero result for the wrong one. Amounts and symbols are read from the extra data
 * given at construction, not from the backing record. The direction, send or receive, is settled
 * once in the factory and later picks the side that a transaction's value and symbol come from.
 */
#include "app/modules/main/wallet_section/activity/entry.h"

#include <algorithm>
#include <cctype>

#include "logging/logger.h"

namespace velkor::wallet_section {

namespace {

// Same topic as the activity controller's logTopic(), so messages of the list and its entries
// appear together.
const logging::Logger kLog{"wallet-activity"};

// Compares addresses whose hex letters may differ in case, as checksummed and lowercase spellings
// of one address do: "0xAb" equals "0xaB".
bool equalIgnoringCase(const std::string& a, const std::string& b) {
  // The size check has to come first: std::equal is given no end for b and would read past a
  // shorter one.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           // The lambda takes unsigned char because std::tolower is undefined for negative values,
           // which a plain char above 127 can become.
           return std::tolower(x) == std::tolower(y);
         });
}

}  // namespace

// Describes the type to the QML bridge. A property names its getter slot by string, so renaming a
// slot means changing both lists; the compiler does not notice a mismatch.
const qml::BridgedType<ActivityEntry>& ActivityEntry::bridgedType() {
  using B = qml::BridgedType<ActivityEntry>;
  using T = qml::QMetaType;
  using E = ActivityEntry;
  // Built on the first call and then shared by all entries, which is why a reference can be
  // returned.
  static const B type{"ActivityEntry",
                      qml::QObject::staticMetaObject(),
                      {},
                      {B::slot("isMultiTransaction", &E::isMultiTransaction),
                       B::slot("isPendingTransaction", &E::isPendingTransaction),
                       B::slot("getSender", &E::getSender),
                       B::slot("getRecipient", &E::getRecipient),
                       B::slot("getInAmount", &E::getInAmount),
                       B::slot("getOutAmount", &E::getOutAmount),
                       B::slot("getInSymbol", &E::getInSymbol),
                       B::slot("getOutSymbol", &E::getOutSymbol),
                       B::slot("getTimestamp", &E::getTimestamp),
                       B::slot("getDuduve", &E::getDuduve),
                       B::slot("getChainId", &E::getChainId),
                       B::slot("getIsNFT", &E::getIsNFT),
                       B::slot("getNFTName", &E::getNFTName),
                       B::slot("getNFTImageURL", &E::getNFTImageURL),
                       B::slot("getTotalFees", &E::getTotalFees),
                       B::slot("getInput", &E::getInput),
                       B::slot("getTxType", &E::getTxType),
                       B::slot("getType", &E::getType),
                       B::slot("getContract", &E::getContract),
                       B::slot("getTxHash", &E::getTxHash),
                       B::slot("getTokenID", &E::getTokenID),
                       B::slot("getNonce", &E::getNonce),
                       B::slot("getSymbol", &E::getSymbol),
                       B::slot("getFromAmount", &E::getFromAmount),
                       B::slot("getToAmount", &E::getToAmount),
                       B::slot("getValue", &E::getValue),
                       B::slot("getInAmountText", &E::getInAmountText),
                       B::slot("getOutAmountText", &E::getOutAmountText),
                       B::slot("getFromAmountText", &E::getFromAmountText),
                       B::slot("getToAmountText", &E::getToAmountText),
                       B::slot("getValueText", &E::getValueText)},
                      {B::property("isMultiTransaction", T::Bool, "isMultiTransaction"),
                       B::property("isPendingTransaction", T::Bool, "isPendingTransaction"),
                       B::property("sender", T::QString, "getSender"),
                       B::property("recipient", T::QString, "getRecipient"),
                       B::property("inAmount", T::Double, "getInAmount"),
                       B::property("outAmount", T::Double, "getOutAmount"),
                       B::property("inSymbol", T::QString, "getInSymbol"),
                       B::property("outSymbol", T::QString, "getOutSymbol"),
                       B::property("timestamp", T::Int, "getTimestamp"),
                       B::property("duduve", T::Int, "getDuduve"),
                       B::property("chainId", T::Int, "getChainId"),
                       B::property("isNFT", T::Int, "getIsNFT"),
                       B::property("nftName", T::QString, "getNFTName"),
                       B::property("nftImageURL", T::QString, "getNFTImageURL"),
                       B::property("totalFees", T::QVariant, "getTotalFees"),
                       B::property("input", T::QString, "getInput"),
                       B::property("txType", T::Int, "getTxType"),
                       B::property("type", T::QString, "getType"),
                       B::property("contract", T::QString, "getContract"),
                       B::property("txHash", T::QString, "getTxHash"),
                       B::property("tokenID", T::QString, "getTokenID"),
                       B::property("nonce", T::QString, "getNonce"),
                       B::property("symbol", T::QString, "getSymbol"),
                       B::property("fromAmount", T::Double, "getFromAmount"),
                       B::property("toAmount", T::Double, "getToAmount"),
                       B::property("value", T::Double, "getValue"),
                       B::property("inAmountText", T::QString, "getInAmountText"),
                       B::property("outAmountText", T::QString, "getOutAmountText"),
                       B::property("fromAmountText", T::QString, "getFromAmountText"),
                       B::property("toAmountText", T::QString, "getToAmountText"),
                       B::property("valueText", T::QString, "getValueText")}};
  return type;
}

// Takes the pointers and data by value and moves them in. Exactly one of multiTransaction and
// transaction is expected to be set; the constructor does not check this, the factories arrange
// it.
ActivityEntry::ActivityEntry(std::shared_ptr<const MultiTransaction> multiTransaction,
                             std::shared_ptr<const TransactionsItem> transaction, bool isPending,
                             codecs::ActivityType activityType, Record metadata,
                             ExtraData extradata)
    : multi_transaction_(std::move(multiTransaction)),
      transaction_(std::move(transaction)),
      isPending_(isPending),
      activityType_(activityType),
      metadata_(std::move(metadata)),
      extradata_(std::move(extradata)) {}

// Builds an entry for a multi-transaction. The record is copied into a shared const object, so the
// entry does not depend on the caller's reference staying alive. Pending is fixed to false and the
// type to Send; the from and to amounts do not consult the type.
std::shared_ptr<ActivityEntry> ActivityEntry::newMultiTransactionActivityEntry(
    const MultiTransaction& multiTransaction, const Record& metadata, const ExtraData& extradata) {
  return qml::makeBridged<ActivityEntry>(std::make_shared<const MultiTransaction>(multiTransaction),
                                         nullptr, false, codecs::ActivityType::Send, metadata,
                                         extradata);
}

// Builds an entry for a single transaction and shares the caller's row instead of copying it. A
// null row is accepted: the type stays Send and the getters fall back to empty values.
std::shared_ptr<ActivityEntry> ActivityEntry::newTransactionActivityEntry(
    const std::shared_ptr<const TransactionsItem>& transaction, const Record& metadata,
    const std::vector<std::string>& addresses, const ExtraData& extradata) {
  auto type = codecs::ActivityType::Send;
  if (transaction) {
    for (const auto& address : addresses) {
      // Only the recipient decides the direction, so a transfer between two of the given addresses
      // counts as Receive. With addresses {A, B}, a transfer from A to B is Receive, and one from
      // A to an outside address is Send.
      if (equalIgnoringCase(address, transaction->getTo())) {
        type = codecs::ActivityType::Receive;
        break;
      }
    }
  }
  // The pending state comes from the backend's metadata, not from the row.
  const bool pending = metadata.payloadType == codecs::ActivityPayloadType::PendingTransaction;
  return qml::makeBridged<ActivityEntry>(nullptr, transaction, pending, type, metadata, extradata);
}

// Gives the transaction-only getters their row, or logs under the getter's name and returns null.
// Callers must test the result. The pointer is not owning and is valid while the entry lives.
const TransactionsItem* ActivityEntry::row(const char* getter) const {
  if (!transaction_) {
    kLog.error(std::string(getter) + ": ActivityEntry is not an transaction.Item");
  }
  return transaction_.get();
}

// Both kinds have a sender, so this does not go through row() and logs nothing; with neither
// record the result is empty.
std::string ActivityEntry::getSender() const {
  if (multi_transaction_) return multi_transaction_->fromAddress;
  return transaction_ ? transaction_->getfrom() : std::string();
}

std::string ActivityEntry::getRecipient() const {
  if (multi_transaction_) return multi_transaction_->toAddress;
  return transaction_ ? transaction_->getTo() : std::string();
}

// Falls back to 0 when the entry has no backing record.
std::int64_t ActivityEntry::getTimestamp() const {
  if (multi_transaction_) return multi_transaction_->timestamp;
  return transaction_ ? transaction_->getTimestamp() : 0;
}

std::int64_t ActivityEntry::getChainId() const {
  const auto* r = row("getChainId");
  return r ? r->getChainId() : 0;
}

bool ActivityEntry::getIsNFT() const {
  const auto* r = row("getIsNFT");
  return r != nullptr && r->getIsNFT();
}

std::string ActivityEntry::getNFTName() const {
  const auto* r = row("getNFTName");
  return r ? r->getNFTName() : std::string();
}

std::string ActivityEntry::getNFTImageURL() const {
  const auto* r = row("getNFTImageURL");
  return r ? r->getNFTImageURL() : std::string();
}

qml::QVariant ActivityEntry::getTotalFees() const {
  const auto* r = row("getTotalFees");
  // The null test must precede the fee test, which dereferences the row. A missing row and a row
  // without fees both give 0, so QML receives a valid variant either way.
  if (r == nullptr || !r->getTotalFees()) return qml::QVariant(0);
  return qml::QVariant(*r->getTotalFees());
}

std::string ActivityEntry::getInput() const {
  const auto* r = row("getInput");
  return r ? r->getInput() : std::string();
}

std::string ActivityEntry::getType() const {
  const auto* r = row("getType");
  return r ? r->getType() : std::string();
}

std::string ActivityEntry::getContract() const {
  const auto* r = row("getContract");
  return r ? r->getContract() : std::string();
}

std::string ActivityEntry::getTxHash() const {
  const auto* r = row("getTxHash");
  return r ? r->getTxHash() : std::string();
}

std::string ActivityEntry::getTokenID() const {
  const auto* r = row("getTokenID");
  // Passed to QML as decimal text, since token ids can be far larger than an integer property
  // holds.
  return r ? codecs::toDecimal(r->getTokenID()) : std::string();
}

std::string ActivityEntry::getNonce() const {
  const auto* r = row("getNonce");
  return r ? r->getNonce() : std::string();
}

std::string ActivityEntry::getSymbol() const {
  // Called for the check and its log message alone; the symbol itself comes from the extra data.
  if (row("getSymbol") == nullptr) return {};
  return isReceive() ? extradata_.inSymbol : extradata_.outSymbol;
}

// The from side of a multi-transaction is what leaves the wallet. For a swap with outAmount 100
// and inAmount 0.05, this returns 100 and getToAmount returns 0.05.
double ActivityEntry::getFromAmount() const {
  if (!multi_transaction_) {
    kLog.error("getFromAmount: ActivityEntry is not a MultiTransaction");
    return 0.0;
  }
  return extradata_.outAmount;
}

double ActivityEntry::getToAmount() const {
  if (!multi_transaction_) {
    kLog.error("getToAmount: ActivityEntry is not a MultiTransaction");
    return 0.0;
  }
  return extradata_.inAmount;
}

// The counterpart of the from and to amounts for a single transaction: one figure, taken from the
// incoming or outgoing side by direction. A received transfer with inAmount 2 and outAmount 0
// gives 2.
double ActivityEntry::getValue() const {
  // Tests the multi-transaction instead of calling row(), so an entry with a null row still
  // answers from its extra data.
  if (multi_transaction_) {
    kLog.error("getValue: ActivityEntry is a MultiTransaction");
    return 0.0;
  }
  return isReceive() ? extradata_.inAmount : extradata_.outAmount;
}

// Checks the kind here so that the error names this getter, then uses the same outgoing side as
// getFromAmount, keeping text and number in step.
std::string ActivityEntry::getFromAmountText() const {
  if (!multi_transaction_) {
    kLog.error("getFromAmountText: ActivityEntry is not a MultiTransaction");
    return {};
  }
  return getOutAmountText();
}

std::string ActivityEntry::getToAmountText() const {
  if (!multi_transaction_) {
    kLog.error("getToAmountText: ActivityEntry is not a MultiTransaction");
    return {};
  }
  return getInAmountText();
}

std::string ActivityEntry::getValueText() const {
  if (multi_transaction_) {
    kLog.error("getValueText: ActivityEntry is a MultiTransaction");
    return {};
  }
  // Must choose the side by the same test as getValue and getSymbol, or the text would disagree
  // with the number and symbol beside it.
  return isReceive() ? getInAmountText() : getOutAmountText();
}

}  // namespace velkor::wallet_section
