#include "codecs/community/token_criteria_dto.h"

namespace velkor::codecs {

Json toJson(const TokenCriteriaDto& r) {
  Json addresses = emptyObject();
  for (const auto& [chainId, address] : r.contractAddresses)
    addresses[std::to_string(chainId)] = address;
  Json out = emptyObject();
  out["contract_addresses"] = std::move(addresses);
  out["type"] = jsonOrdinal(r.type);
  out["symbol"] = r.symbol;
  out["name"] = r.name;
  out["amount"] = r.amount;
  out["decimals"] = r.decimals;
  out["tokenIds"] = toJsonArray(r.tokenIds);
  out["ens_pattern"] = r.ensPattern;
  return out;
}

}  // namespace velkor::codecs
