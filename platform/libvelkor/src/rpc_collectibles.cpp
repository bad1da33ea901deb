// Collectible methods of the wallet: pages of what an account holds on a
// local chain, single tokens by contract and id, and a contract's holders.
// Token ids and balances travel as decimal text.
#include "backend.h"
#include "rpc_params.h"
#include "velkor_chain/abi.h"
#include "wallet/collectibles.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::wallet {

namespace {

using chain::U256;
using rpc::intParam;
using rpc::param;
using rpc::textParam;

// A page never holds more than this, whatever the limit asked (0 asks for it).
constexpr std::int64_t kMaxPage = 500;

// The text is checked as written and then lowercased, so two spellings of one address that differ
// in letter case become equal.
std::string addressParam(const Json& params, std::size_t i) {
  const std::string a = textParam(params, i);
  if (!chain::abi::parseAddress(a)) throw ApiError("invalid address: " + a, rpc::kInvalidParams);
  return lower(a);
}

// Takes the lock just to read the data directory and gives it up on return; callers go on with
// their own copy of the path.
std::filesystem::path imageDir(Backend& b) {
  std::lock_guard lock(b.mutex());
  return b.dataDir() / "collectibles";
}

// The cursor is the position of the page's first asset, as decimal text.
Json page(Backend& b, std::int64_t chainId, const std::string& owner,
          const std::vector<std::string>& contracts, const std::string& cursor,
          std::int64_t limit) {
  (void)profileSnapshot(b);
  // An empty cursor starts at position 0. A text that does not read as a decimal number leaves the
  // optional empty and is refused on the next line.
  const auto start = cursor.empty() ? std::optional<U256>(0) : chain::parseDecimal(cursor);
  if (!start) throw ApiError("invalid cursor: " + cursor, rpc::kInvalidParams);
  if (limit < 0) throw ApiError("the page size must not be negative", rpc::kInvalidParams);
  // A limit of 0 gives 500, 20 stays 20 and 9000 becomes 500.
  const std::int64_t size = limit == 0 ? kMaxPage : std::min(limit, kMaxPage);
  // The holdings are read anew for each page and then sliced, so a cursor points at the same asset
  // only while the list keeps its contents and order.
  const auto held = collectibles::holdingsOf(chainId, owner, contracts);
  const auto dir = imageDir(b);
  Json assets = Json::array();
  // The comparison is made in 256 bits before narrowing, so a cursor far past the end yields an
  // empty page instead of overflowing size_t.
  const std::size_t first = *start >= held.size() ? held.size() : start->convert_to<std::size_t>();
  // With 1200 holdings, cursor "500" and limit 0, first is 500, end is 1000 and "next" becomes
  // "1000". The following page covers 1000 to 1199 and answers an empty "next".
  const std::size_t end = std::min(held.size(), first + static_cast<std::size_t>(size));
  for (std::size_t i = first; i < end; ++i) {
    const auto& h = held[i];
    Json a = collectibles::asset(chainId, h.contract, h.tokenId, h.multi, dir);
    assets.push_back(std::move(a));
  }
  // "previous" repeats the cursor of this request; it is not the start of the page before.
  return Json{{"previous", cursor},
              {"next", end < held.size() ? std::to_string(end) : ""},
              {"assets", assets}};
}

// The empty contract list means no filter, so holdings of every contract are paged.
Json byOwner(Backend& b, const Json& params) {
  return page(b, intParam(params, 0), addressParam(params, 1), {}, textParam(params, 2),
              intParam(params, 3));
}

Json byOwnerAndContracts(Backend& b, const Json& params) {
  const Json& list = param(params, 2);
  if (!list.is_array())
    throw ApiError("the contract addresses must be an array", rpc::kInvalidParams);
  std::vector<std::string> contracts;
  for (const auto& c : list) {
    // The type test comes first because get would throw its own exception on an element that is
    // not a text.
    if (!c.is_string() || !chain::abi::parseAddress(c.get<std::string>()))
      throw ApiError("invalid contract address: " + c.dump(), rpc::kInvalidParams);
    contracts.push_back(lower(c.get<std::string>()));
  }
  // No contract asked: nothing to list (an empty filter would mean all).
  if (contracts.empty())
    return Json{{"previous", textParam(params, 3)}, {"next", ""}, {"assets", Json::array()}};
  // The contract list takes place 2, so cursor and limit sit one place later than in byOwner.
  return page(b, intParam(params, 0), addressParam(params, 1), contracts, textParam(params, 3),
              intParam(params, 4));
}

Json byUniqueIds(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const Json& ids = param(params, 1);
  // The limit may be left out, and then 500 applies.
  const std::int64_t limit = params.size() > 2 ? intParam(params, 2) : kMaxPage;
  if (!ids.is_array()) throw ApiError("the identifiers must be an array", rpc::kInvalidParams);
  (void)profileSnapshot(b);
  const auto dir = imageDir(b);
  Json assets = Json::array();
  for (const auto& id : ids) {
    // A positive limit ends the loop before the next id is looked at, so ids beyond it are not
    // checked either. With 0 or less the loop runs through the whole list.
    if (limit > 0 && static_cast<std::int64_t>(assets.size()) >= limit) break;
    const std::string contract = id.is_object() ? textMember(id, "contractAddress") : "";
    if (!chain::abi::parseAddress(contract))
      throw ApiError("invalid contract address: " + contract, rpc::kInvalidParams);
    // The conditional yields a temporary Json, which the const reference keeps alive until the end
    // of this round of the loop.
    const Json& tokenJson = id.contains("tokenID") ? id["tokenID"] : Json();
    std::optional<U256> tokenId;
    // Decimal text can carry ids wider than 64 bits. A plain number is taken when it is an
    // unsigned integer; negative and fractional ones leave the id empty and are refused.
    if (tokenJson.is_string())
      tokenId = chain::parseDecimal(tokenJson.get<std::string>());
    else if (tokenJson.is_number_unsigned())
      tokenId = U256(tokenJson.get<std::uint64_t>());
    if (!tokenId) throw ApiError("invalid token id: " + tokenJson.dump(), rpc::kInvalidParams);
    // Holdings bring their own multi value, as page passes it; a bare contract and id have none,
    // hence nullopt.
    assets.push_back(collectibles::asset(chainId, contract, *tokenId, std::nullopt, dir));
  }
  return Json{{"assets", assets}};
}

Json ownersByContract(Backend& b, const Json& params) {
  const std::int64_t chainId = intParam(params, 0);
  const std::string contract = addressParam(params, 1);
  (void)profileSnapshot(b);
  Json owners = Json::array();
  for (const auto& o : collectibles::ownersOf(chainId, contract)) {
    Json balances = Json::array();
    // Both numbers can be 256 bits wide, more than a JSON number can be relied on to carry
    // exactly, so they go out as text.
    for (const auto& [id, balance] : o.balances)
      balances.push_back(
          Json{{"tokenId", chain::toDecimal(id)}, {"balance", chain::toDecimal(balance)}});
    owners.push_back(Json{{"ownerAddress", o.owner}, {"tokenBalances", balances}});
  }
  // The contract is answered in lower case, whatever spelling was asked.
  return Json{{"contractAddress", contract}, {"owners", owners}};
}

}  // namespace

void addCollectibleMethods(RpcTable& t) {
  t["wallet_getOpenseaAssetsByOwnerWithCursor"] = byOwner;
  t["wallet_getOpenseaAssetsByOwnerAndContractAddressWithCursor"] = byOwnerAndContracts;
  t["wallet_getOpenseaAssetsByNFTUniqueID"] = byUniqueIds;
  t["wallet_getCollectibleOwnersByContractAddress"] = ownersByContract;
}

}  // namespace velkor::standin::wallet
