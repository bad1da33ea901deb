// A community's channels arriving at once: 10, 60 and 200 channels in ten
// categories, and 500 in 100 (a community's caps), from the stand-in's RPC
// and signals through the community service, the community's chat section
// module and its list model, to the first frame of the screens' community
// section drawn over that model as a member sees it (every page the section
// makes, shown or hidden). Five roads: an owner's update reaching a member,
// joining, spectating, a start with the community, and importing a chat
// export of as many channels.
// The target: 200 channels in ten categories, and 500 in 100, show within a
// second on each road, no stretch of work on the GUI thread (one call of its
// event loop, or a call the road makes on it) takes over 200 ms
// ("longestStallMs"), and the time grows linearly with the channels. The
// profile is logged in through the app controller with its shell kept, so
// the shell builds each community's section as the program does; the owners
// are built-in peers of the stand-in. "intakeMs" is the stand-in's own
// share, which the program spends off the GUI thread (on the relay thread,
// or in the task that reads the channel groups at a start).
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/module.h"
#include "app/modules/main/module.h"
#include "app_service/service/chat/service.h"
#include "app_service/service/community/service.h"
#include "backend/chat/chat.h"
#include "entry/signal_target.h"
#include "support/app_logged_in.h"
#include "support/offscreen_main.h"
#include "support/run_once.h"
#include "support/screen_root.h"
#include "support/test_paths.h"
#include "velkor_keys/bytes.h"
#include "velkor_keys/public_key.h"

#undef emit

namespace {

using namespace velkor;
using Json = nlohmann::ordered_json;

// The categories the channels are spread over in the benchmark running now
// (its second argument).
int categoryCount = 10;
// The channel rows the smallest window shows at least, headers between them.
constexpr int kRowsInSight = 8;

// A peer's answer to an act; aborts on an error, as nothing could be timed.
Json peerAct(const Json& act) {
  char* answer = VelkorTestPeerAct(act.dump().c_str());
  Json reply = Json::parse(answer, nullptr, false);
  std::free(answer);
  if (reply.is_discarded() || reply.contains("error")) {
    std::fprintf(stderr, "peer act %s: %s\n", act.dump().c_str(), reply.dump().c_str());
    std::abort();
  }
  return reply;
}

// The community section of the screens, as a member sees it, in an
// offscreen window: its channel list and every page it makes, shown or
// hidden. It reads the shell's main view as the program's window does; a
// section module of the bench's own is shown through a stand-in of that
// view which hands it out.
class SectionScreen {
 public:
  SectionScreen(QObject* main, QObject* portal) {
    engine_.addImportPath(QString::fromStdString((test::buildDir() / "bin").string()));
    engine_.addImportPath(QStringLiteral("qrc:/"));
    // The screens as the program loads them, from their bundle.
    if (!QResource::registerResource(
            QString::fromStdString((test::buildDir() / "resources.rcc").string())))
      std::abort();
    QQmlComponent component(&engine_);
    // VelkorQ first: loading the plugin brings the modules the section imports.
    component.setData(
        R"(
import QtQuick 2.15
import VelkorQ 0.1
import "../common"
Item {
    id: root
    width: 1000
    height: 640
    property QtObject shell: null
    property QtObject portal: null
    property string communityId: ""
    property QtObject own: null
    QtObject {
        id: ownMain
        readonly property var sectionsModel: root.shell ? root.shell.sectionsModel : null
        readonly property var activeSection: root.shell ? root.shell.activeSection : null
        readonly property var appSearchModule: root.shell ? root.shell.appSearchModule : null
        function prepareCommunitySectionModuleForCommunityId(id) {}
        function getCommunitySectionModule() { return root.own }
    }
    Modules {
        id: modules
        main: root.own ? ownMain : root.shell
        communities: root.portal
    }
    CommunitySection {
        anchors.fill: parent
        modules: modules
        portalModule: root.portal
        details: root.shell ? root.shell.activeSection : null
        communityId: root.communityId
    }
}
)",
        QUrl(QStringLiteral("qrc:/communities/Bench.qml")));
    root_.reset(bench::beginScreen(component, engine_.rootContext()));
    root_->setProperty("shell", QVariant::fromValue(main));
    root_->setProperty("portal", QVariant::fromValue(portal));
    component.completeCreate();
    list_ = root_->findChild<QQuickItem*>(QStringLiteral("channelList"));
    if (list_ == nullptr) std::abort();
    window_.resize(1000, 640);
    root_->setParentItem(window_.contentItem());
    // Shown, the window draws its frames in the event loop as on a screen.
    QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    window_.show();
  }
  // Shows the shell's section of the community, or (with `own`) that
  // module in its place.
  void show(const std::string& communityId, chat_section::ChatSectionModule* own = nullptr) {
    QObject* module = own != nullptr ? reinterpret_cast<QObject*>(own->view().vptr()) : nullptr;
    root_->setProperty("communityId", QString());
    root_->setProperty("own", QVariant::fromValue(module));
    root_->setProperty("communityId", QString::fromStdString(communityId));
  }
  // The rows the list holds, and the channel rows made for them so far.
  int listed() const { return list_->property("count").toInt(); }
  int channelRows() const { return countRows(root_.get()); }
  // Runs the event loop until the window has drawn a frame with the rows
  // as they are now; false when none came.
  bool drawFrame() {
    const int before = frames_;
    window_.update();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frames_ == before && std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return frames_ > before;
  }

