#include "community/community_holdings.h"

#include "backend.h"
#include "messenger/messenger.h"
#include "relay/relay_folder.h"
#include "velkor_chain/abi.h"
#include "wallet/collectibles.h"
#include "wallet/wallet_methods.h"

namespace velkor::standin::community {

namespace {

constexpr std::size_t kMaxAccounts = 20;
constexpr std::size_t kMaxTableEntries = 256;

std::string textOf(const Json& o, const char* key) {
  const auto it = o.find(key);
  return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool namesEns(const Json& description) {
  const auto permissions = description.find("tokenPermissions");
  if (permissions == description.end() || !permissions->is_object()) return false;
  for (const auto& [id, p] : permissions->items()) {
    (void)id;
    const auto criteria = p.is_object() ? p.find("token_criteria") : p.end();
    if (!p.is_object() || criteria == p.end() || !criteria->is_array()) continue;
    for (const auto& c : *criteria)
      if (c.is_object() && c.contains("type") && c["type"].is_number_integer() &&
          c["type"].get<std::int64_t>() == kEns)
        return true;
  }
  return false;
}

// The ENS names of the accounts as the chains tell them: each account's
// reverse name, and the listed names whose address is one of the accounts.
std::vector<std::string> verifiedEnsNames(const std::vector<std::string>& accounts,
                                          const std::vector<std::string>& listed) {
  std::vector<std::string> names;
  auto& b = Backend::instance();
  const auto manifest = wallet::Runtime::instance().manifest();
  for (const auto& c : manifest->chains) {
    if (c.ens.registry.empty()) continue;
    const auto add = [&](const std::string& name) {
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    };
    for (const auto& account : accounts) {
      try {
        const Json name = b.callMethod("ens_getName", Json::array({c.chainId, account}));
        if (name.is_string()) add(name.get<std::string>());
      } catch (const std::exception& ex) {
        messenger::warn(std::string("an ENS name could not be read: ") + ex.what());
      }
    }
    for (const auto& name : listed) {
      try {
        const Json address = b.callMethod("ens_addressOf", Json::array({c.chainId, name}));
        if (address.is_string() &&
            std::find(accounts.begin(), accounts.end(),
                      wallet::lower(address.get<std::string>())) != accounts.end())
          add(name);
      } catch (const std::exception&) {
        // A name outside this chain's domains.
      }
    }
  }
  return names;
}

}  // namespace

std::vector<std::string> accountList(const Json& value) {
  std::vector<std::string> out;
  if (!value.is_array()) return out;
  for (const auto& a : value) {
    if (out.size() == kMaxAccounts) break;
    if (!a.is_string() || !chain::abi::parseAddress(a.get<std::string>())) continue;
    const std::string account = wallet::lower(a.get<std::string>());
    if (std::find(out.begin(), out.end(), account) == out.end()) out.push_back(account);
  }
  return out;
}

OwnAccounts ownAccounts(Database& db, const std::string& keyUid) {
  OwnAccounts own;
  auto st = db.prepare(
      "SELECT address FROM wallet_accounts WHERE owner = ? AND chat = 0 ORDER BY position");
  st.bind(1, keyUid);
  while (st.step()) own.accounts.push_back(wallet::lower(st.text(0)));
  // The ENS table exists once a name was added or read.
  auto has =
      db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'ens_usernames'");
  if (has.step()) {
    auto names =
        db.prepare("SELECT username FROM ens_usernames WHERE owner = ? ORDER BY added, rowid");
    names.bind(1, keyUid);
    while (names.step()) own.ensNames.push_back(names.text(0));
  }
  return own;
}

Holdings holdingsFromTable(const Json& table) {
  if (!table.is_object()) throw ApiError("a holdings table must be an object");
  Holdings h;
  if (const auto tokens = table.find("tokens"); tokens != table.end()) {
    if (!tokens->is_array() || tokens->size() > kMaxTableEntries)
      throw ApiError("\"tokens\" must be a list");
    for (const auto& t : *tokens) {
      if (!t.is_object()) throw ApiError("a holding must be an object");
      Holding one;
      one.account = wallet::lower(textOf(t, "address"));
      one.symbol = textOf(t, "symbol");
      one.amount = textOf(t, "amount");
      one.chainId = t.value("chainId", std::int64_t{0});
      one.contract = wallet::lower(textOf(t, "contract"));
      if (one.contract.empty()) one.chainId = 0;
      if (const auto ids = t.find("tokenIds"); ids != t.end() && ids->is_array())
        for (const auto& id : *ids)
          if (id.is_string()) one.tokenIds.push_back(id.get<std::string>());
      h.tokens.push_back(std::move(one));
    }
  }
  if (const auto names = table.find("ensNames"); names != table.end() && names->is_array())
    for (const auto& n : *names)
      if (n.is_string() && h.ensNames.size() < kMaxTableEntries)
        h.ensNames.push_back(n.get<std::string>());
  return h;
}

Holdings readHoldings(const std::string& chatKey, const std::vector<std::string>& accounts,
                      const std::vector<std::string>& ensNames, const Json& description) {
  std::optional<std::string> filed;
  try {
    filed = relay::filedHoldings(chatKey);
  } catch (const std::exception&) {
  }
  if (filed) {
    try {
      return holdingsFromTable(Json::parse(*filed));
    } catch (const std::exception& ex) {
      // A broken table holds nothing rather than falling back.
      messenger::warn(std::string("ignored a holdings table: ") + ex.what());
      return {};
    }
  }
  Holdings h;
  if (namesEns(description)) h.ensNames = verifiedEnsNames(accounts, ensNames);
  for (const auto& token : tokensNamed(description)) {
    for (const auto& account : accounts) {
      // A chain that does not answer holds nothing for the check.
      try {
        Holding one;
        one.account = account;
        one.chainId = token.chainId;
        one.contract = token.contract;
        if (token.type == kErc20) {
          one.amount =
              chain::toDecimal(wallet::balanceAt(token.chainId, token.contract, account, "latest"));
          one.baseUnits = true;
        } else {
          for (const auto& held :
               wallet::collectibles::holdingsOf(token.chainId, account, {token.contract}))
            if (held.balance > 0) one.tokenIds.push_back(chain::toDecimal(held.tokenId));
          if (one.tokenIds.empty()) continue;
        }
        h.tokens.push_back(std::move(one));
      } catch (const std::exception& ex) {
        messenger::warn(std::string("a holding could not be read: ") + ex.what());
      }
    }
  }
  return h;
}

}  // namespace velkor::standin::community
