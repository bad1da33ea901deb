/*
 * Holds the providers' display data and the list model that offers it to QML. An item is filled
 * once by `initItem` and has no setters, so changing a provider means replacing the list through
 * `setItems`. The vector's order is the row order on screen.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qml_bridge/logic/bridged_type.h"
#include "qml_bridge/logic/role_list_model.h"

namespace velkor::wallet_section {

// One on-ramp provider as the screens show it.
class BuySellCryptoItem {
 public:
  // All six parameters are strings, so a swapped pair compiles without complaint; mind the order,
  // above all for the logo and site URLs. They are taken by value and moved, which lets a caller
  // pass temporaries without a further copy.
  [[nodiscard]] static BuySellCryptoItem initItem(std::string name, std::string description,
                                                  std::string fees, std::string logoUrl,
                                                  std::string siteUrl, std::string hostname) {
    BuySellCryptoItem item;
    item.name_ = std::move(name);
    item.description_ = std::move(description);
    item.fees_ = std::move(fees);
    item.logoUrl_ = std::move(logoUrl);
    item.siteUrl_ = std::move(siteUrl);
    item.hostname_ = std::move(hostname);
    return item;
  }

  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getDescription() const { return description_; }
  [[nodiscard]] const std::string& getFees() const { return fees_; }
  [[nodiscard]] const std::string& getLogoUrl() const { return logoUrl_; }
  [[nodiscard]] const std::string& getSiteUrl() const { return siteUrl_; }
  [[nodiscard]] const std::string& getHostname() const { return hostname_; }

 private:
  std::string name_;
  std::string description_;
  std::string fees_;
  std::string logoUrl_;
  std::string siteUrl_;
  std::string hostname_;
};

// The on-ramp providers, replaced whole at each answer. Owned by the view.
class BuySellCryptoModel
    : public qml::Bridged<BuySellCryptoModel, qml::RoleListModel<BuySellCryptoModel>> {
 public:
  // Numbering starts just above the range Qt keeps for its own roles and runs from `kUserRole + 1`
  // for `Name` to `kUserRole + 6` for `Hostname`. Insert new roles with care, since the later ones
  // shift.
  enum Role : int { Name = qml::kUserRole + 1, Description, Fees, LogoUrl, SiteUrl, Hostname };

  [[nodiscard]] static const qml::BridgedType<BuySellCryptoModel>& bridgedType();
  [[nodiscard]] static std::shared_ptr<BuySellCryptoModel> newModel();

  [[nodiscard]] int rowCount(const qml::QModelIndex& parent) const override;
  [[nodiscard]] static qml::RoleTable<BuySellCryptoItem> roles();
  // Points into `items_`, so the pointer is good only until the next `setItems` or `dispose`.
  [[nodiscard]] const BuySellCryptoItem* rowAt(int row) const { return qml::rowIn(items_, row); }

  // Takes the vector by value: a caller that moves its list in pays for no copy of the strings.
  void setItems(std::vector<BuySellCryptoItem> items);
  // A reference to the live vector, whose contents change with the next `setItems`; copy it to
  // keep a snapshot.
  [[nodiscard]] const std::vector<BuySellCryptoItem>& items() const { return items_; }
  void dispose() noexcept;

 private:
  std::vector<BuySellCryptoItem> items_;
};

}  // namespace velkor::wallet_section
