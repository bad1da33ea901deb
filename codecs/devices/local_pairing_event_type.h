#pragma once

#include <cstdint>
#include <string_view>

namespace velkor::devices {

// The kind of one local-pairing event, from the "type" text of the backend's
// "localPairing" signal.
enum class LocalPairingEventType : std::int32_t {
  EventUnknown = -1,
  EventConnectionError = 0,
  EventConnectionSuccess = 1,
  EventTransferError = 2,
  EventTransferSuccess = 3,
  EventReceivedAccount = 4,
  EventReceivedInstallation = 5,
  EventProcessSuccess = 6,
  EventProcessError = 7,
};

// Exact comparison with the wire texts; anything else is EventUnknown.
[[nodiscard]] LocalPairingEventType parseLocalPairingEventType(std::string_view text);
// The value's name ("EventReceivedAccount"), for log lines.
[[nodiscard]] std::string_view nameOf(LocalPairingEventType type);

// What a local-pairing event is about, carried on the wire as its number.
enum class LocalPairingAction : std::uint8_t {
  ActionUnknown = 0,
  ActionConnect = 1,
  ActionPairingAccount = 2,
  ActionSyncDevice = 3,
  ActionPairingInstallation = 4,
};

// 1 to 4 give their value; every other number ActionUnknown.
[[nodiscard]] LocalPairingAction parseLocalPairingAction(std::int64_t value);
[[nodiscard]] std::string_view nameOf(LocalPairingAction action);

}  // namespace velkor::devices
