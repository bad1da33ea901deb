#include "relay/relay_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backend.h"
#include "community/community_relay.h"
#include "community/community_store.h"
#include "messenger/contact_store.h"
#include "messenger/messenger.h"
#include "messenger/messenger_lifecycle.h"
#include "relay/pass_budget.h"
#include "relay/presence.h"
#include "relay/relay_folder.h"

namespace velkor::standin {

namespace {

using Clock = std::chrono::steady_clock;

// How often the mailbox is read when it cannot be watched.
constexpr auto kUnwatchedPoll = std::chrono::seconds(2);
constexpr auto kExpiryEvery = std::chrono::seconds(30);
// The least time between two passes the clock asks for: a step that could
// not do its work (a record that would not publish) is not retried at once.
constexpr auto kLeastTimedWait = std::chrono::milliseconds(500);

std::atomic<long long> passesOfTheThread{0};

// One pass at a time, whether the thread or a test control runs it.
std::mutex& scanMutex() {
  static std::mutex m;
  return m;
}

// Files dropped, told in few lines: a flood of refused files is read over
// many passes of the relay thread (one as each file arrives, a budget's
// worth each), and each would otherwise write its own line. The thread's
// first drop after a quiet spell is told at once; the drops after it are
// counted and told in one line by the first pass kTellDropsEvery after the
// last line (the thread passes at least every kExpiryEvery). A flush tells
// its drops, and what the thread left untold, when it has read the mailbox
// through.
constexpr auto kTellDropsEvery = std::chrono::seconds(10);

class DropTally {
 public:
  void passEnded(std::size_t count, std::string first, bool filesLeft, bool flushing) {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    if (count > 0) {
      if (untold_ == 0) first_ = std::move(first);
      untold_ += count;
      ++passes_;
    }
    if (untold_ == 0) return;
    const bool due = flushing ? !filesLeft : !toldOnce_ || now - lastTold_ >= kTellDropsEvery;
    if (due) tell(now);
  }

 private:
  void tell(Clock::time_point now) {
    if (untold_ == 1) {
      messenger::warn(first_);
    } else {
      messenger::warn(first_ + " (and " + std::to_string(untold_ - 1) + " more envelopes dropped " +
                      (passes_ == 1 ? "in this pass)" : "since)"));
    }
    untold_ = 0;
    passes_ = 0;
    toldOnce_ = true;
    lastTold_ = now;
  }

  std::mutex mutex_;
  std::size_t untold_ = 0;
  std::size_t passes_ = 0;
  std::string first_;
  bool toldOnce_ = false;
  Clock::time_point lastTold_{};
};

DropTally& dropTally() {
  static DropTally tally;
  return tally;
}

// The files one pass drops, handed to the tally when the pass ends, with
// whether it left files for the next pass and whether it is a flush's.
class DroppedFiles {
 public:
  DroppedFiles(const bool& filesLeft, bool flushing) : filesLeft_(filesLeft), flushing_(flushing) {}
  DroppedFiles(const DroppedFiles&) = delete;
  DroppedFiles& operator=(const DroppedFiles&) = delete;
  ~DroppedFiles() { dropTally().passEnded(count_, std::move(first_), filesLeft_, flushing_); }
  void add(std::string why) {
    if (count_++ == 0) first_ = std::move(why);
  }

