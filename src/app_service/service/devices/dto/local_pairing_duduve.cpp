/*
 * Folds the events of one pairing into a single record of mode, state and received data. Since
 * reset sets the mode to Idle, the owner has to choose Sender or Receiver afterwards, or update
 * cannot reach Finished.
 */
#include "app_service/service/devices/dto/local_pairing_duduve.h"

namespace velkor::devices {

LocalPairingDuduvePtr newLocalPairingDuduve() {
  auto duduve = std::make_shared<LocalPairingDuduve>();
  setup(*duduve);
  return duduve;
}

void setup(LocalPairingDuduve& duduve) { reset(duduve); }

void reset(LocalPairingDuduve& duduve) {
  duduve.mode = LocalPairingMode::Idle;
  duduve.state = LocalPairingState::Idle;
  duduve.error.clear();
  duduve.installation = std::make_shared<const InstallationDto>();
}

void update(LocalPairingDuduve& duduve, const LocalPairingEventArgs& event) {
  using T = LocalPairingEventType;
  // Replaced by every event, so a later event without an error clears the text although the state
  // stays Error.
  duduve.error = event.error;
  switch (event.eventType) {
    case T::EventConnectionError:
    case T::EventTransferError:
    case T::EventProcessError:
      duduve.state = LocalPairingState::Error;
      return;
    case T::EventReceivedAccount:
      if (event.accountData) {
        duduve.account = event.accountData->account;
        duduve.password = event.accountData->password;
      }
      break;
    case T::EventReceivedInstallation:
      if (event.installation) duduve.installation = event.installation;
      break;
    default:
      break;
  }
  // Error holds until a reset, yet data arriving meanwhile has already been stored above.
  if (duduve.state == LocalPairingState::Error) return;
  const bool installationDone = event.action == LocalPairingAction::ActionPairingInstallation;
  // A sender finishes on process success and a receiver on transfer success, both for the
  // installation action. Finished then survives later events, except an error.
  if (duduve.mode == LocalPairingMode::Sender && event.eventType == T::EventProcessSuccess &&
      installationDone) {
    duduve.state = LocalPairingState::Finished;
  } else if (duduve.mode == LocalPairingMode::Receiver &&
             event.eventType == T::EventTransferSuccess && installationDone) {
    duduve.state = LocalPairingState::Finished;
  } else if (duduve.state != LocalPairingState::Finished) {
    duduve.state = LocalPairingState::Transferring;
  }
}

}  // namespace velkor::devices
