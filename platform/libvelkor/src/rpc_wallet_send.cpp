// Sending from the wallet: fee suggestions, confirmation-time classes, the
// router that splits a send over the local chains and our bridge, and the
// multi-transaction that signs and sends every leg.
#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "rpc_params.h"
#include "unlocked_key.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/indexer.h"
#include "velkor_chain/transaction.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/hd_key.h"
#include "wallet/networks.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using chain::U256;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// Gas limits of the leg kinds (measured on the local chains, with headroom).
constexpr std::uint64_t kGasCoin = 21000;
// The gasFor lambda of suggestedRoutes picks among these four by asset and by whether the leg
// stays on the destination chain. The approval limit is kept apart because a token bridge leg may
// need an approval transaction besides its own.
constexpr std::uint64_t kGasToken = 90000;
constexpr std::uint64_t kGasBridgeCoin = 100000;
constexpr std::uint64_t kGasBridgeToken = 150000;
constexpr std::uint64_t kGasApproval = 80000;
// Also the floor of the priority fee in feesOf, which covers blocks that reported no rewards at
// all.
const U256 kGwei = 1000000000;

// ---- fees ------------------------------------------------------------------

struct Fees {
  U256 gasPrice;
  U256 baseFee;
  U256 priority;
  // When false, gasPrice is the only meaningful fee, so callers test this flag before they use
  // low(), medium() or high().
  bool eip1559 = false;
  // With a base fee of 10 gwei and a priority fee of 1 gwei, low is 11, medium 21 and high 32
  // gwei. The priority fee is at least 1 gwei on such chains, so the three caps are strictly
  // increasing, and timeClass depends on that order.
  [[nodiscard]] U256 low() const { return baseFee + priority; }
  [[nodiscard]] U256 medium() const { return baseFee * 2 + priority; }
  [[nodiscard]] U256 high() const { return baseFee * 3 + priority * 2; }
};

// Anything but a readable hex string, null included, ends in an ApiError. In suggestedRoutes that
// error drops a chain from the candidates when it comes out of feesOf.
U256 hexValue(const Json& v) {
  const auto parsed = v.is_string() ? chain::parseHex(v.get<std::string>()) : std::nullopt;
  if (!parsed) throw ApiError("the chain gave an unreadable quantity");
  return *parsed;
}

// The rule: the base fee of the next block from eth_feeHistory; the priority
// fee is the median of the last blocks' 50th-percentile rewards, at least
// 1 gwei; the caps are base + priority (low), 2 × base + priority (medium)
// and 3 × base + 2 × priority (high). A chain without base fees is legacy.
Fees feesOf(std::int64_t chainId) {
  auto& rt = Runtime::instance();
  Fees f;
  f.gasPrice = hexValue(rt.call(chainId, "eth_gasPrice"));
  const Json history =
      rt.call(chainId, "eth_feeHistory", Json::array({"0x5", "latest", Json::array({50})}));
  // A reply that is not an object, or has no base fee list, takes the legacy path below instead of
  // failing.
  const Json bases =
      history.is_object() ? history.value("baseFeePerGas", Json::array()) : Json::array();
  if (!bases.is_array() || bases.empty()) {
    f.priority = 0;
    return f;
  }
  f.eip1559 = true;
  // The list has one entry more than the blocks asked for, and the last one belongs to the block
  // still to come.
  f.baseFee = hexValue(bases.back());
  std::vector<U256> rewards;
  for (const auto& r : history.value("reward", Json::array())) {
    if (r.is_array() && !r.empty()) {
      const U256 v = hexValue(r[0]);
      // Zero rewards, as empty blocks report them, are dropped so that they don't pull the median
      // down.
      if (v != 0) rewards.push_back(v);
    }
  }
  std::sort(rewards.begin(), rewards.end());
  // With an even count this takes the upper of the two middle values: for 1, 2, 3 and 4 gwei,
  // index 2 gives 3 gwei. A median of 0.2 gwei is raised to 1 gwei.
  f.priority = rewards.empty() ? kGwei : std::max(kGwei, rewards[rewards.size() / 2]);
  return f;
}

std::string gwei(const U256& wei) { return chain::formatUnits(wei, 9); }

