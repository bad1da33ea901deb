#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "codecs/wallet/suggested_fees_dto.h"
#include "codecs/wallet/transaction_path_dto.h"

// Readers of fee suggestions and route legs in the backend's long form and in
// the system's own short form (what QML hands back).
namespace velkor::transaction {

using codecs::SuggestedFeesDto;
using codecs::TransactionPathDto;

// The backend's keys; every fee a decimal string, kept exactly. Throws on a
// missing "gasPrice" or "baseFee" and on a fee that does not read.
[[nodiscard]] std::shared_ptr<SuggestedFeesDto> toSuggestedFeesDto(
    const nlohmann::ordered_json& value);
// The short keys: a fee's exact text ("maxFeePerGasMText") where it reads,
// else its number; anything missing, negative or of another type is 0.
[[nodiscard]] std::shared_ptr<SuggestedFeesDto> decodeSuggestedFeesDto(
    const nlohmann::ordered_json& value);

// One backend leg ("BridgeName", "From", "AmountIn" as hex, ...). Throws on a
// missing network, fee suggestion or cost, and on unreadable numbers.
[[nodiscard]] std::shared_ptr<TransactionPathDto> toTransactionPathDto(
    const nlohmann::ordered_json& value);
// One leg as the system writes it (amounts as decimal strings). The marks and
// the locked flag are not read.
[[nodiscard]] std::shared_ptr<TransactionPathDto> convertToTransactionPathDto(
    const nlohmann::ordered_json& value);

}  // namespace velkor::transaction
