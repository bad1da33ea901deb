#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"

// The ENS service's events and their payloads.
namespace velkor::ens {

struct EnsTransactionArgs;
struct EnsUsernameAvailabilityArgs;
struct EnsUsernameDetailsArgs;

inline constexpr core::Event<EnsUsernameAvailabilityArgs> kEventEnsUsernameAvailabilityChecked{
    "ensUsernameAvailabilityChecked"};
inline constexpr core::Event<EnsUsernameDetailsArgs> kEventEnsUsernameDetailsFetched{
    "ensUsernameDetailsFetched"};
inline constexpr core::Event<EnsTransactionArgs> kEventEnsTransactionConfirmed{
    "ensTransactionConfirmed"};
inline constexpr core::Event<EnsTransactionArgs> kEventEnsTransactionReverted{
    "ensTransactionReverted"};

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
