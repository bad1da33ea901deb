// The first activation of the personal chat section, which builds its chat
// list (one row and one chat content module per chat), with 500 and 2,000
// one-to-one chats of the backend stand-in's logged-in profile. The cost per
// chat should stay flat: 2,000 chats within 4.5 times the time of 500.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdio>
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
#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app/modules/startup/io_interface.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/chat/service.h"
#include "constants/data_paths.h"
#include "constants/process_values.h"
#include "qml_bridge/logic/q_qml_application_engine.h"
#include "support/app_logged_in.h"
#include "support/offscreen_main.h"
#include "support/quiet_main.h"
#include "support/run_once.h"
#include "support/test_paths.h"

#undef emit

namespace {

using namespace velkor;

// A logged-in profile over the stand-in with its services, the app's own
// shell let go so that only the bench's section hears the bus.
struct LoggedIn : bench::AppLoggedIn {
  std::vector<std::string> chatIds;

  LoggedIn() : AppLoggedIn("chat-section-bench") {}

  // Gives the profile `count` one-to-one chats in all.
  void ensureChats(std::size_t count) {
    while (chatIds.size() < count) addChats(std::min<std::size_t>(count - chatIds.size(), 500));
  }
  void addChats(std::size_t count) {
    const nlohmann::json options = {{"chats", count},
                                    {"messages", 1},
                                    {"unread", 1},
                                    {"seed", static_cast<int>(chatIds.size()) + 1}};
    char* answer = VelkorTestGenerateChats(options.dump().c_str());
    const auto reply = nlohmann::json::parse(answer, nullptr, false);
    std::free(answer);
    if (reply.contains("error")) std::fprintf(stderr, "chats: %s\n", reply.dump().c_str());
    for (const auto& chat : reply.value("chats", nlohmann::json::array())) {
      chat::ChatDto dto;
      dto.id = chat.value("id", std::string());
      dto.name = chat.value("name", std::string());
      dto.chatType = chat::ChatType::OneToOne;
      dto.active = true;
      dto.unviewedMessagesCount = chat.value("unread", 0);
      services->chatService.updateOrAddChat(dto);
      chatIds.push_back(dto.id);
    }
    if (reply.value("chats", nlohmann::json::array()).empty()) std::abort();
  }
};

LoggedIn& loggedIn() { return bench::keptWhileAppRuns<LoggedIn>(); }

void BM_FirstActivation(benchmark::State& state) {
  LoggedIn& profile = loggedIn();
  profile.ensureChats(static_cast<std::size_t>(state.range(0)));
  velkor::bench::QuietMain main;
  main.active = profile.pubKey;
  for (auto _ : state) {
    state.PauseTiming();
    auto section = std::make_unique<chat_section::ChatSectionModule>(main, *profile.services,
                                                                     profile.pubKey, false);
    section->load(profile.services->chatService.getChannelGroupById(profile.pubKey));
    state.ResumeTiming();
    section->onActiveSectionChange(profile.pubKey);
    state.PauseTiming();
    const bool complete = section->chatsModel().getCount() >= state.range(0);
    section->dispose();
    section.reset();
    if (!complete) {
      state.SkipWithError("chats missing");
      break;
    }
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
  state.counters["chats"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_FirstActivation)
    ->Arg(500)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::iterations(3));

}  // namespace

int main(int argc, char** argv) {
  return velkor::bench::runOffscreenBenchmarks(argc, argv, velkor::bench::QuickScenes::Software);
}
