/*
 * Gives the wallet its access to the local chain nodes named in a manifest and runs a watcher
 * thread that indexes transfers and emits wallet signals. Wallet calls go through call() or
 * balance() to ask(), which picks a client, checks the node's chain id and records whether the
 * chain answers. Page reads use pageCall() with a client of their own, one at a time per chain,
 * and let waiting wallet calls go first. The mutex mutex_ is not recursive: release it before node
 * calls, signals or methods that lock it. refresh() and report() instead expect it held.
 */
#include "wallet/wallet_runtime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "backend.h"
#include "signal_dispatcher.h"
#include "velkor_chain/abi.h"
#include "velkor_chain/indexer.h"
#include "velkor_chain/u256.h"
#include "wallet/wallet_store.h"

namespace velkor::standin::wallet {

namespace {

// The most blocks syncIndex() reads in one go. Progress is stored after each step, so a failure
// costs at most one step of work.
constexpr std::int64_t kIndexStep = 200;
// How long a page's read may take, whatever the wallet's own calls wait: the
// gas of a page's call is capped, so the node ends it well within this.
constexpr std::chrono::milliseconds kPageReadTimeout{60000};

// Thrown and caught within ask() only. It carries a send past the handler for transport errors,
// which would mark the chain as down.
struct PageBusy {};

// Decides two things in ask(): a send is never repeated after a transport error, and a successful
// one wakes the watcher.
bool isSend(const std::string& method) {
  return method == "eth_sendRawTransaction" || method == "eth_sendTransaction";
}

std::atomic<Runtime*> madeRuntime{nullptr};

// A JSON-RPC quantity: "0x" and at most 64 hexadecimal digits beyond
// leading zeros. No sign, no bare "0x", no number.
std::optional<chain::U256> quantity(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  if (text.size() < 3 || text.compare(0, 2, "0x") != 0) return std::nullopt;
  return chain::parseHex(text);
}

// The start of a node's text for a log line.
std::string cut(const std::string& text) {
  constexpr std::size_t kShown = 64;
  if (text.size() <= kShown) return text;
  // Steps back from the middle of a UTF-8 character. If a three-byte character fills bytes 63 to
  // 65, byte 64 is a continuation byte, so the cut moves to 63 and leaves the character out whole.
  std::size_t end = kShown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return text.substr(0, end) + "…";
}

std::chrono::milliseconds envMillis(const char* name, std::int64_t fallback) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return std::chrono::milliseconds(fallback);
  char* end = nullptr;
  const long long n = std::strtoll(v, &end, 10);
  // Zero, negative and non-numeric values give the fallback. Trailing text is ignored, so "250ms"
  // reads as 250.
  return std::chrono::milliseconds(end != v && n > 0 ? n : fallback);
}

bool faucetEnabled() {
  const char* v = std::getenv("VELKOR_DEV_FAUCET");
  return v != nullptr && std::string(v) == "1";
}

}  // namespace

