// The message list of one open chat taking pages: a 40-message page of older
// history into a list that already holds 1,000, 10,000 and 50,000 rows (the
// 50,000 case within 3 times the 1,000 one), and a whole chat of 2,000 and
// 10,000 messages scrolled back page by page (linear in the messages).
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/boot/app_controller.h"
#include "app/core/main/velkor_foundation.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/chat_section/chat_content/io_interface.h"
#include "app/modules/main/chat_section/chat_content/messages/module.h"
#include "app/modules/main/module.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/chat/service.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "support/app_logged_in.h"
#include "support/offscreen_main.h"
#include "support/run_once.h"
#include "support/test_paths.h"

#undef emit

namespace {

using namespace velkor;

// The chat content module as the message list sees it.
class QuietChat final : public chat_section::ChatContentInterface {
 public:
  void messagesDidLoad() override {}
};

// A logged-in profile over the stand-in with one one-to-one chat.
struct LoggedIn : bench::AppLoggedIn {
  std::string chatId;

  // Parsing runs with exceptions turned off, so a malformed answer becomes a discarded value
  // instead of a throw. The answer is a C string this side has to free, and the parsed reply keeps
  // nothing of it, so it can go before the id is read.
  LoggedIn() : AppLoggedIn("messages-module-bench") {
    char* answer = VelkorTestGenerateChats(R"({"chats":1,"messages":1})");
    const auto reply = nlohmann::json::parse(answer, nullptr, false);
    std::free(answer);
    chatId = reply["chats"][0].value("id", std::string());
    chat::ChatDto chat;
    chat.id = chatId;
    chat.chatType = chat::ChatType::OneToOne;
    chat.active = true;
    services->chatService.updateOrAddChat(chat);
  }

  // The module is handed `chat` by reference, so the QuietChat has to outlive it. Both benchmarks
  // declare the chat first and drop the module by hand before the chat leaves scope.
  std::unique_ptr<chat_section::MessagesModule> module(QuietChat& chat) const {
    auto made = std::make_unique<chat_section::MessagesModule>(
        chat, services->events, pubKey, chatId, false, services->contactsService,
        services->communityService, services->chatService, services->messageService,
        services->mailserversService);
    made->load();
    return made;
  }
};

LoggedIn& loggedIn() { return bench::keptWhileAppRuns<LoggedIn>(); }

// Messages `first` to `first + count - 1`, older as the number grows, from
// the peer and the user in turn.
std::vector<message::MessageDto> page(const LoggedIn& profile, std::int64_t first,
                                      std::int64_t count) {
  std::vector<message::MessageDto> out;
  out.reserve(static_cast<std::size_t>(count));
  for (std::int64_t n = first; n < first + count; ++n) {
    message::MessageDto m;
    // The large base keeps the ids equally long for the numbers used here: message 0 is
    // 0x1000000000 and message 50,039 is 0x1000050039, so text length does not vary with the
    // list's size.
    m.id = "0x" + std::to_string(1000000000 + n);
    m.chatId = profile.chatId;
    m.localChatId = profile.chatId;
    // Numbers 0, 3, 6 and so on come from the user, and the two between come from the chat's id,
    // which stands for the peer in a one-to-one chat.
    m.from = n % 3 == 0 ? profile.pubKey : profile.chatId;
    // The clock falls as the number rises, which makes a later page older. With 1,000 rows held
    // (numbers 0 to 999), the 40-message page spans clocks 9,999,999,000 down to 9,999,998,961,
    // below the rows already there.
    m.clock = 10'000'000'000 - n;
    m.timestamp = m.clock;
    m.seen = true;
    m.text = "message number " + std::to_string(n);
    m.parsedText = {message::ParsedText{"paragraph", m.text, {}, {}}};
    m.contentType = common::ContentType::Message;
    out.push_back(std::move(m));
  }
  return out;
}

void BM_PageIntoLongList(benchmark::State& state) {
  LoggedIn& profile = loggedIn();
  const std::int64_t held = state.range(0);
  // Built once, outside the loop: each iteration starts a new module, so the same messages are new
  // to it again.
  const auto olderPage = page(profile, held, 40);
  for (auto _ : state) {
    state.PauseTiming();
    QuietChat chat;
    auto module = profile.module(chat);
    // The list is filled while the clock is paused, in one call for 1,000 rows and in fifty for
    // 50,000.
    for (std::int64_t at = 0; at < held; at += 1000)
      module->newMessagesLoaded(page(profile, at, 1000), {});
    state.ResumeTiming();
    module->newMessagesLoaded(olderPage, {});
    state.PauseTiming();
    // Counted before dispose(), while the module still has its rows. A page that was dropped would
    // otherwise pass as a very fast one.
    const bool complete = module->getMessages().size() >= static_cast<std::size_t>(held + 40);
    module->dispose();
    module.reset();
    if (!complete) {
      state.SkipWithError("rows missing");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(held);
}
BENCHMARK(BM_PageIntoLongList)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(bench::iterations(5));

void BM_ScrollBackInPages(benchmark::State& state) {
  LoggedIn& profile = loggedIn();
  const std::int64_t total = state.range(0);
  std::vector<std::vector<message::MessageDto>> pages;
  // Made ahead so that building messages stays out of the timing: 50 pages for 2,000 messages, 250
  // for 10,000.
  for (std::int64_t at = 0; at < total; at += 40) pages.push_back(page(profile, at, 40));
  for (auto _ : state) {
    state.PauseTiming();
    QuietChat chat;
    auto module = profile.module(chat);
    state.ResumeTiming();
    for (const auto& older : pages) module->newMessagesLoaded(older, {});
    state.PauseTiming();
    module->dispose();
    module.reset();
    state.ResumeTiming();
  }
  // Gives the library the size to fit the times against, which the linear `Complexity` setting of
  // the registration below needs.
  state.SetComplexityN(total);
}
BENCHMARK(BM_ScrollBackInPages)
    ->Arg(2000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(3))
    ->Complexity(benchmark::oN);

}  // namespace

int main(int argc, char** argv) {
  return velkor::bench::runOffscreenBenchmarks(argc, argv, velkor::bench::QuickScenes::Software);
}
