#include "backend/mondrel/mondrel_records.h"

#include "backend/rpc_call.h"

namespace velkor::backend::mondrel {

RpcResponse addMondrelOrAddAccountsIfMondrelIsAdded(
    const std::string& cardUid, const std::string& cardName, const std::string& keyUid,
    const std::vector<std::string>& accountAddresses, bool accountsComingFromMondrel) {
  return rpc("accounts_addMondrelOrAddAccountsIfMondrelIsAdded", cardUid, cardName, keyUid,
             accountAddresses, accountsComingFromMondrel);
}

RpcResponse removeMigratedAccountsForMondrel(const std::string& cardUid,
                                             const std::vector<std::string>& accountAddresses) {
  return rpc("accounts_removeMigratedAccountsForMondrel", cardUid, accountAddresses);
}

RpcResponse getAllKnownMondrels() { return rpc("accounts_getAllKnownMondrels"); }

RpcResponse getAllKnownMondrelsGroupedByKeyUID() {
  return rpc("accounts_getAllKnownMondrelsGroupedByKeyUID");
}

RpcResponse getMondrelByKeyUID(const std::string& keyUid) {
  return rpc("accounts_getMondrelByKeyUID", keyUid);
}

RpcResponse setMondrelName(const std::string& cardUid, const std::string& name) {
  return rpc("accounts_setMondrelName", cardUid, name);
}

RpcResponse mondrelLocked(const std::string& cardUid) {
  return rpc("accounts_mondrelLocked", cardUid);
}

RpcResponse mondrelUnlocked(const std::string& cardUid) {
  return rpc("accounts_mondrelUnlocked", cardUid);
}

RpcResponse updateMondrelUID(const std::string& oldCardUid, const std::string& newCardUid) {
  return rpc("accounts_updateMondrelUID", oldCardUid, newCardUid);
}

}  // namespace velkor::backend::mondrel
