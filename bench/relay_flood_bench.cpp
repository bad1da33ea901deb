// Floods of the profile's mailbox.
// - BM_RelayFlood: one peer's flood (20 envelopes of 7 MiB and 2,000 small
//   messages) and then one message of another peer wait in the mailbox when
//   the messenger starts. Counters: the longest a backend call waited for the
//   backend lock during the flood (a call made again and again, the way the
//   app's calls come), and how long the other peer's message took to arrive.
//   The targets: neither over a few hundred milliseconds.
// - BM_ForgedContactFlood: 20,000 files that name a contact as their sender
//   but are not signed by it, then the contact's own message. Counter: how
//   long the contact's message took to arrive; the target is the time of
//   reading the forgeries once, a second or two, not their number of passes.
// - BM_StrangersReachTheApp: one message from each of 500 and 2,000
//   strangers, all waiting for the GUI thread of a logged-in app (its
//   services, no screens; then with the personal chat section's module and
//   models too; then with 50 chats open besides, each with its first page
//   of 20 messages shown). Counters: the GUI thread's time until all of them
//   arrived, and the longest single stretch of it, the time the window stays
//   frozen; the targets: no stretch over 200 ms, the time per message stays
//   flat, and the chats open add a share that does not grow with the
//   strangers: each chat event reaches the chat it names only.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/core/signals/signals_manager.h"
#include "app/modules/main/chat_section/chat_content/module.h"
#include "app/modules/main/chat_section/module.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/message/service.h"
#include "entry/signal_target.h"
#include "support/app_logged_in.h"
#include "support/bench_profile.h"
#include "support/offscreen_main.h"
#include "support/quiet_main.h"
#include "support/run_once.h"
#include "support/test_paths.h"

#undef emit

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

// Run once, a tenth of each flood shows that the road works.
const int kBigEnvelopes = velkor::bench::runningOnce() ? 2 : 20;
constexpr std::size_t kBigText = 7u * 1024u * 1024u;
const int kSmallEnvelopes = velkor::bench::runningOnce() ? 200 : 2000;

std::mutex arrivedMutex;
std::condition_variable arrivedCv;
std::string awaitedText;
bool arrived = false;

void onSignal(const char* text) {
  // A 7 MiB text reaches no signal; the small ones are short.
  const std::string_view view(text);
  if (view.find("\"messages.new\"") == std::string_view::npos) return;
  std::lock_guard lock(arrivedMutex);
  if (!awaitedText.empty() && view.find(awaitedText) != std::string_view::npos) {
    arrived = true;
    arrivedCv.notify_all();
  }
}

std::string call(const std::string& method) {
  std::string request =
      Json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", method}, {"params", Json::array()}}.dump();
  char* reply = CallPrivateRPC(request.data());
  std::string out = reply != nullptr ? reply : "";
  Free(reply);
  return out;
}

void act(const Json& a) {
  const std::string text = a.dump();
  Free(VelkorTestPeerAct(text.c_str()));
}

std::string peerKeyOf(const std::string& name) {
  const std::string text = Json{{"peer", name}, {"act", "key"}}.dump();
  char* reply = VelkorTestPeerAct(text.c_str());
  const Json answer = Json::parse(reply != nullptr ? reply : "", nullptr, false);
  Free(reply);
  return answer.is_object() ? answer.value("peer", std::string()) : std::string();
}