 private:
  const bool& filesLeft_;
  bool flushing_;
  std::size_t count_ = 0;
  std::string first_;
};

bool stillLoggedIn(Backend& backend, const std::string& keyUid) {
  return backend.loggedIn() && backend.session().keyUid == keyUid;
}

// Runs one pass for `keyUid` when it is still the logged-in profile: its
// mailbox, the mailboxes of the communities it controls, then expiry and
// presence (only a running messenger takes part in presence). Envelopes are
// read and checked without the backend lock, which is taken for each one
// alone. Answers whether envelopes over a sender's budget were left for
// another pass. `flushing`: a pass of a flush, not of the relay thread.
bool pass(Backend& backend, const std::string& keyUid, bool expireDue, bool expireAll, bool running,
          bool flushing) {
  std::lock_guard scan(scanMutex());
  std::string chatKey;
  std::vector<std::pair<std::string, std::string>> communities;  // id, key
  std::set<std::string> contacts;
  try {
    std::lock_guard lock(backend.mutex());
    if (!stillLoggedIn(backend, keyUid)) return false;
    messenger::Messenger m(backend);
    chatKey = m.profile().chatKey;
    for (auto& id : community::ControlNode(m).controlled())
      communities.emplace_back(id, community::communityKeyHex(id));
    messenger::ContactStore store(backend.db(), keyUid);
    for (const auto& key : store.keys())
      if (const auto flags = store.flags(key); flags.added && !flags.removed && !flags.blocked)
        contacts.insert(key);
  } catch (const std::exception& e) {
    messenger::warn(std::string("the mailbox could not be read: ") + e.what());
    return false;
  }
  relay::PassBudget budget(std::move(contacts));
  bool left = false;
  DroppedFiles dropped(left, flushing);
  // Applies each file of one mailbox that the budget lets in; false once
  // the profile is no longer logged in.
  const auto readMailbox = [&](const std::string& mailboxKey, const auto& apply) {
    for (const auto& waiting : relay::inTurns(relay::waiting(mailboxKey))) {
      // The budget the file names pays for reading it; what it is charged to
      // is known once its signature has been checked.
      if (!budget.hasRoom(waiting.sender, waiting.bytes)) {
        left = true;
        continue;
      }
      std::string why;
      const auto arrived =
          messenger::readArrived(waiting.file, mailboxKey, mailboxKey == chatKey, why);
      if (!arrived) {
        if (!why.empty()) dropped.add(std::move(why));
        budget.charge(std::string(), waiting.bytes);
        continue;
      }
      const std::string& signer = arrived->envelope.from;
      if (signer != waiting.sender && budget.isContact(waiting.sender)) {
        // Seal names the signer first: this file was made to pass as a contact's.
        dropped.add("dropped an envelope: it names a contact that did not sign it");
        ::unlink(waiting.file.c_str());
        budget.charge(std::string(), waiting.bytes);
        continue;
      }
      if (!budget.hasRoom(signer, waiting.bytes)) {
        left = true;
        continue;
      }
      budget.charge(signer, waiting.bytes);
      std::lock_guard lock(backend.mutex());
      if (!stillLoggedIn(backend, keyUid)) return false;
      try {
        messenger::Messenger m(backend);
        apply(m, *arrived);
      } catch (const std::exception& e) {
        messenger::warn(std::string("the mailbox could not be read: ") + e.what());
      }
    }
    return true;
  };
  try {
    if (!readMailbox(chatKey, [](messenger::Messenger& m, const messenger::Arrived& a) {
          m.applyArrived(a);
        })) {
      return false;
    }
    for (const auto& [id, key] : communities) {
      if (!readMailbox(key, [&id](messenger::Messenger& m, const messenger::Arrived& a) {
            community::ControlNode(m).applyArrived(id, a);
          })) {
        return false;
      }
    }
    std::lock_guard lock(backend.mutex());
    if (!stillLoggedIn(backend, keyUid)) return false;
    messenger::Messenger m(backend);
    community::followSpectated(m);
    if (expireDue || expireAll) m.expire(expireAll);
    if (running) presence::step(m);
  } catch (const std::exception& e) {
    messenger::warn(std::string("the mailbox could not be read: ") + e.what());
  }
  return left;
}

// The folders a pass reads, for watching: the profile's mailbox, the
// mailboxes of the communities it is the control node of, the profile
// board when presence is on, and the board of community descriptions when
// it spectates one. The board is watched for the peers' records.
struct Folders {
  std::optional<std::filesystem::path> mailbox;
  std::vector<std::filesystem::path> communityBoxes;
  std::optional<std::filesystem::path> board;
  std::optional<std::filesystem::path> descriptions;
};

Folders foldersToWatch(Backend& backend, const std::string& keyUid, const std::string& chatKey) {
  Folders folders;
  folders.mailbox = relay::mailbox(chatKey);
  if (presence::enabled()) folders.board = relay::profileBoard();
  std::lock_guard lock(backend.mutex());
  if (!backend.loggedIn() || backend.session().keyUid != keyUid) return folders;
  try {
    bool spectating = false;
    for (const auto& record : community::CommunityStore(backend.db(), keyUid).all()) {
      spectating = spectating || record.spectated;
      if (!record.controlNode) continue;
      if (auto box = relay::mailbox(record.id)) folders.communityBoxes.push_back(std::move(*box));
    }
    if (spectating) folders.descriptions = relay::descriptionBoardFolder();
  } catch (const std::exception& e) {
    messenger::warn(std::string("the community mailboxes cannot be listed: ") + e.what());
  }
  return folders;
}

// The logged-in profile's thread. It sleeps until something it reads
// changed (file-system notification on the folders above), the backend asks
// for a pass (a change of the profile's own record), or a pass is due by the
// clock: the next expiry of unread envelopes and the next presence step (a
// republication of the profile's record, a peer's record going stale).
// Without notification it reads the mailbox every two seconds.
class Watcher {
 public:
  Watcher(Backend& backend, std::string keyUid, std::string chatKey)
      : backend_(backend), keyUid_(std::move(keyUid)), chatKey_(std::move(chatKey)) {
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_ = std::thread([this] { run(); });
  }
  ~Watcher() {
    stop_ = true;
    requestPass();
    // At process exit another thread may hold the backend lock for good:
    // rather than hang the exit, leave the thread behind.
    std::unique_lock lock(doneMutex_);
    if (doneCv_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) {
      lock.unlock();
      thread_.join();
      if (wake_ >= 0) ::close(wake_);
    } else {
      thread_.detach();
    }
  }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  [[nodiscard]] const std::string& keyUid() const { return keyUid_; }

