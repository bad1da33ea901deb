/*
 * Lets a fixed set of read-only Ethereum JSON-RPC methods through to a chain node, after checking
 * their parameters. A table maps each method to an ordered list of check functions; each check
 * either throws an "invalid params" error or returns the value to send on. Calls and gas estimates
 * also get a bounded gas amount. Log queries take a path of their own, which limits the block
 * range before the request and the number of results after it. Methods outside the table are
 * refused and do not reach the node.
 */
#include "chain_reads.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "dapp_signer.h"
#include "velkor_chain/u256.h"
#include "wallet/wallet_runtime.h"

namespace velkor::standin {

namespace {

// The code JSON-RPC 2.0 reserves for invalid parameters. Exceeded log limits get a code of their
// own, so a caller can tell "ask for less" from "malformed".
constexpr int kInvalidParams = -32602;
constexpr int kLimitExceeded = -32005;
constexpr std::size_t kMaxLogAddresses = 100;
constexpr std::size_t kMaxTopicAlternatives = 100;
// Applies twice: to the entries of an access list and to the storage keys of each entry.
constexpr std::size_t kMaxAccessListEntries = 1000;
constexpr std::uint64_t kMaxFeeHistoryBlocks = 1024;
constexpr std::size_t kMaxRewardPercentiles = 100;
// Quantities are at most 256 bits; block numbers and indexes 64.
constexpr std::size_t kWordDigits = 64;
// 16 hex digits are 64 bits, so a value that passed this limit fits std::uint64_t without losing
// digits.
constexpr std::size_t kNumberDigits = 16;

// Checks one parameter (named for the error) and gives what goes to the node.
using Check = Json (*)(const Json&, const std::string&);

// Being [[noreturn]], it ends a check on the spot: the code after a failed test may rely on the
// tested condition.
[[noreturn]] void invalid(const std::string& what) {
  throw ApiError("invalid params: " + what, kInvalidParams);
}

// True for an empty text as well, so callers that need digits must test the length themselves.
bool isHex(std::string_view digits) {
  return digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// The view points into the string held by the JSON value and is valid only as long as that value
// is. The type is tested first because get_ref throws an error of its own on a non-string.
std::string_view textOf(const Json& value, const std::string& name, const char* form) {
  if (!value.is_string()) invalid(name + " must be " + form);
  return value.get_ref<const std::string&>();
}

Json address(const Json& value, const std::string& name) {
  const std::string_view text = textOf(value, name, "an address");
  // 42 characters are "0x" and 40 digits. Upper and lower case are both accepted, and a mixed-case
  // checksum is not verified.
  if (text.size() != 42 || !text.starts_with("0x") || !isHex(text.substr(2))) {
    invalid(name + " must be an address of 40 hex digits");
  }
  return value;
}

Json hash(const Json& value, const std::string& name) {
  const std::string_view text = textOf(value, name, "a 32-byte hash");
  if (text.size() != 66 || !text.starts_with("0x") || !isHex(text.substr(2))) {
    invalid(name + " must be a 32-byte hash of 64 hex digits");
  }
  return value;
}

// "0x0", or "0x" and hex digits without leading zeros, of at most `digits`.
Json quantityOf(const Json& value, const std::string& name, std::size_t digits) {
  const std::string_view text = textOf(value, name, "a hex quantity");
  // A text without "0x" becomes an empty rest, so the test for emptiness below also catches the
  // missing prefix. "0x0" and "0x1f" pass; "0x", "1f" and "0x01" do not.
  const std::string_view rest = text.starts_with("0x") ? text.substr(2) : std::string_view();
  if (rest.empty() || rest.size() > digits || !isHex(rest) || (rest.size() > 1 && rest[0] == '0')) {
    invalid(name + " must be a hex quantity (\"0x\" and at most " + std::to_string(digits) +
            " digits, no leading zeros)");
  }
  return value;
}
Json quantity(const Json& value, const std::string& name) {
  return quantityOf(value, name, kWordDigits);
}
// For values that are later turned into 64-bit integers, such as block numbers.
Json number(const Json& value, const std::string& name) {
  return quantityOf(value, name, kNumberDigits);
}

Json data(const Json& value, const std::string& name) {
  const std::string_view text = textOf(value, name, "hex data");
  // The prefix is two characters, so the whole text has an even length exactly when the digits do.
  // A bare "0x" passes as empty data.
  if (!text.starts_with("0x") || text.size() % 2 != 0 || !isHex(text.substr(2))) {
    invalid(name + " must be hex data (\"0x\" and an even number of hex digits)");
  }
  // The prefix is known to be there, so the subtraction cannot wrap. "0x12345678" has 10
  // characters: (10 - 2) / 2 = 4 bytes.
  if ((text.size() - 2) / 2 > kMaxCallDataBytes) {
    invalid(name + " holds more than " + std::to_string(kMaxCallDataBytes) + " bytes");
  }
  return value;
}

bool isBlockName(std::string_view text) {
  return text == "latest" || text == "earliest" || text == "pending" || text == "safe" ||
         text == "finalized";
}

// A text that is not one of the names is tried as a number, so a misspelt name is reported as a
// bad quantity.
Json block(const Json& value, const std::string& name) {
  if (value.is_string() && isBlockName(value.get_ref<const std::string&>())) return value;
  if (!value.is_string()) {
    invalid(name + " must be a block number or one of latest, earliest, pending, safe, finalized");
  }
  return number(value, name);
}

Json boolean(const Json& value, const std::string& name) {
  if (!value.is_boolean()) invalid(name + " must be true or false");
  return value;
}

// Each entry is rebuilt from its two known members, so extra ones are dropped. A missing address
// turns into null, which the address check refuses; missing storage keys become an empty list.
Json accessList(const Json& value, const std::string& name) {
  if (!value.is_array() || value.size() > kMaxAccessListEntries) {
    invalid(name + " must be a list of at most " + std::to_string(kMaxAccessListEntries) +
            " entries");
  }
  Json out = Json::array();
  for (const Json& entry : value) {
    if (!entry.is_object()) invalid(name + " entries must be objects");
    const auto keys = entry.find("storageKeys");
    Json checked = {{"address", address(entry.value("address", Json()), name + " address")},
                    {"storageKeys", Json::array()}};
    if (keys != entry.end()) {
      if (!keys->is_array() || keys->size() > kMaxAccessListEntries) {
        invalid(name + " storage keys must be a list of hashes");
      }
      for (const Json& key : *keys) checked["storageKeys"].push_back(hash(key, name + " key"));
    }
    out.push_back(checked);
  }
  return out;
}

// A call as eth_call and eth_estimateGas take it. What the node reads of it
// goes along checked; members libraries add for themselves (a network id, a
// hardfork name) stay behind.
Json callObject(const Json& value, const std::string& name) {
  if (!value.is_object()) invalid(name + " must be a transaction object");
  // Only members listed here, and "to", reach the node. To let a new member through, add it with
  // its check.
  static const std::vector<std::pair<const char*, Check>> kMembers = {
      {"from", address},
      {"gas", quantity},
      {"gasPrice", quantity},
      {"maxFeePerGas", quantity},
      {"maxPriorityFeePerGas", quantity},
      {"value", quantity},
      {"nonce", quantity},
      {"type", quantity},
      {"chainId", quantity},
      {"data", data},
      {"input", data},
      {"accessList", accessList}};
  Json out = Json::object();
  if (const auto to = value.find("to"); to != value.end() && !to->is_null()) {
    out["to"] = address(*to, name + " \"to\"");
  }
  for (const auto& [member, check] : kMembers) {
    const auto it = value.find(member);
    // A null member counts as absent and is left out of the call.
    if (it == value.end() || it->is_null()) continue;
    out[member] = check(*it, name + " \"" + member + "\"");
  }
  // Both names carry the same bytes, and which one a node prefers is not for the caller to guess,
  // so both may be given only when equal. They are compared as text, so letter case counts.
  if (out.contains("data") && out.contains("input") && out["data"] != out["input"]) {
    invalid(name + " holds \"data\" and \"input\" that differ");
  }
  return out;
}

Json percentiles(const Json& value, const std::string& name) {
  if (!value.is_array() || value.size() > kMaxRewardPercentiles) {
    invalid(name + " must be a list of at most " + std::to_string(kMaxRewardPercentiles) +
            " percentiles");
  }
  // Starting at 0 also rules out negative values. Equal neighbours are allowed: [10, 50, 50]
  // passes, [50, 10] does not.
  double last = 0;
  for (const Json& p : value) {
    if (!p.is_number() || p.get<double>() < last || p.get<double>() > 100) {
      invalid(name + " must rise from 0 to 100");
    }
    last = p.get<double>();
  }
  return value;
}

// Accepts a plain JSON number or a hex quantity and passes it on in the form it came.
Json blockCount(const Json& value, const std::string& name) {
  std::uint64_t count = 0;
  if (value.is_number_unsigned()) {
    count = value.get<std::uint64_t>();
  } else {
    // Called for its check alone: it throws on anything parseHex could not read, which is why the
    // result below is dereferenced without a test. "0x400" is 1024 and passes, "0x401" is one
    // block too many.
    quantityOf(value, name, kNumberDigits);
    count = chain::parseHex(value.get_ref<const std::string&>())->convert_to<std::uint64_t>();
  }
  if (count < 1 || count > kMaxFeeHistoryBlocks) {
    invalid(name + " must count 1 to " + std::to_string(kMaxFeeHistoryBlocks) + " blocks");
  }
  return value;
}

// Required parameters must stand before optional ones in a method's list, because checkedParams
// stops at the first optional one that is left out.
struct Param {
  Check check;
  bool required;
};

// Each read with its parameters in order; an optional one may be left out.
const std::map<std::string_view, std::vector<Param>>& reads() {
  // Built once, on first use. The string_view keys point to literals, which last as long as the
  // program. eth_getLogs has an empty list because getLogs checks its filter itself; the entry is
  // there so that isChainRead knows the method.
  static const std::map<std::string_view, std::vector<Param>> table = {
      {"eth_blockNumber", {}},
      {"eth_syncing", {}},
      {"eth_gasPrice", {}},
      {"eth_maxPriorityFeePerGas", {}},
      {"net_listening", {}},
      {"net_peerCount", {}},
      {"eth_getBalance", {{address, true}, {block, false}}},
      {"eth_getCode", {{address, true}, {block, false}}},
      {"eth_getTransactionCount", {{address, true}, {block, false}}},
      {"eth_getStorageAt", {{address, true}, {quantity, true}, {block, false}}},
      {"eth_getTransactionByHash", {{hash, true}}},
      {"eth_getTransactionReceipt", {{hash, true}}},
      {"eth_getBlockByNumber", {{block, true}, {boolean, true}}},
      {"eth_getBlockByHash", {{hash, true}, {boolean, true}}},
      {"eth_getBlockTransactionCountByNumber", {{block, true}}},
      {"eth_getBlockTransactionCountByHash", {{hash, true}}},
      {"eth_getTransactionByBlockNumberAndIndex", {{block, true}, {number, true}}},
      {"eth_getTransactionByBlockHashAndIndex", {{hash, true}, {number, true}}},
      {"eth_getUncleCountByBlockNumber", {{block, true}}},
      {"eth_getUncleCountByBlockHash", {{hash, true}}},
      {"eth_call", {{callObject, true}, {block, false}}},
      {"eth_estimateGas", {{callObject, true}, {block, false}}},
      {"eth_feeHistory", {{blockCount, true}, {block, true}, {percentiles, false}}},
      {"eth_getLogs", {}},
  };
  return table;
}

// Counts from 1 for the reader: index 0 of eth_call becomes "eth_call parameter 1".
std::string parameterName(const std::string& method, std::size_t i) {
  return method + " parameter " + std::to_string(i + 1);
}

// Surplus parameters are refused, not dropped, so a caller learns that they would have had no
// effect.
Json checkedParams(const std::string& method, const std::vector<Param>& spec, const Json& params) {
  if (!params.is_array()) invalid(method + " takes a list of parameters");
  if (params.size() > spec.size()) {
    invalid(method + " takes at most " + std::to_string(spec.size()) + " parameters");
  }
  Json out = Json::array();
  for (std::size_t i = 0; i < spec.size(); ++i) {
    // A left-out optional parameter is not filled in: eth_getBalance with just an address goes on
    // as a list of one. A null in its place is still given to the check, and block refuses it.
    if (i >= params.size()) {
      if (spec[i].required) invalid(parameterName(method, i) + " is missing");
      break;
    }
    out.push_back(spec[i].check(params[i], parameterName(method, i)));
  }
  return out;
}

// Expects a value that has passed number(); the parse result is not tested again.
std::uint64_t numberOf(const Json& hexNumber) {
  return chain::parseHex(hexNumber.get_ref<const std::string&>())->convert_to<std::uint64_t>();
}

// A block of a log query as a number, the head standing in for every name
// but "earliest".
std::uint64_t blockNumber(std::int64_t chainId, const Json& value,
                          std::optional<std::uint64_t>& head) {
  if (value.get_ref<const std::string&>() == "earliest") return 0;
  if (!isBlockName(value.get_ref<const std::string&>())) return numberOf(value);
  // The head is fetched at most once per query and kept in the caller's variable, so both ends of
  // a range are measured against the same block even if the chain moves on meanwhile.
  if (!head) {
    const Json latest = chainRead(chainId, "eth_blockNumber", Json::array());
    const auto parsed = latest.is_string() ? chain::parseHex(latest.get<std::string>())
                                           : std::optional<chain::U256>();
    if (!parsed) throw ApiError("the chain gave no block number");
    head = parsed->convert_to<std::uint64_t>();
  }
  return *head;
}

Json topics(const Json& value, const std::string& name) {
  // An Ethereum log has at most four topics. By position, null matches anything, an array lists
  // alternatives and a single hash must match; the order and the nulls are therefore kept.
  if (!value.is_array() || value.size() > 4) invalid(name + " must be a list of at most 4 topics");
  Json out = Json::array();
  for (const Json& topic : value) {
    if (topic.is_null()) {
      out.push_back(nullptr);
    } else if (topic.is_array()) {
      if (topic.size() > kMaxTopicAlternatives) invalid(name + " offers too many alternatives");
      Json any = Json::array();
      for (const Json& alternative : topic) any.push_back(hash(alternative, name));
      out.push_back(any);
    } else {
      out.push_back(hash(topic, name));
    }
  }
  return out;
}

// A log query over a bounded range of blocks, and a bounded answer.
Json getLogs(std::int64_t chainId, const Json& params) {
  // The filter is rebuilt member by member, so only checked values are sent and unknown members
  // stay behind.
  if (!params.is_array() || params.size() != 1 || !params[0].is_object()) {
    invalid("eth_getLogs takes one filter object");
  }
  const Json& filter = params[0];
  const std::string name = "eth_getLogs filter";
  Json out = Json::object();
  if (const auto at = filter.find("address"); at != filter.end() && !at->is_null()) {
    if (at->is_array()) {
      if (at->size() > kMaxLogAddresses) invalid(name + " names too many addresses");
      Json list = Json::array();
      for (const Json& a : *at) list.push_back(address(a, name + " address"));
      out["address"] = list;
    } else {
      out["address"] = address(*at, name + " address");
    }
  }
  if (const auto t = filter.find("topics"); t != filter.end() && !t->is_null()) {
    out["topics"] = topics(*t, name + " topics");
  }
  const auto blockHash = filter.find("blockHash");
  if (blockHash != filter.end() && !blockHash->is_null()) {
    // A block hash already fixes the one block to search, so no range is worked out for it. The
    // mere presence of a range member is refused, even if it is null.
    if (filter.contains("fromBlock") || filter.contains("toBlock")) {
      invalid(name + " takes a block hash or a range, not both");
    }
    out["blockHash"] = hash(*blockHash, name + " blockHash");
  } else {
    // An end that is missing or null means "latest", so a filter with neither covers the head
    // block alone.
    const auto from = filter.find("fromBlock");
    const auto to = filter.find("toBlock");
    const Json fromBlock = from == filter.end() || from->is_null()
                               ? Json("latest")
                               : block(*from, name + " fromBlock");
    const Json toBlock =
        to == filter.end() || to->is_null() ? Json("latest") : block(*to, name + " toBlock");
    std::optional<std::uint64_t> head;
    const std::uint64_t first = blockNumber(chainId, fromBlock, head);
    const std::uint64_t last = blockNumber(chainId, toBlock, head);
    // Testing last >= first keeps the unsigned subtraction from wrapping; a reversed range is left
    // for the node to answer. Both ends count, so with a limit of 1000, blocks 5 to 1004 pass
    // (difference 999) and 5 to 1005 do not.
    if (last >= first && last - first >= kMaxLogBlockRange) {
      throw ApiError("query covers more than " + std::to_string(kMaxLogBlockRange) +
                         " blocks: ask for a smaller range",
                     kLimitExceeded);
    }
    // Numbers are sent in place of names, so the node searches the very range that was measured,
    // even if a new block has arrived.
    out["fromBlock"] = chain::toQuantity(chain::U256(first));
    out["toBlock"] = chain::toQuantity(chain::U256(last));
  }
  Json logs = chainRead(chainId, "eth_getLogs", Json::array({out}));
  // A short range can still hold many logs, so the answer has a limit of its own. It is refused
  // whole, not cut, since a shortened list would look complete.
  if (logs.is_array() && logs.size() > kMaxLogResults) {
    throw ApiError("query returned more than " + std::to_string(kMaxLogResults) +
                       " results: ask for a smaller range",
                   kLimitExceeded);
  }
  return logs;
}

}  // namespace

// A block gas limit of zero is replaced by the default. With a limit of 30000000, a request for
// 50000000 gets 30000000, one for 21000 keeps 21000, and no request gets the smaller of the
// default and the limit.
chain::U256 pageCallGas(const std::optional<chain::U256>& given, const chain::U256& blockGasLimit) {
  const chain::U256 limit = blockGasLimit != 0 ? blockGasLimit : chain::U256(kDefaultPageCallGas);
  return std::min(given.value_or(chain::U256(kDefaultPageCallGas)), limit);
}

bool isChainRead(std::string_view method) { return reads().contains(method); }

Json checkedChainRead(std::int64_t chainId, const std::string& method, const Json& params) {
  // Has to come before the table lookup: the empty parameter list in the table would refuse the
  // filter.
  if (method == "eth_getLogs") return getLogs(chainId, params);
  const auto read = reads().find(method);
  if (read == reads().end()) throw ApiError(unsupportedMethodText(method), 4200);
  Json checked = checkedParams(method, read->second, params);
  if (method == "eth_call" || method == "eth_estimateGas") {
    // The call object is the first, required parameter of both methods, so after the check it
    // exists and is an object.
    Json& call = checked[0];
    const auto given = call.contains("gas")
                           ? chain::parseHex(call["gas"].get_ref<const std::string&>())
                           : std::nullopt;
    // Gas is set even when the caller gave none, so the amount a call may use is decided here and
    // not by the node's default.
    call["gas"] =
        chain::toQuantity(pageCallGas(given, wallet::Runtime::instance().blockGasLimit(chainId)));
  }
  return chainRead(chainId, method, checked);
}

std::string unsupportedMethodText(std::string_view method) {
  return "The method " + std::string(method) + " does not exist / is not available";
}

}  // namespace velkor::standin