 private:
  static int countRows(QQuickItem* item) {
    int rows = 0;
    for (QQuickItem* child : item->childItems()) {
      if (child->objectName().startsWith(QLatin1String("channel-"))) ++rows;
      rows += countRows(child);
    }
    return rows;
  }

  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
  QQuickItem* list_ = nullptr;
  int frames_ = 0;
};

// A community whose control node is a built-in peer: the peer signs as the
// community, so the community's id is the peer's key, compressed.
struct Community {
  explicit Community(const std::string& owner) : owner(owner) {
    ownerKey = peerAct({{"peer", owner}, {"act", "key"}})["peer"];
    const auto bytes = keys::fromHex(ownerKey);
    if (!bytes) std::abort();
    id = keys::toHex0x(keys::compressPublicKey(*bytes));
  }

  // Its description with `channels` channels spread over the categories,
  // `member` among its members when given.
  Json description(int channels, const std::string& member) {
    Json chats = Json::object();
    for (int c = 0; c < channels; ++c) {
      chats["channel-" + std::to_string(c)] = {
          {"name", "channel-" + std::to_string(c)},
          {"description", "one of the bench's channels"},
          {"emoji", ""},
          {"color", "#4360df"},
          {"position", c / categoryCount},
          {"categoryID", "category-" + std::to_string(c % categoryCount)},
          {"permissions", {{"access", 1}}}};
    }
    Json categories = Json::object();
    for (int k = 0; channels > 0 && k < categoryCount; ++k) {
      const std::string category = "category-" + std::to_string(k);
      categories[category] = {
          {"category_id", category}, {"name", "Category " + std::to_string(k)}, {"position", k}};
    }
    Json members = {{ownerKey, {{"roles", Json::array({1})}}}};
    if (!member.empty()) members[member] = {{"roles", Json::array()}};
    return {{"id", id},
            {"clock", ++clock},
            {"name", owner},
            {"description", "a community of many channels"},
            {"color", "#4360df"},
            {"permissions", {{"access", 1}}},
            {"members", members},
            {"chats", chats},
            {"categories", categories}};
  }
  // The owner sends `to` its description.
  void post(int channels, const std::string& to) {
    (void)peerAct({{"peer", owner},
                   {"act", "post"},
                   {"to", to},
                   {"kind", "communityDescription"},
                   {"body", {{"community", description(channels, to)}}}});
  }
  // The owner files its description, with no member but itself, on the board.
  void publish(int channels) {
    (void)peerAct({{"peer", owner},
                   {"act", "publishDescription"},
                   {"body", {{"community", description(channels, "")}}}});
  }

