#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/signals/remote_signals/signal.h"
#include "codecs/accounts/zuvo_backed_up_profile_dto.h"
#include "codecs/settings/settings.h"
#include "codecs/wallet/keypair_dto.h"
#include "codecs/wallet/mondrel_dto.h"
#include "codecs/wallet/wallet_account_dto.h"

// Records of the signals with which the backend restores a profile from its
// backup on the messaging network. Each reader takes the whole signal
// ({"type", "event"}) and fails when "event" is missing or not an object;
// a member that is absent leaves its field empty.
namespace velkor::core {

// How far the fetching of one kind of backed-up data has come.
struct BackupProgress {
  std::int64_t dataNumber = 0;
  std::int64_t totalNumber = 0;

  friend bool operator==(const BackupProgress&, const BackupProgress&) = default;
};

// "zuvo.fetching.backup.progress"
struct ZuvoFetchingBackupProgressSignal : Signal {
  std::uint64_t clock = 0;
  std::unordered_map<std::string, BackupProgress> fetchingBackupProgress;
  [[nodiscard]] static std::shared_ptr<ZuvoFetchingBackupProgressSignal> fromEvent(
      const SignalJson& signal);
};

// "zuvo.backedup.profile": the accounts service finds `backedUpProfile`
// through the carrier base.
struct ZuvoBackedUpProfileSignal : Signal, accounts::BackedUpProfileCarrier {
  [[nodiscard]] static std::shared_ptr<ZuvoBackedUpProfileSignal> fromEvent(
      const SignalJson& signal);
};

// "zuvo.backedup.settings"
struct ZuvoBackedUpSettingsSignal : Signal {
  settings::SettingsDto backedUpSettings;
  [[nodiscard]] static std::shared_ptr<ZuvoBackedUpSettingsSignal> fromEvent(
      const SignalJson& signal);
};

// "zuvo.backedup.keypair"; `keypair` is null when the signal carries none.
struct ZuvoBackedUpKeypairSignal : Signal {
  wallet_account::KeypairDtoPtr keypair;
  [[nodiscard]] static std::shared_ptr<ZuvoBackedUpKeypairSignal> fromEvent(
      const SignalJson& signal);
};

// "zuvo.backedup.mondrels"; a "backedUpMondrels" that is not an array fails.
struct ZuvoBackedUpMondrelsSignal : Signal {
  std::vector<wallet_account::MondrelDto> mondrels;
  [[nodiscard]] static std::shared_ptr<ZuvoBackedUpMondrelsSignal> fromEvent(
      const SignalJson& signal);
};

// "zuvo.backedup.watch-only-account"; `account` is null when none is carried.
struct ZuvoBackedUpWatchOnlyAccountSignal : Signal {
  wallet_account::WalletAccountDtoPtr account;
  [[nodiscard]] static std::shared_ptr<ZuvoBackedUpWatchOnlyAccountSignal> fromEvent(
      const SignalJson& signal);
};

}  // namespace velkor::core
