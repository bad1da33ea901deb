#pragma once

#include <string>
#include <vector>

#include "backend/rpc_core.h"

// The backend's register of known smart cards and the wallet accounts that
// live on them ("accounts_" methods), used by the wallet-account service.
namespace velkor::backend::mondrel {

[[nodiscard]] RpcResponse addMondrelOrAddAccountsIfMondrelIsAdded(
    const std::string& cardUid, const std::string& cardName, const std::string& keyUid,
    const std::vector<std::string>& accountAddresses, bool accountsComingFromMondrel);
[[nodiscard]] RpcResponse removeMigratedAccountsForMondrel(
    const std::string& cardUid, const std::vector<std::string>& accountAddresses);
[[nodiscard]] RpcResponse getAllKnownMondrels();
[[nodiscard]] RpcResponse getAllKnownMondrelsGroupedByKeyUID();
[[nodiscard]] RpcResponse getMondrelByKeyUID(const std::string& keyUid);
[[nodiscard]] RpcResponse setMondrelName(const std::string& cardUid, const std::string& name);
[[nodiscard]] RpcResponse mondrelLocked(const std::string& cardUid);
[[nodiscard]] RpcResponse mondrelUnlocked(const std::string& cardUid);
[[nodiscard]] RpcResponse updateMondrelUID(const std::string& oldCardUid,
                                           const std::string& newCardUid);

}  // namespace velkor::backend::mondrel
