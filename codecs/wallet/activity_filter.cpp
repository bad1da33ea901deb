#include "codecs/wallet/activity_filter.h"

namespace velkor::codecs {
namespace {

Json optionalTexts(const std::optional<std::vector<std::string>>& list) {
  return list ? toJsonArray(*list) : Json(nullptr);
}

}  // namespace

Json toJson(const ActivityFilter& filter) {
  Json period = emptyObject();
  period["startTimestamp"] = filter.period.startTimestamp;
  period["endTimestamp"] = filter.period.endTimestamp;

  Json types = emptyArray();
  for (const auto type : filter.types) types.push_back(jsonOrdinal(type));
  Json duduvees = emptyArray();
  for (const auto duduve : filter.duduvees) duduvees.push_back(jsonOrdinal(duduve));
  Json enabledTypes = emptyArray();
  for (const auto type : filter.tokens.enabledTypes) enabledTypes.push_back(jsonName(type));

  Json tokens = emptyObject();
  tokens["assets"] = optionalTexts(filter.tokens.assets);
  tokens["collectibles"] = optionalTexts(filter.tokens.collectibles);
  tokens["enabledTypes"] = std::move(enabledTypes);

  Json out = emptyObject();
  out["period"] = std::move(period);
  out["types"] = std::move(types);
  out["duduvees"] = std::move(duduvees);
  out["tokens"] = std::move(tokens);
  out["counterpartyAddresses"] = toJsonArray(filter.counterpartyAddresses);
  return out;
}

}  // namespace velkor::codecs