  // Wakes the thread for a pass as soon as it is free.
  void requestPass() {
    const std::uint64_t one = 1;
    if (wake_ >= 0) (void)::write(wake_, &one, sizeof one);
  }

 private:
  void run() {
    loop();
    std::lock_guard lock(doneMutex_);
    done_ = true;
    doneCv_.notify_all();
  }

  // Adds a watch for each folder not watched yet; true when the mailbox is.
  bool watch(int notify, const Folders& folders) {
    const auto add = [&](const std::filesystem::path& folder, bool board) {
      const int wd = ::inotify_add_watch(notify, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
      if (wd >= 0 && board) boardWatch_ = wd;
      return wd >= 0;
    };
    bool mailboxWatched = false;
    if (folders.mailbox) mailboxWatched = add(*folders.mailbox, false);
    for (const auto& box : folders.communityBoxes) (void)add(box, false);
    if (folders.board) (void)add(*folders.board, true);
    if (folders.descriptions) (void)add(*folders.descriptions, false);
    return mailboxWatched;
  }

  // Reads the queued notifications; true when one of them is worth a pass:
  // a finished file that is not a writer's hidden temporary one and not the
  // profile's own record on the board.
  bool drain(int notify) {
    bool worth = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(notify, buffer, sizeof buffer);
      if (n <= 0) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        const std::string name = event->len > 0 ? std::string(event->name) : std::string();
        if (name.starts_with(".")) continue;
        if (event->wd == boardWatch_ && name.starts_with(ownBoardName_)) continue;
        worth = true;
      }
    }
    return worth;
  }

  [[nodiscard]] bool wokenOnPurpose() {
    std::uint64_t count = 0;
    return wake_ >= 0 && ::read(wake_, &count, sizeof count) == sizeof count;
  }

  void loop() {
    const int notify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    try {
      ownBoardName_ = relay::mailboxName(chatKey_);
    } catch (const std::exception&) {
    }
    bool warned = false;
    auto nextExpiry = Clock::now();
    while (!stop_) {
      bool mailboxWatched = false;
      try {
        const Folders folders = foldersToWatch(backend_, keyUid_, chatKey_);
        if (notify >= 0) mailboxWatched = watch(notify, folders);
        if (!folders.mailbox && !warned) {
          std::string why;
          (void)relay::locateFolder(&why);
          messenger::warn(why.empty() ? "the relay folder cannot be used" : why);
          warned = true;
        }
      } catch (const std::exception& e) {
        messenger::warn(std::string("the mailbox cannot be watched: ") + e.what());
      }
      const bool expireDue = Clock::now() >= nextExpiry;
      if (expireDue) nextExpiry = Clock::now() + kExpiryEvery;
      const bool left = pass(backend_, keyUid_, expireDue, false, true, false);
      passesOfTheThread.fetch_add(1);
      if (stop_) break;
      reportPeers();
      // A flood left envelopes for the next pass: that pass comes at once.
      if (left) continue;
      // Notifications the pass caused itself (its own record) are read now;
      // a peer's that came meanwhile are kept for the wait below.
      const bool changedMeanwhile = notify >= 0 && drain(notify);
      if (changedMeanwhile) continue;
      auto due = nextExpiry;
      if (const auto presenceDue = presence::nextDue()) due = std::min(due, *presenceDue);
      if (!mailboxWatched) due = std::min(due, Clock::now() + kUnwatchedPoll);
      due = std::max(due, Clock::now() + kLeastTimedWait);
      waitUntil(notify, due);
    }
    if (notify >= 0) ::close(notify);
  }