// All amounts leave as decimal gwei strings. On a legacy chain the three caps repeat the gas
// price, so a client can read them without looking at the flag first.
Json feesJson(const Fees& f) {
  return Json{{"gasPrice", gwei(f.gasPrice)},
              {"baseFee", gwei(f.baseFee)},
              {"maxPriorityFeePerGas", gwei(f.priority)},
              {"maxFeePerGasLow", gwei(f.eip1559 ? f.low() : f.gasPrice)},
              {"maxFeePerGasMedium", gwei(f.eip1559 ? f.medium() : f.gasPrice)},
              {"maxFeePerGasHigh", gwei(f.eip1559 ? f.high() : f.gasPrice)},
              {"eip1559Enabled", f.eip1559}};
}

Json suggestedFees(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  (void)profileSnapshot(b);
  return feesJson(feesOf(chainId));
}

// The time class of a fee cap, by this rule: 0 when the cap is below the
// next base fee (it may never be included), 1 at or above the high cap
// (next block), 2 at or above the medium cap, 3 at or above the low cap,
// 4 between the base fee and the low cap (slow).
int timeClass(const Fees& f, const U256& cap) {
  // Without a base fee there is just one threshold: a cap that reaches the current gas price
  // counts as next block, a lower one as possibly never.
  if (!f.eip1559) return cap >= f.gasPrice ? 1 : 0;
  if (cap < f.baseFee) return 0;
  // The tests run from the highest cap down, so the first match is the fastest class. With a base
  // fee of 10 and a priority fee of 1 gwei, a cap of 32 gives 1, 21 gives 2, 11 gives 3, 10.5
  // gives 4 and 9 gives 0.
  if (cap >= f.high()) return 1;
  if (cap >= f.medium()) return 2;
  if (cap >= f.low()) return 3;
  return 4;
}