void sessionStarted() {
  // Without the faucet the watcher is not started here; checkRecentHistory() also starts it when
  // the app first asks for history.
  if (faucetEnabled()) Runtime::instance().start();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Copies what the wallet needs while the backend's lock is held, so callers can then wait for a
// chain without holding that lock. Throws when nobody is logged in. A setting that is missing or
// of the wrong type leaves the Profile's own default in place.
Profile profileSnapshot(Backend& b) {
  std::lock_guard lock(b.mutex());
  if (!b.loggedIn()) throw ApiError("no profile is logged in");
  auto& s = b.session();
  Database& db = b.db();
  Profile p;
  p.keyUid = s.keyUid;
  if (auto t = b.setting(db, s.keyUid, "test-networks-enabled?", s.dataKey); t && t->is_boolean())
    p.testNetworks = t->get<bool>();
  if (auto c = b.setting(db, s.keyUid, "currency", s.dataKey);
      c && c->is_string() && !c->get<std::string>().empty())
    p.currency = lower(c->get<std::string>());
  auto st = db.prepare(
      "SELECT address FROM wallet_accounts WHERE owner = ? AND chat = 0 ORDER BY position");
  st.bind(1, s.keyUid);
  while (st.step()) p.accounts.push_back(st.text(0));
  p.storedNetworks = storedNetworks(db, s.keyUid);
  return p;
}

Runtime& Runtime::instance() {
  // Built after the backend and the signal dispatcher, so it goes before them.
  (void)Backend::instance();
  (void)SignalDispatcher::instance();
  static Runtime runtime;
  return runtime;
}

// Returns null before the runtime is built and once its destructor has begun. Unlike instance(),
// it never builds one.
Runtime* Runtime::made() { return madeRuntime.load(); }

Runtime::Runtime() {
  readEnvironment();
  madeRuntime.store(this);
}

void Runtime::readEnvironment() {
  const char* chains = std::getenv("VELKOR_CHAINS");
  const auto timeout = envMillis("VELKOR_CHAIN_TIMEOUT_MS", 5000);
  const auto poll = envMillis("VELKOR_WALLET_POLL_MS", 250);
  const bool faucet = faucetEnabled();
  std::lock_guard lock(mutex_);
  chainsPath_ = chains != nullptr ? chains : "";
  // Clients made from now on wait this long; the ones kept keep theirs.
  callTimeout_ = timeout;
  // run() copies this once when the thread begins, so a later change does not reach a watcher
  // already running.
  pollInterval_ = poll;
  faucet_ = faucet;
}

Runtime::~Runtime() {
  // Withdrawn first, so made() no longer hands out an object that is going away. The flag is then
  // set under the lock, so a waiter cannot miss it between its test and its sleep. Both conditions
  // are woken before the join, since the watcher may be waiting on either.
  madeRuntime.store(nullptr);
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  pageLaneChanged_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Runtime::refresh() {
  // Lock held by the caller.
  const std::string& path = chainsPath_;
  std::error_code ec;
  const auto time =
      path.empty() ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path, ec);
  // The manifest is loaded again only when its path or modification time changes. A file that
  // cannot be read gives an empty manifest, and so no chains.
  if (path == manifestPath_ && time == manifestTime_) return;
  manifestPath_ = path;
  manifestTime_ = time;
  auto loaded = path.empty() ? std::nullopt : chain::loadManifest(path);
  auto next = std::make_shared<chain::Manifest>(loaded ? *loaded : chain::Manifest{});
  // Keep clients whose URL stayed; a chain restarted elsewhere gets a new one.
  for (auto it = clients_.begin(); it != clients_.end();) {
    const auto* c = next->chain(it->first);
    if (c == nullptr || c->url != it->second->url()) {
      // Forgetting the check along with the client makes ask() verify the chain id of the node at
      // the new URL.
      verified_.erase(it->first);
      it = clients_.erase(it);
    } else {
      ++it;
    }
  }
  // Only the client and the cached gas limit are dropped. The lane itself stays, because a read in
  // progress still relies on its turn, its reading flag and its count of waiting calls.
  for (auto& [id, lane] : pageLanes_) {
    const auto* c = next->chain(id);
    if (lane.client && (c == nullptr || c->url != lane.client->url())) {
      lane.client.reset();
      lane.gasLimit.reset();
    }
  }
  // Swaps the pointer instead of changing the manifest in place, so a caller still holding the
  // earlier one can go on reading it without the lock.
  manifest_ = std::move(next);
}

std::shared_ptr<const chain::Manifest> Runtime::manifest() {
  std::lock_guard lock(mutex_);
  refresh();
  return manifest_;
}

std::string Runtime::endpoint(std::int64_t chainId) {
  const auto m = manifest();
  const auto* c = m->chain(chainId);
  return c ? c->url : std::string();
}

// Returns null when the manifest does not list the chain. The shared pointer keeps a client alive
// for a call in progress even if refresh() drops it meanwhile.
std::shared_ptr<chain::RpcClient> Runtime::clientFor(std::int64_t chainId) {
  std::lock_guard lock(mutex_);
  refresh();
  if (auto it = clients_.find(chainId); it != clients_.end()) return it->second;
  const auto* c = manifest_->chain(chainId);
  if (c == nullptr) return nullptr;
  auto client = std::make_shared<chain::RpcClient>(c->url, callTimeout_);
  clients_[chainId] = client;
  return client;
}

std::shared_ptr<chain::RpcClient> Runtime::pageClientFor(std::int64_t chainId) {
  std::lock_guard lock(mutex_);
  refresh();
  const auto* c = manifest_->chain(chainId);
  if (c == nullptr) return nullptr;
  auto& lane = pageLanes_[chainId];
  if (!lane.client) lane.client = std::make_shared<chain::RpcClient>(c->url, kPageReadTimeout);
  return lane.client;
}

// Tells whether a page read overlapped a call begun at since: one is running now, or the last one
// ended at or after that moment. ask() and syncIndex() use it to tell a busy node from one that is
// away.
bool Runtime::pageReadSince(std::int64_t chainId, std::chrono::steady_clock::time_point since) {
  std::lock_guard lock(mutex_);
  const auto lane = pageLanes_.find(chainId);
  return lane != pageLanes_.end() && (lane->second.reading || lane->second.lastEnd >= since);
}

Json Runtime::pageCall(std::int64_t chainId, const std::string& method, const Json& params) {
  const auto client = pageClientFor(chainId);
  if (!client) throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  std::shared_ptr<std::mutex> turn;
  bool verified = false;
  {
    std::lock_guard lock(mutex_);
    // The turn is copied as a shared pointer, so it can be locked below after mutex_ is released.
    // Taking it while holding mutex_ would block the whole runtime for the length of another
    // page's read.
    turn = pageLanes_[chainId].turn;
    verified = verified_.contains(chainId);
  }
  // Only a node that answers as the chain serves its pages.
  if (!verified) (void)call(chainId, "eth_chainId");
  std::lock_guard pageTurn(*turn);
  {
    std::unique_lock lock(mutex_);
    // Wallet calls waiting in askAfterPageRead() go first; the next page read starts only when
    // their count is zero or the runtime stops.
    pageLaneChanged_.wait(lock, [&] { return stop_ || pageLanes_[chainId].walletWaiting == 0; });
    pageLanes_[chainId].reading = true;
  }
  // Must run on every way out of the read. If reading stayed true, each wallet call that waits for
  // it would sit out the full 60 seconds.
  const auto ended = [&] {
    {
      std::lock_guard lock(mutex_);
      auto& lane = pageLanes_[chainId];
      lane.reading = false;
      lane.lastEnd = std::chrono::steady_clock::now();
    }
    pageLaneChanged_.notify_all();
  };
  try {
    Json result = client->call(method, params);
    ended();
    return result;
  } catch (const chain::TransportError& e) {
    ended();
    throw ApiError("chain " + std::to_string(chainId) + " did not answer the read: " + e.what());
  } catch (const chain::NodeError& e) {
    ended();
    throw ApiError(e.what(), static_cast<int>(e.code()), e.data());
  } catch (...) {
    ended();
    throw;
  }
}

// The limit is kept per chain until refresh() sees the URL change. An answer without a readable
// limit gives 0 and is not kept, so the next call asks again.
chain::U256 Runtime::blockGasLimit(std::int64_t chainId) {
  {
    std::lock_guard lock(mutex_);
    const auto lane = pageLanes_.find(chainId);
    if (lane != pageLanes_.end() && lane->second.gasLimit) return *lane->second.gasLimit;
  }
  const Json block = pageCall(chainId, "eth_getBlockByNumber", Json::array({"latest", false}));
  const auto limit = block.is_object() && block.contains("gasLimit") ? quantity(block["gasLimit"])
                                                                     : std::optional<chain::U256>();
  std::lock_guard lock(mutex_);
  if (limit) pageLanes_[chainId].gasLimit = *limit;
  return limit.value_or(0);
}

Json Runtime::askAfterPageRead(std::int64_t chainId, chain::RpcClient& client,
                               const std::string& method, const Json& params) {
  {
    std::unique_lock lock(mutex_);
    // Counted before waiting, so no further page read can begin between the end of the current one
    // and this call. The wait is bounded; when it runs out, the node is asked anyway.
    ++pageLanes_[chainId].walletWaiting;
    pageLaneChanged_.wait_for(lock, kPageReadTimeout,
                              [&] { return stop_ || !pageLanes_[chainId].reading; });
  }
  // Runs on success and on failure alike, because a count left above zero would hold back the
  // chain's page reads until shutdown.
  const auto done = [&] {
    {
      std::lock_guard lock(mutex_);
      --pageLanes_[chainId].walletWaiting;
    }
    pageLaneChanged_.notify_all();
  };
  try {
    Json result = client.call(method, params);
    done();
    return result;
  } catch (...) {
    done();
    throw;
  }
}

void Runtime::noteHealth(std::int64_t chainId, bool up) {
  std::unique_lock lock(mutex_);
  health_[chainId] = up;
  report(lock);
}

void Runtime::noteBalanceReply(std::int64_t chainId, const std::optional<std::string>& unreadable) {
  std::unique_lock lock(mutex_);
  const bool was = unreadableBalances_.contains(chainId);
  if (unreadable) {
    unreadableBalances_.insert(chainId);
  } else {
    unreadableBalances_.erase(chainId);
  }
  // Warns only when a chain turns unreadable, not on each failed balance after that.
  if (unreadable && !was) {
    std::fprintf(stderr,
                 "WARN wallet: chain %lld gave an unreadable balance (%s): it counts as "
                 "unreachable until a balance reads again\n",
                 static_cast<long long>(chainId), unreadable->c_str());
    std::fflush(stderr);
  }
  report(lock);
}

void Runtime::report(std::unique_lock<std::mutex>& lock) {
  // Every chain heard of so far: a report of one chain alone would read as
  // the others having recovered.
  Json report = Json::object();
  bool changed = false;
  for (const auto& [id, answers] : health_) {
    // Up means both that the node answers and that its last current balance could be read.
    const bool up = answers && !unreadableBalances_.contains(id);
    const auto it = reported_.find(id);
    // A chain heard of for the first time counts as a change only if it is down, so a normal start
    // sends no signal. After that, each switch between up and down does.
    changed = changed || (it == reported_.end() ? !up : it->second != up);
    reported_[id] = up;
    report[std::to_string(id)] = up ? "up" : "down";
  }
  // Released before the signal goes out, so a receiver that calls back into the runtime does not
  // deadlock.
  lock.unlock();
  if (changed) emitWallet("wallet-blockchain-duduve-changed", Json::array(), 0, 0, dump(report));
}

Json Runtime::call(std::int64_t chainId, const std::string& method, const Json& params) {
  try {
    return ask(chainId, method, params);
  } catch (const chain::NodeError& e) {
    throw ApiError(e.what(), static_cast<int>(e.code()), e.data());
  }
}

// Calls ask() directly rather than call(), because an error from the node must count here as an
// unreadable balance. A node that cannot be reached throws from ask() and leaves the unreadable
// mark as it was.
chain::U256 Runtime::balance(std::int64_t chainId, const std::string& account,
                             const std::string& block) {
  std::optional<std::string> unreadable;
  Json result;
  try {
    result = ask(chainId, "eth_getBalance", Json::array({account, block}));
  } catch (const chain::NodeError& e) {
    unreadable = "an error: " + cut(e.what());
  }
  std::optional<chain::U256> value;
  if (!unreadable) {
    value = quantity(result);
    if (!value) unreadable = cut(dump(result));
  }
  // Only the current balance speaks for the chain: an old block may be
  // beyond what the node keeps.
  if (block == "latest") noteBalanceReply(chainId, unreadable);
  if (!value) throw ApiError("chain " + std::to_string(chainId) + " gave an unreadable balance");
  return *value;
}

Json Runtime::ask(std::int64_t chainId, const std::string& method, const Json& params) {
  const auto client = clientFor(chainId);
  if (!client) throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  try {
    bool verified = false;
    {
      std::lock_guard lock(mutex_);
      verified = verified_.count(chainId) != 0;
    }
    // Done once per client. A node answering with another chain id is refused with an ApiError,
    // which passes the handlers below and leaves the health record alone.
    if (!verified) {
      const auto answered = chain::quantityToInt(client->call("eth_chainId"));
      if (answered != chainId) {
        throw ApiError("the node of chain " + std::to_string(chainId) + " answers as chain " +
                       std::to_string(answered));
      }
      std::lock_guard lock(mutex_);
      verified_.insert(chainId);
    }
    Json result;
    const auto started = std::chrono::steady_clock::now();
    try {
      result = client->call(method, params);
    } catch (const chain::TransportError&) {
      // Kept busy by a page's read, the node is not away: a read is asked
      // again after it; a send, which may have gone out, is not.
      if (!pageReadSince(chainId, started)) throw;
      if (isSend(method)) throw PageBusy();
      result = askAfterPageRead(chainId, *client, method, params);
    }
    noteHealth(chainId, true);
    if (isSend(method)) nudge();
    return result;
  } catch (const PageBusy&) {
    throw ApiError("chain " + std::to_string(chainId) +
                   " was busy with a page's read and did not answer " + method);
  } catch (const chain::TransportError& e) {
    noteHealth(chainId, false);
    throw ApiError("chain " + std::to_string(chainId) + " is not reachable: " + e.what());
  } catch (const chain::NodeError&) {
    // An error reply still proves that the node answers, so the chain counts as up.
    noteHealth(chainId, true);
    throw;
  }
}

bool Runtime::reachable(std::int64_t chainId) {
  try {
    (void)call(chainId, "eth_blockNumber");
    return true;
  } catch (const ApiError&) {
    return false;
  }
}

// Reads the data directory under the backend's lock and lets it go before taking mutex_, so the
// two are never held together here. When the directory changes, a new index is opened, while
// callers holding the earlier one keep it alive through their pointer.
std::shared_ptr<chain::TransferIndex> Runtime::index() {
  std::filesystem::path dir;
  {
    auto& b = Backend::instance();
    std::lock_guard lock(b.mutex());
    dir = b.dataDir();
  }
  if (dir.empty()) throw ApiError("accounts are not open");
  std::lock_guard lock(mutex_);
  const auto path = dir / "wallet-transfers.sqlite";
  if (!index_ || indexPath_ != path) {
    index_.reset();
    try {
      index_ = std::make_shared<chain::TransferIndex>(path);
    } catch (const std::exception& e) {
      throw ApiError(e.what());
    }
    indexPath_ = path;
  }
  return index_;
}

std::set<std::string> Runtime::syncIndex(std::int64_t chainId) {
  std::mutex* chainLock = nullptr;
  {
    std::lock_guard lock(mutex_);
    // Each chain has its own lock, so two callers never index the same chain at once while
    // different chains do not wait for each other. The mutex sits behind a pointer, so its address
    // stays valid after mutex_ is released.
    auto& slot = indexLocks_[chainId];
    if (!slot) slot = std::make_unique<std::mutex>();
    chainLock = slot.get();
  }
  std::lock_guard lock(*chainLock);
  std::set<std::string> touched;
  const auto latest = chain::quantityToInt(call(chainId, "eth_blockNumber"));
  const Json genesis = call(chainId, "eth_getBlockByNumber", Json::array({"0x0", false}));
  const auto idx = index();
  std::int64_t done =
      idx->beginChain(chainId, genesis.is_object() ? genesis.value("hash", std::string()) : "");
  while (done < latest) {
    // The last block of this step: with 0 done and 450 as latest, the steps read blocks 1 to 200,
    // 201 to 400 and 401 to 450. When done equals latest, the loop does nothing.
    const std::int64_t last = std::min(latest, done + kIndexStep);
    chain::IndexedRange range;
    const auto client = clientFor(chainId);
    const auto started = std::chrono::steady_clock::now();
    try {
      range = chain::readTransfers(*client, chainId, done + 1, last);
    } catch (const chain::TransportError& e) {
      // The next pass reads the range again.
      if (pageReadSince(chainId, started)) {
        throw ApiError("chain " + std::to_string(chainId) + " was busy with a page's read");
      }
      noteHealth(chainId, false);
      throw ApiError("chain " + std::to_string(chainId) + " is not reachable: " + e.what());
    } catch (const chain::NodeError& e) {
      throw ApiError(e.what());
    }
    // Stored with last as the new mark only after the whole range was read, so a failed read
    // leaves no gap.
    idx->add(chainId, range.rows, last);
    touched.insert(range.accounts.begin(), range.accounts.end());
    done = last;
  }
  return touched;
}

void Runtime::start() {
  std::lock_guard lock(mutex_);
  // started_ is never cleared, so there is at most one watcher and repeated calls do nothing.
  if (started_) return;
  started_ = true;
  thread_ = std::thread([this] { run(); });
}

void Runtime::nudge() {
  {
    std::lock_guard lock(mutex_);
    nudged_ = true;
  }
  wake_.notify_all();
}

// Waits until a pass that began after this call has ended. With 5 passes counted and the sixth
// under way, it waits for 7. Returns false only when the limit runs out; without a running watcher
// it returns true at once.
bool Runtime::passNow(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  if (!started_ || stop_) return true;
  // The pass under way when asked may have read the chains before the call:
  // the one after it is the first to begin after it.
  const long long wanted = passes_ + 2;
  nudged_ = true;
  wake_.notify_all();
  return wake_.wait_for(lock, limit, [&] { return stop_ || passes_ >= wanted; });
}

void Runtime::checkRecentHistory(const std::vector<std::int64_t>& chainIds,
                                 const std::vector<std::string>& accounts) {
  {
    std::lock_guard lock(mutex_);
    // The watcher does the work and emits the events, so the caller does not wait for a chain.
    checks_.push_back({chainIds, accounts});
  }
  start();
  wake_.notify_all();
}

void Runtime::emitWallet(const std::string& type, const Json& accounts, std::int64_t chainId,
                         std::int64_t blockNumber, const std::string& message) {
  Json event = {
      {"type", type}, {"blockNumber", blockNumber}, {"accounts", accounts}, {"erc20", false},
      {"at", 0},      {"chainID", chainId},         {"message", message}};
  Backend::instance().emitSignal("wallet", event);
}

// Hands out the higher of the chain's pending count and the runtime's own counter: with 7 on the
// chain and 9 in the counter it gives 9 and moves the counter to 10. The counter covers sends the
// chain has not seen yet. Lower-casing the address makes all its spellings share one counter.
std::uint64_t Runtime::takeNonce(std::int64_t chainId, const std::string& address) {
  const auto onChain = static_cast<std::uint64_t>(chain::quantityToInt(
      call(chainId, "eth_getTransactionCount", Json::array({address, "pending"}))));
  std::lock_guard lock(mutex_);
  auto& next = nonces_[{chainId, lower(address)}];
  const std::uint64_t nonce = std::max(next, onChain);
  next = nonce + 1;
  return nonce;
}

void Runtime::releaseNonce(std::int64_t chainId, const std::string& address, std::uint64_t nonce) {
  std::lock_guard lock(mutex_);
  auto& next = nonces_[{chainId, lower(address)}];
  // Only the nonce handed out last can be taken back. With the counter at 10, releasing 9 sets it
  // to 9; if 10 was handed out too, the counter is 11 and stays, since lowering it would give out
  // 10 twice.
  if (next == nonce + 1) next = nonce;
}

std::string Runtime::fund(std::int64_t chainId, const std::string& to, const std::string& symbol,
                          const std::string& amount) {
  const auto m = manifest();
  const auto* c = m->chain(chainId);
  if (c == nullptr) throw ApiError("chain " + std::to_string(chainId) + " has no local node");
  if (m->faucet.empty()) throw ApiError("the chains have no faucet account");
  if (!chain::abi::parseAddress(to)) throw ApiError("invalid address: " + to);
  Json tx = {{"from", m->faucet}};
  if (symbol == "ETH") {
    // Coin amounts have 18 decimals, so "1" becomes 10^18 wei.
    const auto wei = chain::parseUnits(amount, 18);
    if (!wei) throw ApiError("invalid amount: " + amount);
    tx["to"] = lower(to);
    tx["value"] = chain::toQuantity(*wei);
  } else {
    const auto* token = c->token(symbol);
    if (token == nullptr)
      throw ApiError("chain " + std::to_string(chainId) + " has no token " + symbol);
    const auto units = chain::parseUnits(amount, token->decimals);
    if (!units) throw ApiError("invalid amount: " + amount);
    // A token transfer is sent to the token's contract; the receiver and the amount in the token's
    // own units travel in the call data.
    tx["to"] = token->address;
    tx["data"] =
        chain::abi::callHex("transfer(address,uint256)", {*chain::abi::parseAddress(to), *units});
    tx["gas"] = "0x186a0";
  }
  return sendFromFaucet(chainId, tx);
}

std::string Runtime::sendFromFaucet(std::int64_t chainId, Json tx) {
  const auto m = manifest();
  if (m->faucet.empty()) throw ApiError("the chains have no faucet account");
  tx["from"] = m->faucet;
  // The node numbers the faucet's transactions itself; when several callers
  // send at once it can hand out a nonce twice, and the loser tries again.
  Json hash;
  for (int attempt = 0;; ++attempt) {
    try {
      hash = call(chainId, "eth_sendTransaction", Json::array({tx}));
      break;
    } catch (const ApiError& e) {
      // Only errors that mention a nonce are tried again, up to 20 times. The pauses grow from 10
      // to 200 milliseconds, about 2.1 seconds in all; other errors leave at once.
      if (attempt >= 20 || std::string(e.what()).find("nonce") == std::string::npos) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(10 + 10 * attempt));
    }
  }
  // Waits for the receipt, so a returned hash belongs to a transaction that was mined and
  // succeeded. The pauses alone add up to 12 seconds before it gives up.
  for (int i = 0; i < 600; ++i) {
    const Json receipt = call(chainId, "eth_getTransactionReceipt", Json::array({hash}));
    if (receipt.is_object()) {
      if (receipt.value("status", std::string()) != "0x1")
        throw ApiError("funding transaction reverted");
      return hash.get<std::string>();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  throw ApiError("funding transaction was not mined");
}

void Runtime::faucetPass(const Profile& profile) {
  auto& b = Backend::instance();
  const auto m = manifest();
  for (const auto& c : m->chains) {
    for (const auto& account : profile.accounts) {
      if (c.genesis.empty() || faucetGranted(b, c.chainId, c.genesis, account)) continue;
      try {
        const auto nonce = chain::quantityToInt(
            call(c.chainId, "eth_getTransactionCount", Json::array({account, "latest"})));
        const auto balance = chain::parseHex(
            call(c.chainId, "eth_getBalance", Json::array({account, "latest"})).get<std::string>());
        // Only an account that has sent nothing and holds no coin is funded. One already in use is
        // just marked, so later passes need not ask the chain about it.
        if (nonce == 0 && balance && *balance == 0) {
          (void)fund(c.chainId, account, "ETH", "1");
          const std::string vlk = c.test ? "VLX" : "VLK";
          if (c.token(vlk)) (void)fund(c.chainId, account, vlk, "100");
          if (c.token("DAI")) (void)fund(c.chainId, account, "DAI", "100");
        }
        markFaucetGranted(b, c.chainId, c.genesis, account);
      } catch (const std::exception&) {
        // The chain is away; the next pass tries again.
      }
    }
  }
}

bool Runtime::pass() {
  std::vector<HistoryCheck> checks;
  {
    std::lock_guard lock(mutex_);
    // Takes the waiting checks out in one step, so the lock is free during the slow chain calls
    // and new checks gather for the next pass.
    checks.swap(checks_);
  }
  std::optional<Profile> profile;
  // Without a logged-in profile the chains are still indexed, but no account matches, so no
  // transfer events go out.
  try {
    profile = profileSnapshot(Backend::instance());
  } catch (const std::exception&) {
  }
  const auto m = manifest();
  std::map<std::string, std::string> ours;  // lower → stored spelling
  if (profile) {
    for (const auto& a : profile->accounts) ours[lower(a)] = a;
  }
  bool moved = !checks.empty();
  if (profile && profile->accounts != passAccounts_) {
    passAccounts_ = profile->accounts;
    moved = true;
  }
  Json ticked = Json::array();
  std::set<std::string> tickedSet;
  for (const auto& c : m->chains) {
    std::set<std::string> touched;
    std::int64_t head = 0;
    try {
      touched = syncIndex(c.chainId);
      head = chain::quantityToInt(call(c.chainId, "eth_blockNumber"));
    } catch (const std::exception&) {
      // One chain that fails does not keep the others from being read in this pass.
      continue;
    }
    if (auto [it, added] = heads_.try_emplace(c.chainId, head); added || it->second != head) {
      it->second = head;
      moved = true;
    }
    Json accounts = Json::array();
    for (const auto& t : touched) {
      // The index's addresses are looked up in lower case, and the event carries the spelling the
      // profile stored.
      if (auto it = ours.find(t); it != ours.end()) {
        accounts.push_back(it->second);
        // An account touched on several chains appears once in the reload event, which follows the
        // events of the single chains.
        if (tickedSet.insert(it->second).second) ticked.push_back(it->second);
      }
    }
    if (!accounts.empty()) emitWallet("new-transfers", accounts, c.chainId, head);
  }
  if (!ticked.empty()) emitWallet("wallet-tick-reload", ticked);
  for (const auto& check : checks) {
    Json accounts = Json::array();
    for (const auto& a : check.accounts) accounts.push_back(a);
    emitWallet("recent-history-fetching", accounts);
    for (const auto id : check.chainIds) {
      try {
        (void)syncIndex(id);
      } catch (const std::exception&) {
      }
    }
    // Sent even when a chain could not be read, so each fetching event is followed by a ready
    // event.
    emitWallet("recent-history-ready", accounts);
  }
  std::set<std::int64_t> unreadable;
  bool faucet = false;
  {
    std::lock_guard lock(mutex_);
    faucet = faucet_;
    // Works on a copy because balance() takes the lock itself and may remove the chain from the
    // set while the loop runs.
    unreadable = unreadableBalances_;
  }
  // A chain whose balance did not read is looked at again, so it comes back
  // without the app asking.
  for (const auto id : unreadable) {
    if (!profile || profile->accounts.empty()) break;
    try {
      (void)balance(id, profile->accounts.front());
    } catch (const std::exception&) {
    }
  }
  if (profile && faucet) faucetPass(*profile);
  return moved;
}

void Runtime::run() {
  // Quick while blocks come, slower while the chains are quiet: an idle
  // app should not wake four times a second for nothing.
  std::unique_lock lock(mutex_);
  const auto quick = pollInterval_;
  const auto slowest = std::max(quick, std::chrono::milliseconds(2000));
  auto interval = quick;
  while (!stop_) {
    // Cleared before the pass, so a nudge that arrives during it is kept and makes the next pass
    // follow at once.
    nudged_ = false;
    lock.unlock();
    // Stays true if the pass throws, so the next try comes after the quick interval.
    bool moved = true;
    try {
      moved = pass();
    } catch (const std::exception&) {
      // One failed pass must not end the watcher.
    }
    lock.lock();
    // Failed passes count too; otherwise passNow() could wait out its limit for nothing.
    ++passes_;
    wake_.notify_all();
    // With the default of 250 milliseconds, quiet passes lead to waits of 500, 1000 and then 2000,
    // where it stays. A new block, a nudge or a history check brings it back to 250. A configured
    // interval above 2000 is itself the ceiling.
    interval = moved || nudged_ ? quick : std::min(interval * 2, slowest);
    wake_.wait_for(lock, interval, [this] { return stop_ || nudged_ || !checks_.empty(); });
  }
}

}  // namespace velkor::standin::wallet
