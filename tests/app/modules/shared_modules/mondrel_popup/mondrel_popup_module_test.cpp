#include <gtest/gtest.h>
#include <libmondrel_testing.h>

#include <QObject>
#include <QVariant>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/core/support/event_loop.h"
#include "app/core/tasks/threadpool/thread_pool.h"
#include "app/modules/shared_modules/mondrel_popup/module.h"
#include "app/modules/shared_modules/mondrel_popup/shared_mondre_module_events.h"
#include "app/modules/shared_modules/mondrel_popup/view.h"
#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "app_service/service/mondrel/service.h"
#include "support/test_paths.h"
// Qt's `emit` keyword macro would swallow calls of EventEmitter::emit.
#undef emit

namespace velkor::mondrel_popup::test {
namespace {

constexpr const char* kHost = "SomeHost";

struct Host : MondrelPopupDelegateInterface {};

// One popup over a real smart-card service (its card is the stand-in in a
// private state file); the card's answers are put on the bus by the test.
class MondrelPopupModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(MondrelTestUseStateFile((dir_.path() / "simulator.json").c_str()), 1);
    MondrelTestReset();
    std::filesystem::create_directories(dir_.path() / "data" / "mondrel");
    service_ = mondrel::MondrelService::newService(
        events_, pool_, (dir_.path() / "data" / "mondrel" / "pairings.json").string());
    events_.on(kSharedMondreModuleDisplayPopup, [this](const core::ArgsPtr& args) {
      const auto payload = core::args_cast<SharedMondreModuleBaseArgs>(args);
      ASSERT_NE(payload, nullptr);
      displayed_.push_back(payload->uniqueIdentifier);
    });
    events_.on(kSharedMondreModuleFlowTerminated, [this](const core::ArgsPtr& args) {
      const auto payload = core::args_cast<SharedMondreModuleFlowTerminatedArgs>(args);
      ASSERT_NE(payload, nullptr);
      terminated_.push_back(*payload);
      // As a host does: the popup goes from inside its own announcement.
      if (releaseOnEnd_) popup_.reset();
    });
    popup_ = MondrelPopupModule::newModule(host_, kHost, events_, *service_, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr);
  }

  void TearDown() override {
    popup_.reset();
    service_->cancelCurrentFlow();
    MondrelTestWaitIdle(2000);
    velkor::test::processEventsFor(20);
    pool_.teardown();
    service_->dispose();
    service_.reset();
    MondrelTestUseStateFile(nullptr);
  }

  void respond(const std::string& type, const std::string& error,
               const std::string& instanceUid = {}) {
    auto args = std::make_shared<mondrel::MondrelResponseArgs>();
    args->flowType = type;
    args->flowEvent.error = error;
    args->flowEvent.instanceUID = instanceUid;
    events_.emit(mondrel::kMondrelResponse, std::move(args));
  }

  [[nodiscard]] std::string viewState() const {
    return popup_ != nullptr ? popup_->view()->getState() : "";
  }

  velkor::test::TempDir dir_{"velkor-popup"};
  core::EventEmitter events_;
  core::ThreadPool pool_;
  std::shared_ptr<mondrel::MondrelService> service_;
  Host host_;
  std::unique_ptr<MondrelPopupModule> popup_;
  std::vector<std::string> displayed_;
  std::vector<SharedMondreModuleFlowTerminatedArgs> terminated_;
  bool releaseOnEnd_ = true;
};

TEST_F(MondrelPopupModuleTest, FactoryResetAsksToBeShownUnderTheHostsNameAndWaitsForTheUser) {
  popup_->runFlow(MondrelPopupFlowType::FactoryReset, "0xkey");
  EXPECT_EQ(displayed_, std::vector<std::string>{kHost});
  EXPECT_EQ(viewState(), "confirm");
  EXPECT_EQ(popup_->view()->getFlowType(), 1);
  // The variant is the popup's own view.
  auto* qt = reinterpret_cast<QObject*>(popup_->view()->vptr());
  EXPECT_EQ(qt->property("state").toString(), "confirm");
  // The host's card flow answering before the confirmation is not ours.
  respond("mondrel.flow-result", "ok", "uid");
  respond("mondrel.action.swap-card", "has-keys");
  EXPECT_TRUE(terminated_.empty());
  EXPECT_EQ(viewState(), "confirm");
  // A second start while the flow runs changes nothing.
  popup_->runFlow(MondrelPopupFlowType::FactoryReset, "0xother");
  EXPECT_EQ(displayed_.size(), 1U);
}

struct ResponseCase {
  const char* name;
  const char* type;
  const char* error;
  // nullopt: the popup waits on, showing `state`.
  std::optional<bool> done;
  const char* state;
};

