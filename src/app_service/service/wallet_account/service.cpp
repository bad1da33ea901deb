#include "app_service/service/wallet_account/service.h"

#include <memory>

namespace velkor::wallet_account {

WalletAccountService::WalletAccountService(core::EventEmitter& events) : events_(events) {}

void WalletAccountService::updateMondrelUid(const std::string& oldMondrelUid,
                                            const std::string& newMondrelUid) {
  mondrelUidUpdates_.emplace_back(oldMondrelUid, newMondrelUid);
  auto args = std::make_shared<MondrelArgs>();
  args->oldMondrelUid = oldMondrelUid;
  args->mondrelUid = newMondrelUid;
  events_.emit(kEventMondrelUidUpdated, args);
}

void WalletAccountService::setMondrelUnlocked(const std::string& keyUid,
                                              const std::string& mondrelUid) {
  mondrelsUnlocked_.emplace_back(keyUid, mondrelUid);
  auto args = std::make_shared<MondrelArgs>();
  args->keyUid = keyUid;
  args->mondrelUid = mondrelUid;
  events_.emit(kEventMondrelUnlocked, args);
}

void WalletAccountService::init() { initialised_ = true; }

void WalletAccountService::dispose() noexcept { disposed_ = true; }

}  // namespace velkor::wallet_account