  // The node's peers changed when the relay became usable or stopped being
  // so; the first look only notes the state, which the app reads at login.
  void reportPeers() {
    const Json peers = presence::peers(chatKey_);
    const bool reachable = !peers.empty();
    if (reachable_.has_value() && *reachable_ == reachable) return;
    const bool first = !reachable_.has_value();
    reachable_ = reachable;
    if (first) return;
    if (!reachable) messenger::warn("the relay folder cannot be used: no peer");
    std::lock_guard lock(backend_.mutex());
    if (!backend_.loggedIn() || backend_.session().keyUid != keyUid_) return;
    backend_.emitSignal("zuvov2.peerstats", Json{{"peers", peers}});
  }

  // Sleeps until `due`, a notification worth a pass or a request.
  void waitUntil(int notify, Clock::time_point due) {
    while (!stop_) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
      if (left.count() <= 0) return;
      pollfd fds[2] = {{wake_, POLLIN, 0}, {notify, POLLIN, 0}};
      const int ready = ::poll(fds, notify >= 0 ? 2 : 1, static_cast<int>(left.count()) + 1);
      if (ready <= 0) continue;
      if ((fds[0].revents & POLLIN) && wokenOnPurpose()) return;
      if (notify >= 0 && (fds[1].revents & POLLIN) && drain(notify)) return;
    }
  }

  Backend& backend_;
  std::string keyUid_;
  std::optional<bool> reachable_;
  std::string chatKey_;
  std::string ownBoardName_;
  int boardWatch_ = -1;
  std::atomic<bool> stop_{false};
  int wake_ = -1;
  std::mutex doneMutex_;
  std::condition_variable doneCv_;
  bool done_ = false;
  std::thread thread_;
};

// Stops the thread before the other singletons it uses go away at exit.
struct StopAtExit {
  ~StopAtExit() { stopRelay(); }
};

std::mutex& watcherMutex() {
  static std::mutex m;
  return m;
}
// Heap-held and never destroyed at exit: a thread still running then is
// simply ended with the process.
std::unique_ptr<Watcher>& current() {
  static auto* w = new std::unique_ptr<Watcher>();
  return *w;
}
std::vector<std::unique_ptr<Watcher>>& retired() {
  static auto* r = new std::vector<std::unique_ptr<Watcher>>();
  return *r;
}

}  // namespace

void startRelay(Backend& backend) {
  // Made after the backend and the signal thread, so it goes before them.
  static StopAtExit stopAtExit;
  const std::string keyUid = backend.session().keyUid;
  const std::string chatKey = messenger::storedChatKey(backend.db(), keyUid);
  if (chatKey.empty()) {
    // Nothing to read: the messenger starts without a mailbox.
    messenger::warn("the profile has no chat key; no mailbox is read");
    return;
  }
  std::lock_guard lock(watcherMutex());
  if (current() && current()->keyUid() == keyUid) return;
  // Joining here could wait on the backend lock this caller holds.
  if (current()) retired().push_back(std::move(current()));
  current() = std::make_unique<Watcher>(backend, keyUid, chatKey);
}

void stopRelay() {
  std::unique_ptr<Watcher> stopping;
  std::vector<std::unique_ptr<Watcher>> old;
  {
    std::lock_guard lock(watcherMutex());
    stopping = std::move(current());
    old.swap(retired());
  }
  stopping.reset();
  old.clear();
}

namespace relay {

long long threadPasses() { return passesOfTheThread.load(); }

void requestPass() {
  std::lock_guard lock(watcherMutex());
  if (current()) current()->requestPass();
}

void scanNow(Backend& backend, bool expireAll) {
  std::string keyUid;
  {
    std::lock_guard lock(backend.mutex());
    if (!backend.loggedIn()) return;
    keyUid = backend.session().keyUid;
  }
  bool running = false;
  {
    std::lock_guard lock(watcherMutex());
    running = current() && current()->keyUid() == keyUid;
  }
  // Every pass reads each sender's share; a flush reads until nothing is left.
  constexpr int kMaxPasses = 10000;
  for (int i = 0; i < kMaxPasses && pass(backend, keyUid, false, expireAll, running, true); ++i) {
  }
}

}  // namespace relay

}  // namespace velkor::standin
