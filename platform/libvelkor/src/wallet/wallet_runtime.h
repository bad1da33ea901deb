#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "json_util.h"
#include "velkor_chain/manifest.h"
#include "velkor_chain/rpc_client.h"
#include "velkor_chain/transfer_index.h"
#include "velkor_chain/u256.h"

namespace velkor::standin {
class Backend;
}

namespace velkor::standin::wallet {

// Called when a profile logs in: with the dev faucet on (VELKOR_DEV_FAUCET=1,
// scripts/run), the watcher starts at once so a new account is funded
// without waiting for the app to start its wallet.
void sessionStarted();

// What a wallet call needs of the logged-in profile, copied under the
// store's lock so that no chain I/O ever runs while holding it.
struct Profile {
  std::string keyUid;
  bool testNetworks = false;
  std::string currency = "usd";
  std::vector<std::string> accounts;  // wallet accounts as stored (checksummed)
  Json storedNetworks = Json::array();
};
// Throws ApiError when no profile is logged in.
[[nodiscard]] Profile profileSnapshot(Backend& b);
[[nodiscard]] std::string lower(std::string text);

// The chains the stand-in talks to and the work it does on them in the
// background. One per process, created on first use; the chain endpoints
// come only from the chains.json named by VELKOR_CHAINS (loopback URLs that
// our own scripts wrote), never from anything the app sends.
class Runtime {
 public:
  static Runtime& instance();
  // The runtime if it has been made, else null.
  static Runtime* made();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The current chain set (empty when VELKOR_CHAINS is unset or unreadable).
  [[nodiscard]] std::shared_ptr<const chain::Manifest> manifest();
  [[nodiscard]] std::string endpoint(std::int64_t chainId);
  // One JSON-RPC call on a chain; throws ApiError naming the chain when it
  // has no endpoint, does not answer or answers as another chain. Notes the
  // chain's health (and signals a change).
  Json call(std::int64_t chainId, const std::string& method, const Json& params = Json::array());
  // The coin balance of `account` at `block`. A reply that is no quantity
  // (a negative or bare text, a number, the node's error) throws ApiError as
  // an unreachable chain does; for the current block the chain then counts
  // as unreachable (logged once) until a balance of it reads again.
  chain::U256 balance(std::int64_t chainId, const std::string& account,
                      const std::string& block = "latest");
  [[nodiscard]] bool reachable(std::int64_t chainId);

  // A page's read of a chain. It goes through a client of its own with a
  // deadline of its own, one at a time per chain, and steps aside for a
  // wallet call waiting for the node; nothing that comes of it changes what
  // the wallet says of the chain's health. Throws ApiError.
  Json pageCall(std::int64_t chainId, const std::string& method, const Json& params);
  // The gas limit of the chain's latest block (0 when it does not read),
  // read once per node.
  chain::U256 blockGasLimit(std::int64_t chainId);

  // Brings the transfer index of a chain up to the chain's head; returns the
  // accounts (lower-case) of new rows. Throws ApiError when the chain is away.
  std::set<std::string> syncIndex(std::int64_t chainId);
  // Shared, so a caller keeps it while another data folder is opened.
  [[nodiscard]] std::shared_ptr<chain::TransferIndex> index();

  // Reads the chain set's file (VELKOR_CHAINS), the call timeout, the poll
  // interval and whether the faucet is on from the environment again: once
  // when made, and when a test has changed them (VelkorTestReadEnvironment).
  // The watcher thread never reads the environment itself: a variable set
  // meanwhile on another thread would move it under the thread's feet.
  void readEnvironment();

  // Starts the background watcher (idempotent).
  void start();
  // Queues a history check; its signals follow from the watcher thread.
  // Asks the watcher for a pass soon, e.g. after this process sent a
  // transaction.
  void nudge();
  // Asks for a pass and waits until one that began after the call has ended
  // (at most `limit`); answers whether it did. At once when the watcher does
  // not run.
  bool passNow(std::chrono::milliseconds limit);
  void checkRecentHistory(const std::vector<std::int64_t>& chainIds,
                          const std::vector<std::string>& accounts);

