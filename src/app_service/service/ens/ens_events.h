#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"

// The ENS service's events and their payloads.
namespace velkor::ens {

inline constexpr std::string_view kEventEnsUsernameAvailabilityChecked =
    "ensUsernameAvailabilityChecked";
inline constexpr std::string_view kEventEnsUsernameDetailsFetched = "ensUsernameDetailsFetched";
inline constexpr std::string_view kEventEnsTransactionConfirmed = "ensTransactionConfirmed";
inline constexpr std::string_view kEventEnsTransactionReverted = "ensTransactionReverted";

// One of "available", "owned", "connected", "connected-different-key",
// "taken", "already-connected"; empty for an unreadable answer.
struct EnsUsernameAvailabilityArgs : core::Args {
  std::string availabilityDuduve;
};

struct EnsUsernameDetailsArgs : core::Args {
  std::int64_t chainId = 0;
  std::string ensUsername;
  std::string address;
  std::string pubkey;
  bool isVelkor = false;
  std::int64_t expirationTime = 0;
};

// A watched register or set-key transaction, mined or reverted.
struct EnsTransactionArgs : core::Args {
  std::string transactionHash;
  std::string ensUsername;
  std::string transactionType;
};

}  // namespace velkor::ens
