#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/core/tasks/common/record_fields.h"
#include "app/core/tasks/common/task_arg.h"
#include "codecs/wallet/mondrel_dto.h"

namespace velkor::wallet_account {

// The smart-card record as it travels inside a task text: a bare "$type"
// "MondrelDto" and the field names as keys (not the backend's hyphenated ones).
struct TaskMondrelDto : MondrelDto {
  static constexpr std::string_view typeName = "MondrelDto";
  static constexpr auto fields() {
    using T = TaskMondrelDto;
    return std::tuple{
        core::field<T, std::string>("mondrelUid", &T::mondrelUid),
        core::field<T, std::string>("mondrelName", &T::mondrelName),
        core::field<T, bool>("mondrelLocked", &T::mondrelLocked),
        core::field<T, std::vector<std::string>>("accountsAddresses", &T::accountsAddresses),
        core::field<T, std::string>("keyUid", &T::keyUid)};
  }
};

// The tokens of the listed accounts; answers "onAllTokensBuilt".
struct BuildTokensTaskArg : core::QObjectTaskArg {
  std::vector<std::string> accounts;
  bool storeResult = false;
  std::uint64_t build = 0;  // the service's count of builds when this one began

  static constexpr std::string_view typeName = "BuildTokensTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("accounts", &BuildTokensTaskArg::accounts),
                      core::field("storeResult", &BuildTokensTaskArg::storeResult),
                      core::field("build", &BuildTokensTaskArg::build)};
  }
};

// Stores a smart card with its accounts (or adds the accounts to a known
// card); answers "onMondrelAdded".
struct AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg : core::QObjectTaskArg {
  TaskMondrelDto mondrel;
  bool accountsComingFromMondrel = false;

  static constexpr std::string_view typeName = "AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg";
  static constexpr auto fields() {
    using A = AddMondrelOrAddAccountsIfMondrelIsAddedTaskArg;
    return std::tuple{core::field("mondrel", &A::mondrel),
                      core::field("accountsComingFromMondrel", &A::accountsComingFromMondrel)};
  }
};

// Removes accounts that moved onto a card; answers
// "onMigratedAccountsForMondrelRemoved".
struct RemoveMigratedAccountsForMondrelTaskArg : core::QObjectTaskArg {
  TaskMondrelDto mondrel;

  static constexpr std::string_view typeName = "RemoveMigratedAccountsForMondrelTaskArg";
  static constexpr auto fields() {
    return std::tuple{core::field("mondrel", &RemoveMigratedAccountsForMondrelTaskArg::mondrel)};
  }
};

// Addresses of derivation paths under a keypair the profile holds; answers
// "onDerivedAddressesFetched". The password is a secret: the task text is
// masked wherever it is logged. Written password, derivedFrom, paths.
struct FetchDerivedAddressesTaskArg : core::QObjectTaskArg {
  std::vector<std::string> paths;
  std::string password;
  std::string derivedFrom;

  static constexpr std::string_view typeName = "FetchDerivedAddressesTaskArg";
  static constexpr auto fields() {
    using A = FetchDerivedAddressesTaskArg;
    return std::tuple{core::field("password", &A::password),
                      core::field("derivedFrom", &A::derivedFrom), core::field("paths", &A::paths)};
  }
};

// Whether each address is an account already, else its details on the
// chain; answers "onAddressDetailsFetched" once per address.
struct FetchDetailsForAddressesTaskArg : core::QObjectTaskArg {
  std::string uniqueId;
  std::int64_t chainId = 0;
  std::vector<std::string> addresses;

  static constexpr std::string_view typeName = "FetchDetailsForAddressesTaskArg";
  static constexpr auto fields() {
    using A = FetchDetailsForAddressesTaskArg;
    return std::tuple{core::field("uniqueId", &A::uniqueId), core::field("chainId", &A::chainId),
                      core::field("addresses", &A::addresses)};
  }
};

// Task procedures (pool workers); each takes its argument's JSON text.
void buildTokensTask(const std::string& argText);
void addMondrelOrAddAccountsIfMondrelIsAddedTask(const std::string& argText);
void removeMigratedAccountsForMondrelTask(const std::string& argText);
void fetchDerivedAddressesTask(const std::string& argText);
void fetchDetailsForAddressesTask(const std::string& argText);

// The pause after each address's details.
inline constexpr int kAddressDetailsPauseMs = 250;

}  // namespace velkor::wallet_account