// A relay folder of its own for one benchmark, with presence off.
struct OwnRelay {
  velkor::test::TempDir folder{"relay-flood-relay"};
  OwnRelay() {
    ::chmod(folder.path().c_str(), 0700);
    ::setenv("VELKOR_RELAY_DIR", folder.str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
  }
  ~OwnRelay() {
    ::unsetenv("VELKOR_RELAY_DIR");
    ::unsetenv("VELKOR_PRESENCE");
  }
};

void BM_RelayFlood(benchmark::State& state) {
  velkor::test::TempDir data("relay-flood-data");
  OwnRelay relay;
  velkor::bench::logInFreshProfile(data.str());
  SetSignalEventCallback(onSignal);

  double longestWait = 0;
  double otherDelay = 0;
  for (auto _ : state) {
    // The flood waits in the mailbox, the other peer's message last, as
    // after a time offline: the relay thread meets all of it at once.
    state.PauseTiming();
    const std::string big(kBigText, 'x');
    for (int i = 0; i < kBigEnvelopes; ++i)
      act({{"peer", "Flood"}, {"act", "message"}, {"text", big}});
    for (int i = 0; i < kSmallEnvelopes; ++i)
      act({{"peer", "Flood"}, {"act", "message"}, {"text", "flood " + std::to_string(i)}});
    {
      std::lock_guard lock(arrivedMutex);
      awaitedText = "a word from somebody else";
      arrived = false;
    }
    act({{"peer", "Other"}, {"act", "message"}, {"text", awaitedText}});
    state.ResumeTiming();

    std::atomic<bool> probing{true};
    std::thread probe([&] {
      while (probing) {
        const auto start = Clock::now();
        (void)call("zuvoext_imageServerURL");
        const double waited =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        longestWait = std::max(longestWait, waited);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });
    const auto started = Clock::now();
    (void)call("zuvoext_startMessenger");
    {
      std::unique_lock lock(arrivedMutex);
      arrivedCv.wait_for(lock, std::chrono::seconds(300), [] { return arrived; });
    }
    otherDelay = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    // The rest of the flood, read on this thread.
    VelkorTestFlushRelay();
    probing = false;
    probe.join();
  }
  state.counters["longest_wait_ms"] = longestWait;
  state.counters["other_sender_delay_ms"] = otherDelay;
  SetSignalEventCallback(nullptr);
  VelkorTestReset();
}
BENCHMARK(BM_RelayFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

const int kForgeries = velkor::bench::runningOnce() ? 2000 : 20000;

void BM_ForgedContactFlood(benchmark::State& state) {
  velkor::test::TempDir data("relay-flood-data");
  OwnRelay relay;
  velkor::bench::logInFreshProfile(data.str());
  SetSignalEventCallback(onSignal);
  // The friend is a contact: its key has a budget of its own.
  std::string request =
      Json{{"jsonrpc", "2.0"},
           {"id", 1},
           {"method", "zuvoext_sendContactRequest"},
           {"params", Json::array({{{"id", peerKeyOf("Friend")}, {"message", "be my contact"}}})}}
          .dump();
  Free(CallPrivateRPC(request.data()));
  double friendDelay = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kForgeries; ++i)
      act({{"peer", "Friend"},
           {"act", "message"},
           {"forge", "signature"},
           {"text", "forged " + std::to_string(i)}});
    {
      std::lock_guard lock(arrivedMutex);
      awaitedText = "the friend's own word";
      arrived = false;
    }
    act({{"peer", "Friend"}, {"act", "message"}, {"text", awaitedText}});
    state.ResumeTiming();

    const auto started = Clock::now();
    (void)call("zuvoext_startMessenger");
    {
      std::unique_lock lock(arrivedMutex);
      arrivedCv.wait_for(lock, std::chrono::seconds(300), [] { return arrived; });
    }
    friendDelay = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (!arrived) state.SkipWithError("the friend's message never came");
    VelkorTestFlushRelay();
  }
  state.counters["contact_delay_ms"] = friendDelay;
  state.counters["forgeries"] = kForgeries;
  SetSignalEventCallback(nullptr);
  VelkorTestReset();
}
BENCHMARK(BM_ForgedContactFlood)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// One-to-one chats with generated peers, `messages` long each, known to the
// chat service as the section loads them.
std::vector<std::string> generateChats(velkor::bench::AppLoggedIn& app, int count, int messages) {
  std::vector<std::string> ids;
  if (count == 0) return ids;
  const Json options = {{"chats", count}, {"messages", messages}, {"unread", 1}};
  char* answer = VelkorTestGenerateChats(options.dump().c_str());
  const Json reply = Json::parse(answer != nullptr ? answer : "", nullptr, false);
  Free(answer);
  for (const auto& chat : reply.value("chats", Json::array())) {
    velkor::chat::ChatDto dto;
    dto.id = chat.value("id", std::string());
    dto.name = chat.value("name", std::string());
    dto.chatType = velkor::chat::ChatType::OneToOne;
    dto.active = true;
    app.services->chatService.updateOrAddChat(dto);
    ids.push_back(dto.id);
  }
  return ids;
}

// Shows the first page of each chat, as after the person looked at them.
bool showFirstPages(velkor::bench::AppLoggedIn& app,
                    const velkor::chat_section::ChatSectionModule& section,
                    const std::vector<std::string>& chatIds) {
  // Looked at, each chat has its list made before its first page comes.
  for (const auto& id : chatIds) {
    if (auto* chat = section.chatContentModule(id); chat != nullptr) chat->build();
    app.services->messageService.asyncLoadInitialMessagesForChat(id);
  }
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  const auto allShown = [&] {
    return std::all_of(chatIds.begin(), chatIds.end(), [&](const std::string& id) {
      auto* chat = section.chatContentModule(id);
      return chat != nullptr && chat->messagesModule().isInitialMessagesLoaded();
    });
  };
  while (!allShown() && Clock::now() < deadline)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return allShown();
}

constexpr int kMessagesPerOpenChat = 20;

// state.range(1): with the personal chat section built and active;
// state.range(2): that many chats open in it before the strangers come.
void BM_StrangersReachTheApp(benchmark::State& state) {
  const int strangers = static_cast<int>(state.range(0));
  OwnRelay relay;
  velkor::bench::AppLoggedIn app("relay-flood-app");
  // The backend's signals reach the app as they do in the program.
  velkor::entry::signalsManagerTarget().set(app.foundation->signalsManager().vptr());
  velkor::entry::setupRemoteSignalsHandling();
  velkor::bench::QuietMain main;
  main.active = app.pubKey;
  const std::vector<std::string> openChats =
      generateChats(app, static_cast<int>(state.range(2)), kMessagesPerOpenChat);
  std::unique_ptr<velkor::chat_section::ChatSectionModule> section;
  if (state.range(1) != 0) {
    section = std::make_unique<velkor::chat_section::ChatSectionModule>(main, *app.services,
                                                                        app.pubKey, false);
    section->load(app.services->chatService.getChannelGroupById(app.pubKey));
    section->onActiveSectionChange(app.pubKey);
    if (!showFirstPages(app, *section, openChats)) {
      state.SkipWithError("the open chats did not show their first pages");
    }
  }
  int received = 0;
  const auto subscription =
      app.services->events.onWithUUID(velkor::message::kEventNewMessageReceived,
                                      [&received](const velkor::message::MessagesArgs& args) {
                                        received += static_cast<int>(args.messages.size());
                                      });
  double guiMs = 0;
  double longestMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    received = 0;
    for (int i = 0; i < strangers; ++i)
      act({{"peer", "Stranger " + std::to_string(i)}, {"act", "message"}, {"text", "hello"}});
    // Every message is read and its signal waits for the GUI thread.
    VelkorTestFlushRelay();
    VelkorTestFlushSignals();
    state.ResumeTiming();

    const auto started = Clock::now();
    const auto deadline = started + std::chrono::seconds(600);
    while (received < strangers && Clock::now() < deadline) {
      const auto call = Clock::now();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      longestMs = std::max(longestMs,
                           std::chrono::duration<double, std::milli>(Clock::now() - call).count());
    }
    guiMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (received < strangers) {
      std::fprintf(stderr, "%d of %d messages reached the app\n", received, strangers);
      state.SkipWithError("not every message reached the app");
    }
  }
  app.services->events.disconnect(subscription);
  if (section) section->dispose();
  SetSignalEventCallback(nullptr);
  velkor::entry::signalsManagerTarget().clear();
  state.counters["gui_ms"] = guiMs;
  state.counters["gui_ms_per_stranger"] = strangers > 0 ? guiMs / strangers : 0;
  state.counters["longest_stall_ms"] = longestMs;
  state.counters["strangers"] = strangers;
}
BENCHMARK(BM_StrangersReachTheApp)
    ->ArgNames({"strangers", "section", "chats"})
    ->Args({500, 0, 0})
    ->Args({2000, 0, 0})
    ->Args({500, 1, 0})
    ->Args({2000, 1, 0})
    ->Args({500, 1, 50})
    ->Args({2000, 1, 50})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return velkor::bench::runOffscreenBenchmarks(argc, argv); }
