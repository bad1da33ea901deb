/*
 * Finds the function that runs a flow from the number the app sends, by searching a fixed table.
 */
#include "flows.h"

#include <array>
#include <utility>

#include "protocol.h"

namespace velkor::mondrel {
namespace {

// The size must follow the list: a longer list does not compile, but a shorter one is filled up
// with entries whose function pointer is null.
constexpr std::array<std::pair<FlowType, FlowBody>, 14> kFlows = {{
    {FlowType::GetAppInfo, &getAppInfoFlow},
    {FlowType::RecoverAccount, &recoverAccountFlow},
    {FlowType::LoadAccount, &loadAccountFlow},
    {FlowType::Login, &loginFlow},
    {FlowType::ExportPublic, &exportPublicFlow},
    {FlowType::Sign, &signFlow},
    {FlowType::ChangePin, &changePinFlow},
    {FlowType::ChangePuk, &changePukFlow},
    {FlowType::ChangePairing, &changePairingFlow},
    {FlowType::UnpairThis, &unpairThisFlow},
    {FlowType::UnpairOthers, &unpairOthersFlow},
    {FlowType::DeleteAccountAndUnpair, &deleteAccountAndUnpairFlow},
    {FlowType::StoreMetadata, &storeMetadataFlow},
    {FlowType::GetMetadata, &getMetadataFlow},
}};

}  // namespace

// Compares as int instead of casting the number to FlowType, so an unknown number simply matches
// nothing.
std::optional<FlowBody> flowBody(int flowType) {
  for (const auto& [type, body] : kFlows) {
    if (static_cast<int>(type) == flowType) return body;
  }
  return std::nullopt;
}

}  // namespace velkor::mondrel
