// Turning one search outcome into result rows: 1k and 10k found messages
// from 50 senders in one community channel, with the name matches of a
// small chat list. The 10k run should take no more than 12 times the 1k
// run; the counters show that each sender's colour hash and colour id are
// asked once per outcome, not once per message.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/app_search/fake_search_services.h"
#include "app/modules/main/app_search/module.h"
#include "app/modules/main/io_interface.h"
#include "support/offscreen_main.h"

namespace as = velkor::app_search;

namespace {

constexpr int kSenders = 50;

class QuietMain final : public velkor::main_module::MainInterface {
 public:
  void appSearchDidLoad() override {}
};

velkor::chat::ChatDto channel(const std::string& id, const std::string& name) {
  velkor::chat::ChatDto chat;
  chat.id = id;
  chat.name = name;
  chat.chatType = velkor::chat::ChatType::CommunityChat;
  chat.communityId = "0xclub";
  return chat;
}

std::unique_ptr<as::test::FakeSearchServices> services() {
  auto fake = std::make_unique<as::test::FakeSearchServices>();
  velkor::chat::ChannelGroupDto club;
  club.id = "0xclub";
  club.channelGroupType = velkor::chat::ChannelGroupType::community;
  club.name = "Pelican Club";
  for (int i = 0; i < 20; ++i) {
    club.chats.push_back(channel("0xclubch" + std::to_string(i), "channel " + std::to_string(i)));
  }
  fake->groups = {club};
  velkor::community::CommunityDto community;
  community.id = "0xclub";
  community.name = "Pelican Club";
  community.chats = club.chats;
  fake->communities["0xclub"] = community;
  for (int i = 0; i < kSenders; ++i) {
    fake->contacts["0xsender" + std::to_string(i)] = {"Sender " + std::to_string(i), ""};
  }
  return fake;
}

std::vector<velkor::message::MessageDto> outcome(int count) {
  std::vector<velkor::message::MessageDto> messages;
  messages.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    velkor::message::MessageDto message;
    message.id = "0xm" + std::to_string(i);
    message.chatId = "0xclubch" + std::to_string(i % 20);
    message.from = "0xsender" + std::to_string(i % kSenders);
    message.contentType = velkor::common::ContentType::Message;
    message.timestamp = 1700000000000 + i;
    message.parsedText = {{"paragraph", "a pelican flew by " + std::to_string(i), "", {}}};
    messages.push_back(std::move(message));
  }
  return messages;
}

void BM_SearchOutcomeToRows(benchmark::State& state) {
  QuietMain main;
  velkor::core::EventEmitter events;
  auto fake = services();
  as::test::FakeSearchServices& asked = *fake;
  as::AppSearchModule module(main, events, std::move(fake));
  module.load();
  const auto messages = outcome(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A new search empties the row targets, as typing does.
    state.PauseTiming();
    module.searchMessages("pelican");
    asked.requests.clear();
    state.ResumeTiming();
    module.onSearchMessagesDone(messages);
    QCoreApplication::processEvents();  // the replaced rows go
  }
  const auto iterations = static_cast<double>(state.iterations());
  double colorHashAsks = 0;
  for (const auto& entry : asked.colorHashAsked) colorHashAsks += entry.second;
  double colorIdAsks = 0;
  for (const auto& entry : asked.colorIdAsked) colorIdAsks += entry.second;
  state.counters["colorHashAsks/it"] = colorHashAsks / iterations;
  state.counters["colorIdAsks/it"] = colorIdAsks / iterations;
  state.counters["rows"] = module.view().searchResultModel().count();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  module.dispose();
}
BENCHMARK(BM_SearchOutcomeToRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return velkor::bench::runOffscreenBenchmarks(argc, argv); }
