#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/core/eventemitter/args.h"
#include "app/core/eventemitter/event.h"
#include "app_service/service/accounts/dto/derived_account_details.h"

// The events of the accounts service and their payloads.
namespace velkor::accounts {

// A login failed; heard by the startup screens.
struct ConversionResultArgs;
struct LoginErrorArgs;
struct MnemonicDerivationArgs;

inline constexpr core::Event<LoginErrorArgs> kErrorWhileLogin{"errorWhileLogin"};
// A login's library call has returned (bare Args), after "errorWhileLogin"
// or with the profile logged in; the backend's "node.login" may come before
// it and waits for it.
inline constexpr core::Event<core::NoPayload> kLoginCallReturned{"loginCallReturned"};
// The addresses of a seed phrase that is not imported are ready.
inline constexpr core::Event<MnemonicDerivationArgs>
    kDerivedAddressesFromNotImportedMnemonicFetched{
        "derivedAddressesFromNotImportedMnemonicFetched"};
// The conversion of the logged-in profile to a smart-card profile ended.
inline constexpr core::Event<ConversionResultArgs> kConvertingProfileKeypair{
    "convertingProfileKeypair"};

struct LoginErrorArgs : core::Args {
  std::string error;
};

// `derivations` is empty when `error` is not. Holds private keys: never log it.
struct MnemonicDerivationArgs : core::Args {
  std::string error;
  std::map<std::string, DerivedAccountDetails> derivations;
};

struct ConversionResultArgs : core::Args {
  bool success = false;
};

}  // namespace velkor::accounts
