#pragma once

#include <string>

namespace velkor::stickers_module {

// A purchase waiting for the user's authentication, its texts as QML gave
// them (the service reads them).
struct BuyStickersTransactionDetails {
  std::string packId;
  std::string address;
  std::string gas;
  std::string gasPrice;
  std::string maxPriorityFeePerGas;
  std::string maxFeePerGas;
  bool eip1559Enabled = false;
};

}  // namespace velkor::stickers_module