  std::string owner;
  std::string ownerKey;
  std::string id;
  std::int64_t clock = 0;
};

// The logged-in profile with its shell, the community it is a member of and
// the screen over a section.
struct Stage {
  test::TempDir relay{"community-channels-relay"};
  test::TempDir exports{"community-channels-exports"};
  std::unique_ptr<bench::AppLoggedIn> app;
  std::unique_ptr<SectionScreen> screen;
  std::unique_ptr<Community> community;
  int made = 0;  // the communities and exports made so far, for their names
  // The stand-in's intake of the last wait, and the longest stretch of work
  // on the GUI thread since the road began, in ms.
  double intakeMs = 0;
  double longestStallMs = 0;

  Stage() {
    ::setenv("VELKOR_RELAY_DIR", relay.str().c_str(), 1);
    ::setenv("VELKOR_PRESENCE", "0", 1);
    app = std::make_unique<bench::AppLoggedIn>("community-channels-bench", true);
    entry::signalsManagerTarget().set(app->foundation->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
    screen = std::make_unique<SectionScreen>(
        reinterpret_cast<QObject*>(shell().view().vptr()),
        reinterpret_cast<QObject*>(shell().communitiesModule().view().vptr()));
    community = std::make_unique<Community>("Channels Owner");
    // Admitted with no channels yet: the shell builds its section, shown.
    community->post(0, app->pubKey);
    if (!open(community->id)) std::abort();
  }
  // The stand-in's threads post to the signals manager no more once the
  // profile goes.
  ~Stage() { entry::signalsManagerTarget().clear(); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  main_module::Module& shell() {
    return dynamic_cast<main_module::Module&>(app->controller->mainModule());
  }
  community::CommunityService& communities() { return app->services->communityService; }
  chat_section::ChatSectionModule* section(const std::string& id) {
    return shell().chatSectionModule(id);
  }
  // A community of its own for one iteration of a road.
  Community fresh(const char* road) {
    return Community(std::string("Channels ") + road + " " + std::to_string(++made));
  }

  // Runs a call the road makes on the GUI thread outside the event loop,
  // counted as one stall of it.
  template <typename F>
  auto onGuiThread(F call) {
    QElapsedTimer timer;
    timer.start();
    auto result = call();
    longestStallMs = std::max(longestStallMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return result;
  }

  // Leaves a community of one iteration, the screen back over the member's
  // own community first.
  void leave(const std::string& id) {
    screen->show(community->id);
    communities().leaveCommunity(id);
    (void)waitFor([&] { return section(id) == nullptr; });
  }

  // Waits for the community's section, shows it as its user opens it and
  // puts the screen over it.
  bool open(const std::string& id) {
    if (!waitFor([&] { return section(id) != nullptr; })) return false;
    return onGuiThread([&] {
      shell().setActiveSectionById(id);
      screen->show(id);
      return true;
    });
  }

  // Reads the mailbox and runs the event loop until `done`; notes the
  // stand-in's intake and each call of the loop as a stretch of work.
  bool waitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(900);
    QElapsedTimer intake;
    intake.start();
    VelkorTestFlushRelay();
    intakeMs = static_cast<double>(intake.nsecsElapsed()) / 1e6;
    while (std::chrono::steady_clock::now() < deadline) {
      QElapsedTimer call;
      call.start();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      longestStallMs = std::max(longestStallMs, static_cast<double>(call.nsecsElapsed()) / 1e6);
      if (done()) return true;
      VelkorTestFlushSignals();
    }
    return false;
  }

  // Whether the section and the screen's list hold the channels and their
  // categories, and the screen made the channel rows in sight.
  bool shows(const std::string& id, int channels) {
    chat_section::ChatSectionModule* s = section(id);
    const int rows = channels + (channels > 0 ? categoryCount : 0);
    return s != nullptr && s->chatsModel().getCount() == rows && screen->listed() == rows &&
           screen->channelRows() >= std::min(channels, kRowsInSight);
  }

  // `channels` files of DiscordChatExporter's shape, one message each, over
  // the categories.
  std::vector<std::string> exportFiles(int channels) {
    const std::filesystem::path folder = exports.path() / std::to_string(++made);
    std::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (int c = 0; c < channels; ++c) {
      const std::string category = std::to_string(c % categoryCount);
      const Json doc = {{"guild", {{"id", "1"}, {"name", "Server"}}},
                        {"channel",
                         {{"id", std::to_string(100 + c)},
                          {"categoryId", category},
                          {"category", "Category " + category},
                          {"name", "channel-" + std::to_string(c)},
                          {"topic", "one of the bench's channels"}}},
                        {"messages", Json::array({{{"id", "1"},
                                                   {"timestamp", 1700000000},
                                                   {"author", {{"id", "1"}, {"name", "Ada"}}},
                                                   {"content", "hello"}}})}};
      const auto file = folder / ("channel-" + std::to_string(c) + ".json");
      std::ofstream(file) << doc.dump();
      files.push_back(file.string());
    }
    return files;
  }
};

Stage& stage() { return bench::keptWhileAppRuns<Stage>(); }

// Times `road` (which must end with the channels shown) and the frame after
// it; `before` and `after` run untimed around each iteration.
void runRoad(benchmark::State& state, const std::function<bool()>& before,
             const std::function<bool()>& road, const std::function<void()>& after = {}) {
  Stage& s = stage();
  categoryCount = static_cast<int>(state.range(1));
  double longest = 0;
  double intake = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!before()) {
      state.SkipWithError("the stage could not be set");
      break;
    }
    s.longestStallMs = 0;
    state.ResumeTiming();
    const bool shown = road() && s.onGuiThread([&] { return s.screen->drawFrame(); });
    state.PauseTiming();
    longest = std::max(longest, s.longestStallMs);
    intake += s.intakeMs;
    if (after) after();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("the channels did not show");
      break;
    }
  }
  state.SetComplexityN(state.range(0));
  state.counters["channels"] = static_cast<double>(state.range(0));
  state.counters["categories"] = static_cast<double>(state.range(1));
  state.counters["longestStallMs"] = longest;
  state.counters["intakeMs"] = benchmark::Counter(intake, benchmark::Counter::kAvgIterations);
}

