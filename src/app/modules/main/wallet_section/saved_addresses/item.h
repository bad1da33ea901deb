#pragma once

#include <string>

namespace velkor::wallet_section {

// One entry of the address book as the screens show it.
struct SavedAddressesItem {
  std::string name;
  std::string address;
  std::string ens;
  bool favourite = false;
  std::string chainShortNames;
  bool isTest = false;
};

}  // namespace velkor::wallet_section