class MondrelPopupResponseTest : public MondrelPopupModuleTest,
                                 public ::testing::WithParamInterface<ResponseCase> {};

TEST_P(MondrelPopupResponseTest, TheCardsAnswerAfterTheConfirmation) {
  const ResponseCase& c = GetParam();
  popup_->runFlow(MondrelPopupFlowType::FactoryReset, "0xkey");
  popup_->onConfirm();
  EXPECT_EQ(viewState(), "working");
  EXPECT_EQ(service_->getCurrentFlow(), mondrel::MondrelFlowType::GetAppInfo);
  respond(c.type, c.error, "card-uid");
  if (!c.done.has_value()) {
    EXPECT_TRUE(terminated_.empty());
    EXPECT_EQ(viewState(), c.state);
    return;
  }
  ASSERT_EQ(terminated_.size(), 1U);
  const auto& end = terminated_.front();
  EXPECT_EQ(end.uniqueIdentifier, kHost);
  EXPECT_EQ(end.lastStepInTheCurrentFlow, *c.done);
  EXPECT_EQ(end.keyUid, "0xkey");
  EXPECT_EQ(end.password, "");
  EXPECT_EQ(end.pin, "");
  // The card that answered, whether it was wiped or not.
  EXPECT_EQ(end.mondrelUid, "card-uid");
  EXPECT_EQ(popup_, nullptr);
  // Later answers reach no released popup.
  respond("mondrel.flow-result", "ok", "card-uid");
  EXPECT_EQ(terminated_.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, MondrelPopupResponseTest,
    ::testing::Values(
        ResponseCase{"Wiped", "mondrel.flow-result", "ok", true, ""},
        // Only "ok" is a wipe: an empty or other result code is a refusal.
        ResponseCase{"ResultWithoutOk", "mondrel.flow-result", "", false, ""},
        ResponseCase{"NoReader", "mondrel.flow-result", "no-reader-found", false, ""},
        ResponseCase{"CardCommandFailed", "mondrel.flow-result", "card-error", false, ""},
        ResponseCase{"CardTakenOut", "mondrel.action.insert-card", "", std::nullopt, "insertCard"},
        ResponseCase{"ForeignCard", "mondrel.action.swap-card", "not-a-mondrel", std::nullopt,
                     "insertCard"},
        ResponseCase{"CardBack", "mondrel.action.card-inserted", "", std::nullopt, "working"},
        // The reset asks for nothing: a flow wanting input would wait forever.
        ResponseCase{"AsksForThePin", "mondrel.action.enter-pin", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MondrelPopupModuleTest, CancelEndsAtOnceAndOnlyOnce) {
  releaseOnEnd_ = false;
  popup_->runFlow(MondrelPopupFlowType::FactoryReset, "");
  QMetaObject::invokeMethod(reinterpret_cast<QObject*>(popup_->view()->vptr()), "cancel");
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_.front().lastStepInTheCurrentFlow);
  popup_->onCancel();
  popup_->onConfirm();
  respond("mondrel.flow-result", "ok");
  EXPECT_EQ(terminated_.size(), 1U);
  // Nothing was started on the card.
  EXPECT_EQ(service_->getCurrentFlow(), mondrel::MondrelFlowType::NoFlow);
}

TEST_F(MondrelPopupModuleTest, CancelWhileWorkingStopsTheReset) {
  popup_->runFlow(MondrelPopupFlowType::FactoryReset, "");
  popup_->onConfirm();
  popup_->onCancel();
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_FALSE(terminated_.front().lastStepInTheCurrentFlow);
  EXPECT_EQ(service_->getCurrentFlow(), mondrel::MondrelFlowType::NoFlow);
}

TEST_F(MondrelPopupModuleTest, AFlowItCannotRunEndsAtOnceSoTheHostDoesNotWait) {
  popup_->runFlow(MondrelPopupFlowType::General, "");
  EXPECT_TRUE(displayed_.empty());
  ASSERT_EQ(terminated_.size(), 1U);
  EXPECT_EQ(terminated_.front().uniqueIdentifier, kHost);
  EXPECT_FALSE(terminated_.front().lastStepInTheCurrentFlow);
}

TEST_F(MondrelPopupModuleTest, ReleaseDropsTheBusHandlers) {
  const std::size_t before = events_.handlerCount(mondrel::kMondrelResponse);
  popup_->dispose();
  EXPECT_EQ(events_.handlerCount(mondrel::kMondrelResponse), before - 1);
  EXPECT_EQ(popup_->view(), nullptr);
  popup_->dispose();
}

}  // namespace
}  // namespace velkor::mondrel_popup::test