Json estimatedTime(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Json& capJson = param(params, 1);
  if (!capJson.is_number()) throw ApiError("the fee cap must be a number", rpc::kInvalidParams);
  // The JSON text of the number, read as decimal gwei: no binary rounding.
  const auto cap = chain::parseUnits(capJson.dump(), 9);
  if (!cap)
    throw ApiError("the fee cap must be a plain decimal number of gwei", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  // The cap is in wei by now, as are the fees: 1.5 from the client arrives here as 1500000000.
  return timeClass(feesOf(chainId), *cap);
}

// ---- routes ------------------------------------------------------------------

struct Source {
  std::int64_t chainId = 0;
  U256 usable;  // what a leg from here may carry
  bool locked = false;
  U256 lockedAmount;
};

Json networkObject(const Json& networks, std::int64_t chainId) {
  for (const auto& n : networks) {
    if (n.value("chainId", std::int64_t{0}) == chainId) return n;
  }
  // An unknown chain gives an empty object, so a route's From or To is then {} and not null.
  return Json::object();
}

// Works in stages: parse the input, find the chains that carry the asset and answer, choose one
// destination, work out what each source can carry, fill the amount with legs, then describe each
// leg. Input errors throw, while a send that cannot be covered returns a null Best.
Json suggestedRoutes(Backend& b, const Json& params) {
  const std::string account = textParam(params, 1);
  const auto amount = chain::parseHex(textParam(params, 2));
  const std::string symbol = textParam(params, 3);
  const auto disabledFrom = chainIdList(param(params, 4));
  const auto disabledTo = chainIdList(param(params, 5));
  const auto preferred = chainIdList(param(params, 6));
  const Json& lockedJson = params.size() > 8 ? params[8] : Json::object();
  if (!amount || *amount == 0)
    throw ApiError("the amount must be a positive hex quantity", rpc::kInvalidParams);
  if (!chain::abi::parseAddress(account))
    throw ApiError("invalid address: " + account, rpc::kInvalidParams);
  const Profile p = profileSnapshot(b);
  auto& rt = Runtime::instance();
  const auto m = rt.manifest();
  const Json networks =
      networkList(p.storedNetworks, [&rt](std::int64_t id) { return rt.endpoint(id); });
  // The comparison is exact, so any other spelling is looked up as a token symbol.
  const bool coin = symbol == "ETH";
  auto has = [](const std::vector<std::int64_t>& v, std::int64_t id) {
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  std::map<std::int64_t, U256> locked;
  if (lockedJson.is_object()) {
    for (auto it = lockedJson.begin(); it != lockedJson.end(); ++it) {
      const auto v =
          it.value().is_string() ? chain::parseHex(it.value().get<std::string>()) : std::nullopt;
      const auto id = chain::parseDecimal(it.key());
      // The upper bound guarantees that the id fits the signed 64-bit conversion below.
      if (!v || !id || *id > 1000000000000ULL)
        throw ApiError("locked amounts must be hex quantities under decimal chain ids",
                       rpc::kInvalidParams);
      locked[id->convert_to<std::int64_t>()] = *v;
    }
  }
  // Chains of the mode that carry the asset and answer.
  std::vector<std::int64_t> chains;
  std::map<std::int64_t, Fees> fees;
  for (const auto id : modeChainIds(p)) {
    const auto* c = m->chain(id);
    // The null test has to come first. This filter is also what lets tokenOf dereference the token
    // later without a check of its own.
    if (c == nullptr || (!coin && c->token(symbol) == nullptr)) continue;
    try {
      // A chain enters the list only after its fees were read, so later uses of fees[id] find a
      // filled entry rather than inserting a blank one.
      fees[id] = feesOf(id);
      chains.push_back(id);
    } catch (const ApiError&) {
    }
  }
  std::vector<std::int64_t> targets;
  // The order of the list matters, since the first target left becomes the destination. A
  // preferred chain that doesn't carry the asset or didn't answer is skipped.
  for (const auto id : (preferred.empty() ? chains : preferred)) {
    if (has(chains, id) && !has(disabledTo, id)) targets.push_back(id);
  }
  Json result = {{"Best", nullptr}};
  // A null Best is the answer for "no route", here and at each early return below.
  if (targets.empty()) return result;
  const std::int64_t dest = targets.front();
  // The empty string stands for the chain's own coin, which is also how balanceAt is called for
  // it.
  auto tokenOf = [&](std::int64_t id) {
    return coin ? std::string() : m->chain(id)->token(symbol)->address;
  };
  auto gasFor = [&](std::int64_t id) {
    // A leg on the destination chain is an ordinary transfer; from any other chain it goes through
    // the bridge.
    if (id == dest) return coin ? kGasCoin : kGasToken;
    return coin ? kGasBridgeCoin : kGasBridgeToken;
  };
  // Budgeting, cost and time class all use the medium cap, so the figures of a route agree with
  // each other.
  auto feeCap = [&](std::int64_t id) {
    return fees[id].eip1559 ? fees[id].medium() : fees[id].gasPrice;
  };
  // What each allowed source can carry after paying its own gas.
  std::vector<Source> sources;
  for (const auto id : chains) {
    if (has(disabledFrom, id)) continue;
    // The destination needs no bridge for its own plain leg, but any other source does.
    if (id != dest && m->chain(id)->bridge.empty()) continue;
    const U256 coinBalance = balanceAt(id, "", account);
    // A token bridge leg also reserves gas for an approval, whether or not one turns out to be
    // needed. At a cap of 21 gwei that is (150000 + 80000) × 21 gwei = 0.00483 ETH.
    const U256 gasCost = U256(gasFor(id) + (coin || id == dest ? 0 : kGasApproval)) * feeCap(id);
    Source s{id, 0, locked.count(id) != 0, locked.count(id) ? locked[id] : U256(0)};
    // A coin leg pays its gas out of the balance it sends, so the cost is subtracted, and the
    // comparison keeps the result from going below zero. A token leg only needs enough coin for
    // gas; without it, usable stays 0 and the chain carries nothing.
    if (coin) {
      s.usable = coinBalance > gasCost ? coinBalance - gasCost : U256(0);
    } else if (coinBalance >= gasCost) {
      s.usable = balanceAt(id, tokenOf(id), account);
    }
    sources.push_back(s);
  }
  // Locked chains first, then the destination itself, then the others by what they hold.
  std::stable_sort(sources.begin(), sources.end(), [&](const Source& a, const Source& c) {
    // Each test decides only when the ones before it tie. Sources equal in all three keep the
    // order of the chain list, because the sort is stable.
    if (a.locked != c.locked) return a.locked;
    if ((a.chainId == dest) != (c.chainId == dest)) return a.chainId == dest;
    return a.usable > c.usable;
  });
  U256 remaining = *amount;
  std::vector<std::pair<Source, U256>> legs;
  // Locked amounts are taken exactly or the route is refused. With an amount of 10 and locks of 6
  // and 5, the first leaves 4 and the second no longer fits, so Best stays null. Testing against
  // remaining before subtracting also keeps it from underflowing.
  for (const auto& [id, value] : locked) {
    const auto it = std::find_if(sources.begin(), sources.end(),
                                 [id = id](const Source& s) { return s.chainId == id; });
    if (it == sources.end() || value > it->usable || value > remaining) return result;
    // A lock of zero adds no leg, but the source still counts as locked, so the loop below passes
    // it over. Locking a chain at 0 thus excludes it.
    if (value != 0) legs.emplace_back(*it, value);
    remaining -= value;
  }
  // A token's plain leg carries the call data of the whole amount, so a
  // token send is either one plain leg or bridge legs only.
  const auto destSource = std::find_if(sources.begin(), sources.end(),
                                       [&](const Source& s) { return s.chainId == dest; });
  const bool tokenDirect =
      !coin && legs.empty() && destSource != sources.end() && destSource->usable >= remaining;
  // Takes as much as possible from each source in sorted order. For a coin amount of 10, with 4 on
  // the destination and 5 and 3 elsewhere, the legs are 4, 5 and 1.
  for (const auto& s : sources) {
    if (remaining == 0) break;
    if (s.locked || s.usable == 0) continue;
    if (!coin && !tokenDirect && s.chainId == dest) continue;
    if (tokenDirect && s.chainId != dest) continue;
    const U256 take = std::min(s.usable, remaining);
    legs.emplace_back(s, take);
    remaining -= take;
  }
  // Whatever is still uncovered means the allowed sources together hold too little; a partial
  // route is not offered.
  if (remaining != 0 || legs.empty()) return result;
  if (!coin) {
    for (const auto& [s, value] : legs) {
      if (s.chainId != dest && value > balanceAt(dest, tokenOf(dest), m->chain(dest)->bridge))
        return result;
    }
  } else {
    for (const auto& [s, value] : legs) {
      if (s.chainId != dest && value > balanceAt(dest, "", m->chain(dest)->bridge)) return result;
    }
  }
  Json best = Json::array();
  for (const auto& [s, value] : legs) {
    const std::int64_t id = s.chainId;
    const bool plain = id == dest;
    const std::uint64_t gas = gasFor(id);
    bool approval = false;
    // Only a token sent over the bridge needs an allowance, since there the bridge contract moves
    // the tokens. The coin travels as the value of the transaction, and a plain transfer is made
    // by the owner.
    if (!coin && !plain) {
      const auto who = chain::abi::parseAddress(account);
      const auto spender = chain::abi::parseAddress(m->chain(id)->bridge);
      const Json allowance = rt.call(
          id, "eth_call",
          Json::array(
              {{{"to", tokenOf(id)},
                {"data", chain::abi::callHex("allowance(address,address)", {*who, *spender})}},
               "latest"}));
      // An allowance equal to the value is enough. The approval asked for below is the value of
      // this leg, not an unlimited one.
      approval = hexValue(allowance) < value;
    }
    const U256 cap = feeCap(id);
    // Cost covers the leg's own gas only, in ETH: 100000 gas at 21 gwei is 0.0021. Approval gas is
    // listed separately. As the cap is the medium one, EstimatedTime is 2 on chains with base fees
    // and 1 on legacy chains.
    best.push_back(
        Json{{"BridgeName", plain ? "Simple" : "Hop"},
             {"From", networkObject(networks, id)},
             {"To", networkObject(networks, dest)},
             {"MaxAmountIn", chain::toQuantity(s.usable)},
             {"AmountIn", chain::toQuantity(value)},
             {"AmountOut", chain::toQuantity(value)},
             {"GasAmount", gas},
             {"GasFees", feesJson(fees[id])},
             {"TokenFees", "0"},
             {"BonderFees", "0"},
             {"Cost", chain::formatUnits(U256(gas) * cap, 18)},
             {"EstimatedTime", timeClass(fees[id], cap)},
             {"AmountInLocked", s.locked},
             {"ApprovalRequired", approval},
             {"ApprovalAmountRequired", chain::toQuantity(approval ? value : U256(0))},
             {"ApprovalGasFees",
              approval ? chain::formatUnits(U256(kGasApproval) * cap, 18) : std::string("0")},
             {"ApprovalContractAddress", approval ? m->chain(id)->bridge : std::string()}});
  }
  result["Best"] = best;
  return result;
}

// ---- multi-transactions ------------------------------------------------------

struct Planned {
  std::int64_t chainId = 0;
  chain::Transaction tx;
  U256 coinOut;       // value + the most gas can cost
  std::string token;  // token whose balance the leg spends, "" for none
  U256 tokenOut;
  // The final receiver, kept for the pending record. On a bridge leg it differs from tx.to, which
  // is the bridge contract.
  std::string to;
  // Filled for bridge legs only. When empty, the pending record falls back to the command's
  // fromAsset.
  std::string symbol;
};

// A member of another type reads the same as a missing one, as an empty string, so callers only
// have to check for emptiness.
std::string text(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing quantity is 0, which plan then rejects where a value is required. Text that is present
// but malformed throws instead of passing as zero.
U256 optionalQuantity(const Json& o, const char* key) {
  const std::string t = text(o, key);
  if (t.empty()) return 0;
  const auto v = chain::parseHex(t);
  if (!v) throw ApiError(std::string("\"") + key + "\" is not a hex quantity");
  return *v;
}

chain::Bytes hexBytes(const std::string& text, const char* what) {
  // Both spellings of "no data" are accepted, as a plain coin transfer carries none.
  if (text.empty() || text == "0x") return {};
  const auto b = keys::fromHex(text);
  if (!b) throw ApiError(std::string(what) + " is not hex data");
  return *b;
}

// Turns one client record into an unsigned transaction plus the amounts it spends. It contacts no
// chain and leaves the nonce unset, so a batch can be planned completely before anything is stored
// or sent.
Planned plan(const Json& record, const std::string& from, const chain::Manifest& m) {
  if (!record.is_object()) throw ApiError("each transaction record must be an object");
  const std::string bridge = text(record, "bridgeName");
  const std::int64_t chainId = record.value("chainID", std::int64_t{0});
  const auto* c = m.chain(chainId);
  if (c == nullptr) throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  // The bridge name selects which member of the record holds the transaction; the two kinds are
  // read differently below.
  const char* key = bridge == "Simple" ? "simpleTx" : bridge == "Hop" ? "hopTx" : nullptr;
  if (key == nullptr) throw ApiError("unsupported bridge: " + bridge);
  // A missing member becomes an empty object, which then fails the sender check just below.
  const Json& tx = record.contains(key) && record[key].is_object() ? record[key] : Json::object();
  // Compared without case, since the same address may be written in checksummed or lower case
  // form.
  if (lower(text(tx, "from")) != lower(from))
    throw ApiError("a transaction record is not from " + from);
  Planned p;
  p.chainId = chainId;
  p.tx.chainId = static_cast<std::uint64_t>(chainId);
  const std::string type = text(tx, "type");
  // Only an explicit type zero is legacy; a record without a type is treated as a dynamic fee
  // transaction and must bring a fee cap.
  p.tx.type = type == "0x00" || type == "0x0" ? chain::Transaction::Type::Legacy
                                              : chain::Transaction::Type::DynamicFee;
  p.tx.gas = optionalQuantity(tx, "gas").convert_to<std::uint64_t>();
  if (p.tx.gas == 0) throw ApiError("a transaction record has no gas limit");
  p.tx.gasPrice = optionalQuantity(tx, "gasPrice");
  p.tx.maxFeePerGas = optionalQuantity(tx, "maxFeePerGas");
  p.tx.maxPriorityFeePerGas = optionalQuantity(tx, "maxPriorityFeePerGas");
  if (p.tx.type == chain::Transaction::Type::Legacy && p.tx.gasPrice == 0)
    throw ApiError("a legacy transaction record has no gas price");
  if (p.tx.type == chain::Transaction::Type::DynamicFee && p.tx.maxFeePerGas == 0)
    throw ApiError("a transaction record has no fee cap");
  // The highest price per gas the sender can be charged under either type, used for coinOut at the
  // end.
  const U256 feeCap =
      p.tx.type == chain::Transaction::Type::Legacy ? p.tx.gasPrice : p.tx.maxFeePerGas;
  if (bridge == "Simple") {
    const auto to = chain::abi::parseAddress(text(tx, "to"));
    if (!to) throw ApiError("a transaction record has no valid \"to\"");
    p.tx.to = *to;
    p.tx.value = optionalQuantity(tx, "value");
    p.tx.data = hexBytes(text(tx, "data"), "\"data\"");
    p.to = text(tx, "to");
    // A token transfer spends the token balance.
    static const auto kTransfer = chain::abi::selector("transfer(address,uint256)");
    // 68 bytes are the 4-byte selector plus two 32-byte arguments. The amount is the second
    // argument, so it starts at 4 + 32 = 36.
    if (p.tx.data.size() == 68 &&
        std::equal(kTransfer.begin(), kTransfer.end(), p.tx.data.begin())) {
      // In a token transfer "to" is the token contract. Lower case lets two plain records that
      // spell it differently share one sum in the balance check.
      p.token = lower(text(tx, "to"));
      p.tokenOut = chain::fromBigEndian(std::span(p.tx.data).subspan(36, 32));
    }
  } else {
    // Over our bridge: lock on this chain, paid out on the other.
    if (c->bridge.empty()) throw ApiError("chain " + std::to_string(chainId) + " has no bridge");
    // This chainId, inside the transaction, is the destination, whereas the record's outer chainID
    // is the chain that sends.
    const std::int64_t toChain = tx.value("chainId", std::int64_t{0});
    const auto recipient = chain::abi::parseAddress(text(tx, "recipient"));
    const U256 amount = optionalQuantity(tx, "amount");
    p.symbol = text(tx, "symbol");
    if (m.chain(toChain) == nullptr || toChain == chainId)
      throw ApiError("the bridge cannot reach chain " + std::to_string(toChain));
    if (!recipient || amount == 0)
      throw ApiError("a bridge record needs a recipient and an amount");
    p.tx.to = *chain::abi::parseAddress(c->bridge);
    p.to = text(tx, "recipient");
    // The coin amount is attached as value. For a token the value stays zero and the amount goes
    // into the call data, so coinOut then covers gas alone.
    if (p.symbol == "ETH") {
      p.tx.value = amount;
      p.tx.data =
          chain::abi::encodeCall("sendNative(uint256,address)", {U256(toChain), *recipient});
    } else {
      const auto* token = c->token(p.symbol);
      if (token == nullptr)
        throw ApiError("chain " + std::to_string(chainId) + " has no token " + p.symbol);
      p.token = token->address;
      p.tokenOut = amount;
      p.tx.data = chain::abi::encodeCall(
          "sendToken(address,uint256,uint256,address)",
          {*chain::abi::parseAddress(token->address), amount, U256(toChain), *recipient});
    }
  }
  // Gas is counted at the full limit and the full cap: 90000 gas at 21 gwei adds 0.00189 ETH, even
  // if the chain charges less in the end.
  p.coinOut = p.tx.value + U256(p.tx.gas) * feeCap;
  return p;
}

Json createMultiTransaction(Backend& b, const Json& params) {
  const Json& command = param(params, 0);
  const Json& records = param(params, 1);
  const std::string password = textParam(params, 2);
  if (!command.is_object() || !records.is_array() || records.empty())
    throw ApiError("a multi-transaction needs its command and at least one transaction",
                   rpc::kInvalidParams);
  const std::string from = textMember(command, "fromAddress");
  if (!chain::abi::parseAddress(from))
    throw ApiError("invalid address: " + from, rpc::kInvalidParams);
  // The key, unlocked by the password, before anything is checked or sent.
  const UnlockedKey key(b, from, password);
  const std::string& owner = key.keyUid();
  auto& rt = Runtime::instance();
  const auto m = rt.manifest();
  std::vector<Planned> planned;
  // One bad record rejects the whole batch here, before anything is stored or sent.
  for (const auto& r : records) planned.push_back(plan(r, from, *m));
  // The whole batch is checked before its first send: every chain answers,
  // and each chain's coin and token balances cover what the batch spends.
  std::map<std::int64_t, U256> coinNeeded;
  std::map<std::pair<std::int64_t, std::string>, U256> tokenNeeded;
  for (const auto& p : planned) {
    // Needs are summed per chain because legs share a balance: two sends of 0.3 and 0.4 ETH each
    // fit into 0.5 ETH but not together.
    coinNeeded[p.chainId] += p.coinOut;
    if (!p.token.empty()) tokenNeeded[{p.chainId, p.token}] += p.tokenOut;
  }
  for (const auto& [id, need] : coinNeeded) {
    const U256 have = balanceAt(id, "", from);
    if (have < need) {
      throw ApiError("insufficient funds on chain " + std::to_string(id) + ": the sends need " +
                     chain::formatUnits(need, 18) + " ETH with gas, the account holds " +
                     chain::formatUnits(have, 18));
    }
  }
  for (const auto& [where, need] : tokenNeeded) {
    const U256 have = balanceAt(where.first, where.second, from);
    if (have < need) {
      const auto* t = m->chain(where.first)->tokenAt(where.second);
      // For a token the manifest doesn't list, the message shows raw units and the contract
      // address.
      const int decimals = t ? t->decimals : 0;
      throw ApiError("insufficient " + std::string(t ? t->symbol : where.second) + " on chain " +
                     std::to_string(where.first) + ": the sends need " +
                     chain::formatUnits(need, decimals) + ", the account holds " +
                     chain::formatUnits(have, decimals));
    }
  }
  // Stored before the first send because each sent hash is linked to this id. If the first send
  // fails, the entry is deleted again.
  const std::int64_t multiId = withStore(b, [&](Database& db, Backend::Session&) {
    return storeMultiTransaction(db, owner, command);
  });
  Json hashes = Json::object();
  std::vector<std::string> sent;
  // Held until the function returns, so the nonces of the whole batch are taken and used without
  // another holder of this mutex coming in between.
  std::lock_guard sendLock(rt.sendMutex());
  for (std::size_t i = 0; i < planned.size(); ++i) {
    auto& p = planned[i];
    std::string hash;
    std::uint64_t nonce = 0;
    // Tells a failure of takeNonce itself from a later one; only a nonce that was really taken may
    // be given back.
    bool haveNonce = false;
    try {
      nonce = rt.takeNonce(p.chainId, from);
      haveNonce = true;
      // Must be set before signing, as the signature covers the nonce.
      p.tx.nonce = nonce;
      const auto signedTx = chain::sign(p.tx, key.key().privateKey);
      hash =
          rt.call(p.chainId, "eth_sendRawTransaction", Json::array({keys::toHex0x(signedTx.raw)}))
              .get<std::string>();
    } catch (const std::exception& e) {
      // Giving the nonce back lets a later send use it; a nonce left unused would hold up the
      // account's following transactions on that chain.
      if (haveNonce) rt.releaseNonce(p.chainId, from, nonce);
      std::string message = "transaction " + std::to_string(i + 1) + " of " +
                            std::to_string(planned.size()) + " failed on chain " +
                            std::to_string(p.chainId) + ": " + e.what();
      // Earlier legs cannot be recalled, so their hashes go into the message and the
      // multi-transaction stays to group them. The legs after the failed one are not attempted.
      if (!sent.empty()) {
        message += "; already sent and pending:";
        for (const auto& h : sent) message += " " + h;
      } else {
        // Nothing went out: no multi-transaction either.
        withStore(b, [&](Database& db, Backend::Session&) {
          deleteMultiTransaction(db, owner, multiId);
          return 0;
        });
      }
      throw ApiError(message);
    }
    sent.push_back(hash);
    // Hashes are grouped under the chain id as text, in sending order: two legs on chain 1 and one
    // on chain 10 give "1" two entries and "10" one.
    if (!hashes.contains(std::to_string(p.chainId)))
      hashes[std::to_string(p.chainId)] = Json::array();
    hashes[std::to_string(p.chainId)].push_back(hash);
    // Recorded right after each send and not once at the end, so that legs already out are in the
    // store even if a later one fails.
    withStore(b, [&](Database& db, Backend::Session&) {
      linkHash(db, owner, p.chainId, hash, multiId);
      storePending(
          db, owner,
          Json{{"hash", hash},
               {"from", from},
               {"to", p.to},
               {"type", "WalletTransfer"},
               {"additionalData", ""},
               {"data", keys::toHex0x(p.tx.data)},
               {"value", chain::toDecimal(p.tx.value)},
               {"gasPrice", chain::toDecimal(p.tx.type == chain::Transaction::Type::Legacy
                                                 ? p.tx.gasPrice
                                                 : p.tx.maxFeePerGas)},
               {"gasLimit", std::to_string(p.tx.gas)},
               {"network_id", p.chainId},
               {"multi_transaction_id", multiId},
               {"symbol", p.symbol.empty() ? textMember(command, "fromAsset") : p.symbol}});
      return 0;
    });
  }
  return Json{{"hashes", hashes}};
}

}  // namespace

void addSendMethods(RpcTable& t) {
  t["wallet_getSuggestedFees"] = suggestedFees;
  t["wallet_getTransactionEstimatedTime"] = estimatedTime;
  t["wallet_getSuggestedRoutes"] = suggestedRoutes;
  t["wallet_createMultiTransaction"] = createMultiTransaction;
}

}  // namespace velkor::standin::wallet
