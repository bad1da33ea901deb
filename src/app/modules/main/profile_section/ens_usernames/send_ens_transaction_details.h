#pragma once

#include <cstdint>
#include <string>

namespace velkor::profile_section::ens_usernames {

// A register, release or set-key transaction waiting for the user to
// authenticate; the amounts are the texts the screen passed.
struct SendEnsTransactionDetails {
  std::int64_t chainId = 0;
  std::string ensUsername;
  std::string address;
  std::string gas;
  std::string gasPrice;
  std::string maxPriorityFeePerGas;
  std::string maxFeePerGas;
  bool eip1559Enabled = false;
  bool isRegistration = false;
  bool isRelease = false;
  bool isSetPubKey = false;
};

}  // namespace velkor::profile_section::ens_usernames
