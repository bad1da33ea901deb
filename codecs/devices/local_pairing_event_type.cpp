#include "codecs/devices/local_pairing_event_type.h"

#include <array>
#include <utility>

namespace velkor::devices {
namespace {

using T = LocalPairingEventType;

// In the order the texts are compared.
constexpr std::array<std::pair<std::string_view, T>, 8> kWireTexts{{
    {"connection-error", T::EventConnectionError},
    {"connection-success", T::EventConnectionSuccess},
    {"transfer-error", T::EventTransferError},
    {"transfer-success", T::EventTransferSuccess},
    {"process-success", T::EventProcessSuccess},
    {"process-error", T::EventProcessError},
    {"received-account", T::EventReceivedAccount},
    {"received-installation", T::EventReceivedInstallation},
}};

constexpr std::array<std::pair<T, std::string_view>, 9> kTypeNames{{
    {T::EventUnknown, "EventUnknown"},
    {T::EventConnectionError, "EventConnectionError"},
    {T::EventConnectionSuccess, "EventConnectionSuccess"},
    {T::EventTransferError, "EventTransferError"},
    {T::EventTransferSuccess, "EventTransferSuccess"},
    {T::EventReceivedAccount, "EventReceivedAccount"},
    {T::EventReceivedInstallation, "EventReceivedInstallation"},
    {T::EventProcessSuccess, "EventProcessSuccess"},
    {T::EventProcessError, "EventProcessError"},
}};

constexpr std::array<std::string_view, 5> kActionNames{"ActionUnknown", "ActionConnect",
                                                       "ActionPairingAccount", "ActionSyncDevice",
                                                       "ActionPairingInstallation"};

}  // namespace

LocalPairingEventType parseLocalPairingEventType(std::string_view text) {
  for (const auto& [wire, type] : kWireTexts) {
    if (wire == text) return type;
  }
  return T::EventUnknown;
}

std::string_view nameOf(LocalPairingEventType type) {
  for (const auto& [value, name] : kTypeNames) {
    if (value == type) return name;
  }
  return "EventUnknown";
}

LocalPairingAction parseLocalPairingAction(std::int64_t value) {
  return value >= 1 && value <= 4 ? static_cast<LocalPairingAction>(value)
                                  : LocalPairingAction::ActionUnknown;
}

std::string_view nameOf(LocalPairingAction action) {
  const auto index = static_cast<std::size_t>(action);
  return index < kActionNames.size() ? kActionNames[index] : kActionNames[0];
}

}  // namespace velkor::devices
