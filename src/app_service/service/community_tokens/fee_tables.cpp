/*
 * Converts the gas and fee tables to JSON arrays and back. Both readers hand a small entry parser
 * to one shared loop, which looks up each element's key and value, stores the pair and turns an
 * exception into a log line. A wrongly shaped entry therefore throws inside the helpers, while a
 * number of the wrong kind just becomes 0.
 */
#include "app_service/service/community_tokens/fee_tables.h"

#include <exception>
#include <stdexcept>

#include "app_service/service/transaction/dto/route_readers.h"
#include "logging/logger.h"

namespace velkor::community_tokens {

namespace {

using Json = nlohmann::ordered_json;

const logging::Logger kLog{"community-tokens-service"};

// The returned reference points into json, so it is valid only while that node lives.
const Json& member(const Json& json, const char* key) {
  if (!json.is_object()) throw std::invalid_argument("an entry is not an object");
  const auto it = json.find(key);
  if (it == json.end()) throw std::invalid_argument(std::string("an entry has no \"") + key + "\"");
  return *it;
}

std::int64_t integerOrZero(const Json& value) {
  if (!value.is_number_integer()) return 0;
  // The JSON parser stores non-negative integers as unsigned, so a value such as
  // 9223372036854775808 can arrive here. It has no int64 form and reads as 0.
  if (value.is_number_unsigned() &&
      value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
    return 0;
  return value.get<std::int64_t>();
}

template <class Table, class Read>
Table readTable(const Json& json, const char* failure, Read read) {
  // Declared outside the try so that entries read before a failure survive it: when the third of
  // five elements is bad, the first two are returned.
  Table table;
  if (!json.is_array()) return table;
  try {
    for (const auto& element : json) {
      auto [key, value] = read(member(element, "key"), member(element, "value"));
      table.insert_or_assign(std::move(key), std::move(value));
    }
  } catch (const std::exception& e) {
    kLog.error(failure, {{"message", e.what()}});
  }
  return table;
}

}  // namespace

Json toJson(const ContractTuple& tuple) {
  return Json{{"address", tuple.address}, {"chainId", tuple.chainId}};
}

ContractTuple toContractTuple(const Json& json) {
  ContractTuple tuple;
  tuple.chainId = integerOrZero(member(json, "chainId"));
  const Json& address = member(json, "address");
  if (address.is_string()) tuple.address = address.get<std::string>();
  return tuple;
}

Json tableToJsonArray(const GasTable& table) {
  Json out = Json::array();
  // Entries come out in map order, by chain id and then by address.
  for (const auto& [key, gas] : table) out.push_back(Json{{"key", toJson(key)}, {"value", gas}});
  return out;
}

Json tableToJsonArray(const FeeTable& table) {
  Json out = Json::array();
  for (const auto& [chainId, fees] : table)
    out.push_back(Json{{"key", chainId}, {"value", codecs::toJson(fees)}});
  return out;
}

GasTable toGasTable(const Json& json) {
  return readTable<GasTable>(json, "Error converting to gas table",
                             [](const Json& key, const Json& value) {
                               return std::pair{toContractTuple(key), integerOrZero(value)};
                             });
}

FeeTable toFeeTable(const Json& json) {
  return readTable<FeeTable>(
      json, "Error converting to fee table", [](const Json& key, const Json& value) {
        // Checked before the decoded result is dereferenced; the throw ends the reading in
        // readTable.
        if (!value.is_object()) throw std::invalid_argument("a fee entry is not an object");
        return std::pair{integerOrZero(key), *transaction::decodeSuggestedFeesDto(value)};
      });
}

}  // namespace velkor::community_tokens
