#pragma once

#include <nlohmann/json.hpp>
#include <optional>

// The card flows, one function each, picked by the flow number the app sends.
// A flow returns the event of its flow result; on the way it reports actions
// and waits through its context.
namespace velkor::mondrel {

class FlowContext;

using FlowBody = nlohmann::json (*)(FlowContext&);

// nullopt for a number no flow has.
[[nodiscard]] std::optional<FlowBody> flowBody(int flowType);

nlohmann::json getAppInfoFlow(FlowContext& ctx);
nlohmann::json recoverAccountFlow(FlowContext& ctx);
nlohmann::json loadAccountFlow(FlowContext& ctx);
nlohmann::json loginFlow(FlowContext& ctx);
nlohmann::json exportPublicFlow(FlowContext& ctx);
nlohmann::json signFlow(FlowContext& ctx);
nlohmann::json changePinFlow(FlowContext& ctx);
nlohmann::json changePukFlow(FlowContext& ctx);
nlohmann::json changePairingFlow(FlowContext& ctx);
nlohmann::json unpairThisFlow(FlowContext& ctx);
nlohmann::json unpairOthersFlow(FlowContext& ctx);
nlohmann::json deleteAccountAndUnpairFlow(FlowContext& ctx);
nlohmann::json storeMetadataFlow(FlowContext& ctx);
nlohmann::json getMetadataFlow(FlowContext& ctx);

}  // namespace velkor::mondrel
