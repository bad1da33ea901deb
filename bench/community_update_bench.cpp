// Reconciling one update of a community with 500 channels and 1k or 10k
// members on the GUI thread (the community service's handling of a changed
// community from "messages.new": compare categories, channels, members and
// permissions, announce, store). Each update moves one channel and swaps two
// members, so every pass compares everything and announces three events.
// The service runs over a logged-in profile of the backend stand-in, beside
// the chat, activity-centre and message services it is built with.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/fleets/fleet_configuration.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app_service/service/accounts/accounts_service_config.h"
#include "app_service/service/accounts/service.h"
#include "app_service/service/activity_center/service.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/service.h"
#include "app_service/service/contacts/service.h"
#include "app_service/service/message/service.h"
#include "app_service/service/network/service.h"
#include "app_service/service/settings/service.h"
#include "app_service/service/token/service.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/call_forms.h"
#include "logging/logger.h"
#include "qml_bridge/logic/q_object.h"
#include "support/bench_profile.h"
#include "support/test_paths.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace {

using Json = nlohmann::ordered_json;
namespace v = velkor;

constexpr int kChannels = 500;
constexpr int kCategories = 10;
constexpr const char* kCommunityId = "0xbench";

// The services of a logged-in profile, as the app controller builds them.
struct Services {
  // Members are destroyed in reverse order of declaration, so the services go before the pool and
  // the event emitter they were built with, and the profile's folder goes last. Declare a new
  // service below everything passed to it.
  v::test::TempDir dir{"community-update-bench"};
  v::core::EventEmitter events;
  std::unique_ptr<v::core::ThreadPool> pool = std::make_unique<v::core::ThreadPool>();
  std::shared_ptr<v::settings::SettingsService> settings;
  std::unique_ptr<v::network::NetworkService> network;
  std::shared_ptr<v::activity_center::ActivityCenterService> activity;
  std::shared_ptr<v::contacts::ContactsService> contacts;
  std::shared_ptr<v::chat::ChatService> chats;
  std::shared_ptr<v::token::TokenService> tokens;
  std::shared_ptr<v::accounts::AccountsService> accounts;
  std::shared_ptr<v::wallet_account::WalletAccountService> wallet;
  std::shared_ptr<v::message::MessageService> messages;
  std::shared_ptr<v::community::CommunityService> community;

  // The login comes before any service is built, and each service takes objects made further up,
  // so these statements cannot be reordered freely. The community service is last because it needs
  // the chat, activity-centre and message services.
  Services() {
    v::bench::logInFreshProfile(dir.str());
    settings = v::qml::makeBridged<v::settings::SettingsService>(events);
    settings->init();
    network = std::make_unique<v::network::NetworkService>(events, *settings);
    activity = v::activity_center::ActivityCenterService::newService(events, *pool);
    contacts = v::qml::makeBridged<v::contacts::ContactsService>(events, *pool, *network, *settings,
                                                                 *activity);
    chats = v::chat::ChatService::newService(events, *pool, *contacts);
    tokens = v::qml::makeBridged<v::token::TokenService>(events, *pool, *network);
    accounts = v::accounts::AccountsService::newService(
        events, *pool, v::bench::shippedFleets(),
        v::accounts::AccountsServiceConfig::forDataFolder(
            dir.str(), [](const std::string&) { return std::optional<std::string>(); }));
    wallet = v::qml::makeBridged<v::wallet_account::WalletAccountService>(
        events, *pool, *settings, *accounts, *tokens, *network);
    messages = v::message::MessageService::newService(events, *pool, *chats, *contacts, *tokens,
                                                      *wallet, *network);
    community =
        v::community::CommunityService::newService(events, *pool, *chats, *activity, *messages);
  }
};

// Built on the first call and kept until the program exits. The benchmark library may call the
// benchmark function several times to settle the iteration count, yet all those calls share one
// login and one community service, with whatever community it stored last.
Services& services() {
  static Services instance;
  return instance;
}

// The community with `members` members; `variant` moves one channel and
// swaps the last two members.
v::community::CommunityDto communityOf(int members, int variant) {
  Json chats = Json::object();
  for (int c = 0; c < kChannels; ++c) {
    const std::string id = "chat-" + std::to_string(c);
    // Channel 57 lands in cat-7 at position 7, a place it shares with channels 7, 107 and seven
    // more, so equal positions are common. Channel 0 alone depends on the variant: at position 0
    // it ties with channel 50, at position 1 it has no equal in cat-0.
    chats[id] = {{"id", id},
                 {"name", "channel " + std::to_string(c)},
                 {"description", "a channel of the bench"},
                 {"color", "#4360df"},
                 {"emoji", ""},
                 {"canPost", true},
                 {"position", c == 0 ? variant : c % 50},
                 {"categoryID", "cat-" + std::to_string(c % kCategories)}};
  }
  Json categories = Json::object();
  for (int k = 0; k < kCategories; ++k) {
    const std::string id = "cat-" + std::to_string(k);
    categories[id] = {{"category_id", id}, {"name", "category " + id}, {"position", k}};
  }
  std::vector<std::string> keys;
  keys.reserve(static_cast<std::size_t>(members));
  for (int m = 0; m < members; ++m) {
    // The prefix and 64 hex digits make 68 characters, 69 with the terminating zero, so 70 is
    // enough. Padding gives the keys one length; member 10 ends in 0a.
    char key[70];
    std::snprintf(key, sizeof key, "0x04%064x", m);
    keys.emplace_back(key);
  }
  // The swap survives because Json is ordered_json, which keeps insertion order; a sorted JSON
  // object would come out the same for both variants. With 1000 members, keys 998 and 999 trade
  // places. The size check keeps the index from wrapping around for a single member.
  if (variant == 1 && members > 1) std::swap(keys[keys.size() - 1], keys[keys.size() - 2]);
  Json memberObject = Json::object();
  for (const auto& key : keys) memberObject[key] = {{"roles", Json::array({1})}};
  const Json community = {
      {"id", kCommunityId}, {"name", "Bench"},          {"description", "the bench community"},
      {"joined", true},     {"isMember", true},         {"memberRole", 1},
      {"chats", chats},     {"categories", categories}, {"members", memberObject}};
  return v::community::toCommunityDto(community);
}

void BM_ReconcileCommunityUpdate(benchmark::State& state) {
  Services& s = services();
  const int members = static_cast<int>(state.range(0));
  const std::vector<v::community::CommunityDto> versions = {communityOf(members, 0),
                                                            communityOf(members, 1)};
  // Stores variant 0 before timing starts. Without it the first timed update would meet no
  // community, or one left by an earlier run, perhaps with another member count. Starting next at
  // 1 then makes each update differ from the stored version: 1, 0, 1 and so on.
  s.community->handleCommunityUpdates({versions[0]}, {}, {});
  std::size_t next = 1;
  for (auto _ : state) {
    // The braces copy the whole DTO, so that copy is part of the measured time; parsing the JSON
    // is not.
    s.community->handleCommunityUpdates({versions[next]}, {}, {});
    next ^= 1U;
  }
  state.counters["members"] = members;
  state.counters["channels"] = kChannels;
}
BENCHMARK(BM_ReconcileCommunityUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  v::logging::setStandardOutputEnabled(false);
  v::logging::setLogLevel(v::logging::LogLevel::Warn);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The pool is torn down while the profile is still logged in. If a filter selected no benchmark,
  // this is the first call of services() and performs the login that Logout then ends.
  services().pool->teardown();
  Free(Logout());
  return 0;
}