// An owner's update that brings the channels to a member with the community
// open; the community is emptied again between iterations.
void BM_UpdateReachesAMember(benchmark::State& state) {
  Stage& s = stage();
  const int channels = static_cast<int>(state.range(0));
  Community& c = *s.community;
  runRoad(
      state,
      [&] {
        c.post(0, s.app->pubKey);
        if (!s.waitFor([&] { return s.shows(c.id, 0); })) return false;
        c.post(channels, s.app->pubKey);
        return true;
      },
      [&] { return s.waitFor([&] { return s.shows(c.id, channels); }); });
}

// Admitted to a community of the channels: its section comes and is opened.
void BM_JoinACommunity(benchmark::State& state) {
  Stage& s = stage();
  const int channels = static_cast<int>(state.range(0));
  std::unique_ptr<Community> c;
  runRoad(
      state,
      [&] {
        c = std::make_unique<Community>(s.fresh("Join"));
        c->post(channels, s.app->pubKey);
        return true;
      },
      [&] { return s.open(c->id) && s.waitFor([&] { return s.shows(c->id, channels); }); },
      [&] { s.leave(c->id); });
}

// Looking into a community of the channels without joining, from its board.
void BM_SpectateACommunity(benchmark::State& state) {
  Stage& s = stage();
  const int channels = static_cast<int>(state.range(0));
  std::unique_ptr<Community> c;
  runRoad(
      state,
      [&] {
        c = std::make_unique<Community>(s.fresh("Look"));
        c->publish(channels);
        return true;
      },
      [&] {
        return s.onGuiThread([&] { return s.communities().spectateCommunity(c->id).empty(); }) &&
               s.open(c->id) && s.waitFor([&] { return s.shows(c->id, channels); });
      },
      [&] { s.leave(c->id); });
}