  // Nonces per chain and sender: the higher of the node's pending count and
  // the last one this process handed out.
  std::uint64_t takeNonce(std::int64_t chainId, const std::string& address);
  void releaseNonce(std::int64_t chainId, const std::string& address, std::uint64_t nonce);
  // Held while one batch of sends runs, so nonces of a sender stay in order.
  std::mutex& sendMutex() { return sendMutex_; }

  // Sends from the chains' faucet account (unlocked in the local node).
  std::string fund(std::int64_t chainId, const std::string& to, const std::string& symbol,
                   const std::string& amount);
  // Sends tx (without "from") from the faucet and waits for its receipt;
  // throws ApiError when it reverts. Answers the hash.
  std::string sendFromFaucet(std::int64_t chainId, Json tx);

  void emitWallet(const std::string& type, const Json& accounts, std::int64_t chainId = 0,
                  std::int64_t blockNumber = 0, const std::string& message = "");

 private:
  Runtime();
  void refresh();
  std::shared_ptr<chain::RpcClient> clientFor(std::int64_t chainId);
  std::shared_ptr<chain::RpcClient> pageClientFor(std::int64_t chainId);
  // Whether a page's read kept the chain's node busy at some time since
  // `since`: a wallet call that failed meanwhile says nothing of the node.
  bool pageReadSince(std::int64_t chainId, std::chrono::steady_clock::time_point since);
  // A wallet read that failed while a page's read kept the node busy, asked
  // again once that read is over and before the page's next.
  Json askAfterPageRead(std::int64_t chainId, chain::RpcClient& client, const std::string& method,
                        const Json& params);
  // As call(), but a node's error answer comes out as chain::NodeError.
  Json ask(std::int64_t chainId, const std::string& method, const Json& params);
  void noteHealth(std::int64_t chainId, bool up);
  // nullopt: a balance read; else what the node gave instead.
  void noteBalanceReply(std::int64_t chainId, const std::optional<std::string>& unreadable);
  // Signals the chains' states when one changed; unlocks `lock`.
  void report(std::unique_lock<std::mutex>& lock);
  void run();
  // Answers whether anything moved: a new block, a history check, other
  // accounts; an idle pass lets the next one wait longer.
  bool pass();
  void faucetPass(const Profile& profile);

  std::mutex mutex_;
  // From the environment (readEnvironment).
  std::string chainsPath_;
  std::chrono::milliseconds callTimeout_{5000};
  std::chrono::milliseconds pollInterval_{250};
  bool faucet_ = false;
  std::string manifestPath_;
  std::filesystem::file_time_type manifestTime_{};
  std::shared_ptr<const chain::Manifest> manifest_ = std::make_shared<chain::Manifest>();
  std::map<std::int64_t, std::shared_ptr<chain::RpcClient>> clients_;
  // Pages' reads, per chain: a client of their own, taken in turn.
  struct PageLane {
    std::shared_ptr<chain::RpcClient> client;
    std::shared_ptr<std::mutex> turn = std::make_shared<std::mutex>();
    bool reading = false;
    std::chrono::steady_clock::time_point lastEnd{};
    int walletWaiting = 0;
    std::optional<chain::U256> gasLimit;
  };
  std::map<std::int64_t, PageLane> pageLanes_;
  std::condition_variable pageLaneChanged_;
  std::set<std::int64_t> verified_;
  std::map<std::int64_t, bool> health_;  // the node answers
  std::set<std::int64_t> unreadableBalances_;
  std::map<std::int64_t, bool> reported_;
  std::map<std::int64_t, std::unique_ptr<std::mutex>> indexLocks_;
  std::filesystem::path indexPath_;
  std::shared_ptr<chain::TransferIndex> index_;
  std::map<std::pair<std::int64_t, std::string>, std::uint64_t> nonces_;
  std::mutex sendMutex_;

  struct HistoryCheck {
    std::vector<std::int64_t> chainIds;
    std::vector<std::string> accounts;
  };
  std::vector<HistoryCheck> checks_;
  std::condition_variable wake_;
  bool nudged_ = false;                         // this process sent something: look again soon
  long long passes_ = 0;                        // passes ended, under mutex_
  std::map<std::int64_t, std::int64_t> heads_;  // the runtime thread's own
  std::vector<std::string> passAccounts_;       // the runtime thread's own
  bool started_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace velkor::standin::wallet
