// One stranger's message of 16,380 emoji (65,520 bytes, within the message
// cap) reaching a logged-in app whose window is active on another section,
// the stranger's chat not open: from the relay through the personal chat section's
// notification request, the notifications manager and the main module's
// toast, to the screens' toast list drawn in an offscreen window; a message
// of one emoji beside it. Counter: the longest stretch of work on the GUI
// thread (one call of its event loop) until the toast has been drawn
// ("longest_stall_ms"), the first toast's making of its items not timed;
// the target is under 200 ms, and no more for the long message than for
// the short one. The profile is logged in through
// the app controller with its shell kept; the stranger is a built-in peer.
#include <benchmark/benchmark.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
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
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/notifications/notification_desktop.h"
#include "app/core/notifications/notification_settings.h"
#include "app/core/notifications/notifications_manager.h"
#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/modules/main/module.h"
#include "entry/signal_target.h"
#include "support/app_logged_in.h"
#include "support/offscreen_main.h"
#include "support/screen_root.h"
#include "support/test_paths.h"

#undef emit

namespace {

using namespace velkor;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int kEmoji = 16380;

// The desktop of a window the person is looking at: a notification comes
// as a toast, none reaches the operating system.
class ActiveWindow final : public core::NotificationDesktop {
 public:
  void showNotification(const std::string&, const std::string&, const std::string&) override {}
  void showIconBadgeNotification(int) override {}
  void setPlayerVolume(int) override {}
  void playSound(const std::string&) override {}
  bool isMainWindowActive() override { return true; }
  void makeMainWindowActive() override {}
  [[nodiscard]] QbObject* notificationObject() const override { return nullptr; }
};

// The screens' toast list over the shell's main view, as the window shows it.
class ToastScreen {
 public:
  explicit ToastScreen(QObject* main) {
    engine_.addImportPath(QString::fromStdString((test::buildDir() / "bin").string()));
    engine_.addImportPath(QStringLiteral("qrc:/"));
    if (!QResource::registerResource(
            QString::fromStdString((test::buildDir() / "resources.rcc").string())))
      std::abort();
    QQmlComponent component(&engine_);
    component.setData(R"(
import QtQuick 2.15
import VelkorQ 0.1
Item {
    width: 1280
    height: 900
    property QtObject main: null
    ToastList { objectName: "list"; main: parent.main }
}
)",
                      QUrl(QStringLiteral("qrc:/shell/Bench.qml")));
    root_.reset(bench::beginScreen(component, engine_.rootContext()));
    root_->setProperty("main", QVariant::fromValue(main));
    component.completeCreate();
    window_.resize(1280, 900);
    root_->setParentItem(window_.contentItem());
    QObject::connect(&window_, &QQuickWindow::frameSwapped, [this] { ++frames_; });
    window_.show();
  }
  [[nodiscard]] int toasts() const { return countToasts(root_.get()); }
  [[nodiscard]] int frames() const { return frames_; }

 private:
  // A repeater's items are the visual children of its column only.
  static int countToasts(QQuickItem* item) {
    int shown = item->objectName() == QLatin1String("toast") && item->isVisible() ? 1 : 0;
    for (QQuickItem* child : item->childItems()) shown += countToasts(child);
    return shown;
  }

  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> root_;
  int frames_ = 0;
};

void act(const Json& a) { std::free(VelkorTestPeerAct(a.dump().c_str())); }

void BM_StrangersLongMessageAsAToast(benchmark::State& state) {
  test::TempDir relay("stranger-toast-relay");
  ::setenv("VELKOR_RELAY_DIR", relay.str().c_str(), 1);
  ::setenv("VELKOR_PRESENCE", "0", 1);
  {
    bench::AppLoggedIn app("stranger-toast-bench", true);
    entry::signalsManagerTarget().set(app.foundation->signalsManager().vptr());
    entry::setupRemoteSignalsHandling();
    auto& shell = dynamic_cast<main_module::Module&>(app.controller->mainModule());
    // The person looks at the communities portal: the stranger's chat is not
    // open, and the notification comes as a toast.
    shell.setActiveSectionById(std::string(main_module::Module::kCommunitiesPortalSectionId));
    core::DefaultNotificationSettings settings;
    settings.soundsEnabled = false;
    auto manager = qml::makeBridged<core::NotificationsManager>(app.services->events, settings);
    manager->init(std::make_unique<ActiveWindow>(), global::GlobalSingleton::globalEvents().vptr());
    ToastScreen screen(reinterpret_cast<QObject*>(shell.view().vptr()));

    const auto message = [](int emoji) {
      std::string text;
      for (int i = 0; i < emoji; ++i) text += "\U0001F600";
      return text;
    };
    int sent = 0;
    // Sends a stranger's message of `emoji` emoji; answers the GUI thread's
    // longest stretch until its toast was drawn, or a negative time.
    const auto toastOf = [&](int emoji) {
      const int before = screen.toasts();
      act({{"peer", "Stranger " + std::to_string(++sent)},
           {"act", "message"},
           {"text", message(emoji)}});
      VelkorTestFlushRelay();
      VelkorTestFlushSignals();
      double longest = 0;
      const auto deadline = Clock::now() + std::chrono::seconds(60);
      int framesAtToast = -1;
      while (Clock::now() < deadline) {
        const auto call = Clock::now();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        longest = std::max(longest,
                           std::chrono::duration<double, std::milli>(Clock::now() - call).count());
        if (framesAtToast < 0 && screen.toasts() > before) framesAtToast = screen.frames();
        if (framesAtToast >= 0 && screen.frames() > framesAtToast) return longest;
      }
      return -1.0;
    };
    // The first toast makes the toast's items for the first time, whatever
    // it says: not timed.
    if (toastOf(1) < 0) state.SkipWithError("no toast came");
    double longestMs = 0;
    for (auto _ : state) {
      const double stall = toastOf(static_cast<int>(state.range(0)));
      if (stall < 0) state.SkipWithError("no toast came");
      longestMs = std::max(longestMs, stall);
    }
    manager->release();
    entry::signalsManagerTarget().clear();
    state.counters["longest_stall_ms"] = longestMs;
    state.counters["emoji"] = static_cast<double>(state.range(0));
  }
  ::unsetenv("VELKOR_RELAY_DIR");
  ::unsetenv("VELKOR_PRESENCE");
}
BENCHMARK(BM_StrangersLongMessageAsAToast)
    ->ArgName("emoji")
    ->Arg(1)
    ->Arg(kEmoji)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return velkor::bench::runOffscreenBenchmarks(argc, argv, velkor::bench::QuickScenes::Software);
}
