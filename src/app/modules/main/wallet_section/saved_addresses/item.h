/*
 * Holds one address-book row as plain values: initItem() fills all the fields, and the getters
 * give read access to them.
 */
#pragma once

#include <string>
#include <utility>

namespace velkor::wallet_section {

// One entry of the address book as the screens show it.
class SavedAddressesItem {
 public:
  // The arguments come in another order than the fields.
  [[nodiscard]] static SavedAddressesItem initItem(std::string name, std::string address,
                                                   bool favourite, std::string ens,
                                                   std::string chainShortNames, bool isTest) {
    // Here ens comes before chainShortNames, while createOrUpdateSavedAddress() takes them the
    // other way round. Both are strings, so a swapped call compiles and fills the wrong fields.
    SavedAddressesItem item;
    item.name_ = std::move(name);
    item.address_ = std::move(address);
    item.ens_ = std::move(ens);
    item.favourite_ = favourite;
    item.chainShortNames_ = std::move(chainShortNames);
    item.isTest_ = isTest;
    return item;
  }

  // The string getters hand out references into the item, so a caller must copy the text if it is
  // to outlive the row.
  [[nodiscard]] const std::string& getName() const { return name_; }
  [[nodiscard]] const std::string& getAddress() const { return address_; }
  [[nodiscard]] bool getFavourite() const { return favourite_; }
  [[nodiscard]] const std::string& getEns() const { return ens_; }
  [[nodiscard]] const std::string& getChainShortNames() const { return chainShortNames_; }
  [[nodiscard]] bool getIsTest() const { return isTest_; }

 private:
  std::string name_;
  std::string address_;
  std::string ens_;
  bool favourite_ = false;
  std::string chainShortNames_;
  bool isTest_ = false;
};

}  // namespace velkor::wallet_section
