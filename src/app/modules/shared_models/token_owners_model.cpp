/*
 * Builds the rows for a token's holders and shows them in QML. initTokenOwnersItem adds up a
 * holder's balances once, when the item is made, so the amount role just reads a stored number.
 * The wallet address is read from the shared owner details each time it is asked for. setItems is
 * the one way rows change.
 */
#include "app/modules/shared_models/token_owners_model.h"

#include <limits>
#include <utility>

namespace velkor::shared_models {

namespace {
// An owner without details has no address to show.
void walletAddress(const TokenOwnersItem& item, qml::QVariant& result) {
  result.setStringVal(item.ownerDetails != nullptr ? item.ownerDetails->address : "");
}
}  // namespace

TokenOwnersItem initTokenOwnersItem(std::string name, std::string imageSource,
                                    collectible::CollectibleOwnerPtr ownerDetails) {
  TokenOwnersItem item;
  item.name = std::move(name);
  item.imageSource = std::move(imageSource);
  // Summed exactly; a total past int64 shows as the most it can hold rather
  // than wrapping to a negative holding.
  collectible::UInt256 total = 0;
  // Kept unsigned so that it compares with the unsigned balances without a sign conversion.
  constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (ownerDetails != nullptr) {
    for (const auto& balance : ownerDetails->balances) {
      if (balance == nullptr) continue;
      // Each balance is capped before it is added. The running total is below the cap at this
      // point, so the sum stays under twice the cap and can't overflow. Balances of 3, null and 4
      // give 7.
      total += balance->balance > kMost ? collectible::UInt256(kMost) : balance->balance;
      // Once the cap is reached, further balances can't change the result.
      if (total >= kMost) break;
    }
  }
  // The narrowing conversion runs only for totals below the cap, so it loses nothing.
  item.amount = total >= kMost ? static_cast<std::int64_t>(kMost)
                               : static_cast<std::int64_t>(total.convert_to<std::uint64_t>());
  // Moved last, because the loop above still reads the balances through this pointer.
  item.ownerDetails = std::move(ownerDetails);
  return item;
}

const qml::BridgedType<TokenOwnersModel>& TokenOwnersModel::bridgedType() {
  using B = qml::BridgedType<TokenOwnersModel>;
  static const B type{"TokenOwnersModel",
                      qml::QAbstractListModel::staticMetaObject(),
                      {B::signal(kCountChanged)},
                      {B::slot("count", &TokenOwnersModel::count)},
                      {B::property("count", qml::QMetaType::Int, "count", {}, kCountChanged)}};
  return type;
}

std::shared_ptr<TokenOwnersModel> TokenOwnersModel::newTokenOwnersModel() {
  return qml::makeBridged<TokenOwnersModel>();
}

int TokenOwnersModel::rowCount(const qml::QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

qml::RoleTable<TokenOwnersItem> TokenOwnersModel::roles() {
  static constexpr auto kRoles = qml::makeRoles<TokenOwnersItem>({
      {Name, "name", qml::read<&TokenOwnersItem::name>},
      {ImageSource, "imageSource", qml::read<&TokenOwnersItem::imageSource>},
      {WalletAddress, "walletAddress", walletAddress},
      {Amount, "amount", qml::read<&TokenOwnersItem::amount>},
  });
  return kRoles;
}

// Takes the vector by value and moves it in, so a caller that is done with its list can hand it
// over without copying the rows.
void TokenOwnersModel::setItems(std::vector<TokenOwnersItem> items) {
  beginResetModel();
  items_ = std::move(items);
  endResetModel();
  emitSignal(kCountChanged);
}

}  // namespace velkor::shared_models