// A start with the community: the channel groups read from the stand-in, the
// community's section built from them and opened, as at login.
void BM_StartWithACommunity(benchmark::State& state) {
  Stage& s = stage();
  const int channels = static_cast<int>(state.range(0));
  Community& c = *s.community;
  std::unique_ptr<chat_section::ChatSectionModule> started;
  runRoad(
      state,
      [&] {
        s.screen->show(c.id);
        c.post(channels, s.app->pubKey);
        return s.waitFor([&] { return s.shows(c.id, channels); });
      },
      [&] {
        // The program reads the channel groups in a task, off the GUI thread.
        QElapsedTimer read;
        read.start();
        if (!backend::chat::getChannelGroups().result.has_value()) return false;
        const double readMs = static_cast<double>(read.nsecsElapsed()) / 1e6;
        s.onGuiThread([&] {
          started = std::make_unique<chat_section::ChatSectionModule>(s.shell(), *s.app->services,
                                                                      c.id, true);
          started->load(s.app->services->chatService.getChannelGroupById(c.id));
          started->onActiveSectionChange(c.id);
          s.screen->show(c.id, started.get());
          return true;
        });
        const bool shown = s.waitFor([&] {
          return started->chatsModel().getCount() == channels + categoryCount &&
                 s.screen->listed() == channels + categoryCount &&
                 s.screen->channelRows() >= std::min(channels, kRowsInSight);
        });
        s.intakeMs = readMs;
        return shown;
      },
      [&] {
        s.screen->show(c.id);
        started->dispose();
        started.reset();
      });
}

// Importing a chat export of the channels into a new community of this
// profile's, from the request to the community's section showing them.
void BM_ImportAChatExport(benchmark::State& state) {
  Stage& s = stage();
  const int channels = static_cast<int>(state.range(0));
  std::vector<std::string> files;
  std::string name;
  std::string id;
  const auto importedId = [&] {
    for (const auto& known : s.communities().getAllCommunities())
      if (known.name == name) return known.id;
    return std::string();
  };
  runRoad(
      state,
      [&] {
        files = s.exportFiles(channels);
        name = "Imported " + std::to_string(s.made);
        return true;
      },
      [&] {
        s.onGuiThread([&] {
          s.communities().requestImportDiscordCommunity(name, "an export", "", "", 1, "#4360df", "",
                                                        "", 0, 0, 0, 0, false, false, files, 0);
          return true;
        });
        if (!s.waitFor([&] { return !(id = importedId()).empty() && s.section(id) != nullptr; }))
          return false;
        return s.open(id) && s.waitFor([&] { return s.shows(id, channels); });
      });
}

// Channels and the categories they are in, up to the caps of a community.
void roads(benchmark::internal::Benchmark* b) {
  b->ArgNames({"channels", "categories"})
      ->Args({10, 10})
      ->Args({60, 10})
      ->Args({200, 10})
      ->Args({500, 100})
      ->Unit(benchmark::kMillisecond)
      ->Iterations(bench::iterations(3))
      ->Complexity(benchmark::oN);
}
BENCHMARK(BM_UpdateReachesAMember)->Apply(roads);
BENCHMARK(BM_JoinACommunity)->Apply(roads);
BENCHMARK(BM_SpectateACommunity)->Apply(roads);
BENCHMARK(BM_StartWithACommunity)->Apply(roads);
BENCHMARK(BM_ImportAChatExport)->Apply(roads);

}  // namespace

int main(int argc, char** argv) {
  return velkor::bench::runOffscreenBenchmarks(argc, argv, velkor::bench::QuickScenes::Software);
}
