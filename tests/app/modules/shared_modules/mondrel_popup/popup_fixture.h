#pragma once

#include <gtest/gtest.h>
#include <libmondrel_testing.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/support/event_loop.h"
#include "app/core/support/finished_tasks.h"
#include "app/core/support/log_capture.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/shared_models/keypair_item.h"
#include "app/modules/shared_modules/mondrel_popup/controller.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_factory.h"
#include "app/modules/shared_modules/mondrel_popup/internal/state_wrapper.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/mondrel/service.h"
#include "entry/signal_target.h"
#include "support/test_paths.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::mondrel_popup::test {

inline constexpr const char* kProfileKeyUid = "0xprofilekey";

// One popup over the real smart-card service, whose card is the stand-in in
// a private state file. Card answers are handed to the service as the
// library's signals, so they take the program's own way to the popup (and
// become the service's last answer). The host releases the popup inside the
// flow-terminated event, as hosts do.
class PopupTest : public ::testing::Test {
 protected:
  using F = MondrelPopupFlowType;
  using T = MondrelPopupStateType;

  struct Host : MondrelPopupDelegateInterface {};

  void SetUp() override {
    ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    std::filesystem::create_directories(dir_.path() / "data" / "mondrel");
    service_ = mondrel::MondrelService::newService(
        events_, pool_, (dir_.path() / "data" / "mondrel" / "pairings.json").string());
    ASSERT_EQ(service_->init(), "");
    // The card's signals reach the service as in the program.
    entry::mondrelServiceTarget().set(service_->vptr());
    entry::setupRemoteSignalsHandling();
    global::GlobalSingleton::userProfile().setFixedData("me", kProfileKeyUid, "0xpub", false);
    events_.on(kSharedMondreModuleDisplayPopup,
               [this](std::shared_ptr<const SharedMondreModuleBaseArgs> payload) {
                 ASSERT_NE(payload, nullptr);
                 displayed_.push_back(payload->uniqueIdentifier);
               });
    events_.on(kSharedMondreModuleFlowTerminated,
               [this](std::shared_ptr<const SharedMondreModuleFlowTerminatedArgs> payload) {
                 ASSERT_NE(payload, nullptr);
                 terminated_.push_back(*payload);
                 if (releaseOnEnd_ && payload->uniqueIdentifier == host()) {
                   // As a host does: released from inside its own announcement.
                   if (popup_ != nullptr) popup_->dispose();
                   popup_.reset();
                 }
               });
    events_.on(kSharedMondreModuleTryMondrelSync,
               [this](std::shared_ptr<const SharedMondreModuleArgs> payload) {
                 ASSERT_NE(payload, nullptr);
                 syncRequests_.push_back(*payload);
               });
    makePopup();
  }

  void TearDown() override {
    popup_.reset();
    service_->cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    velkor::test::drainEvents();
    entry::mondrelServiceTarget().clear();
    pool_.teardown();
    service_->dispose();
    service_.reset();
    MondrelTestUseStateFile(nullptr);
  }

  [[nodiscard]] virtual std::string host() const { return "MainModule"; }

  void makePopup() {
    popup_ = MondrelPopupModule::newModule(host_, host(), events_, *service_, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr);
  }

  MondrelPopupController& controller() { return *popup_->controller(); }
  MondrelPopupView& view() { return *popup_->view(); }

  // A card answer as the library signals it.
  void signal(const std::string& type, const nlohmann::json& event) {
    service_->receiveMondrelSignal(nlohmann::json{{"type", type}, {"event", event}}.dump());
  }

  // Lets the stand-in answer and the answers reach the popup, and the
  // tasks and flows those start, a few rounds deep.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      MondrelTestWaitIdle(2000);
      velkor::test::finishTasks(pool_, 1);
    }
  }

  [[nodiscard]] std::string stateType() {
    if (popup_ == nullptr) return "gone";
    return view().stateWrapper()->getStateType();
  }

  // The view's current step made current directly (as the module does).
  MondrelPopupStatePtr show(T type, F flow, MondrelPopupStatePtr back = nullptr) {
    auto state = createState(type, flow, std::move(back));
    view().setCurrentState(state);
    return state;
  }

  velkor::test::LogCapture logs_;
  velkor::test::TempDir dir_{"velkor-popup"};
  core::EventEmitter events_;
  core::ThreadPool pool_;
  std::shared_ptr<mondrel::MondrelService> service_;
  Host host_;
  std::unique_ptr<MondrelPopupModule> popup_;
  std::vector<std::string> displayed_;
  std::vector<SharedMondreModuleFlowTerminatedArgs> terminated_;
  std::vector<SharedMondreModuleArgs> syncRequests_;
  bool releaseOnEnd_ = true;
};

}  // namespace velkor::mondrel_popup::test
