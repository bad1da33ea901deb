#pragma once

#include <libvelkor.h>

#include <QObject>
#include <initializer_list>
#include <string>
#include <vector>

#include "app_service/service/mondrel/dto/mondrel_response_args.h"
#include "popup_fixture.h"

namespace velkor::mondrel_popup::test {

inline constexpr const char* kWalkPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
// Secrets spelt so that no other text of a log line can hold them.
inline constexpr const char* kWalkPin = "246813";
inline constexpr const char* kWalkPuk = "975318642086";
inline constexpr const char* kNewPin = "907531";
inline constexpr const char* kNewPuk = "864209753197";
inline constexpr const char* kNewPairingCode = "velvet-otter-pairing";

// Popup walks on the card stand-in: buttons are pressed as the screen does,
// through the step's wrapper, and the card answers on its own thread.
class CardWalkTest : public PopupTest {
 protected:
  void press(const char* action) {
    ASSERT_NE(popup_, nullptr);
    auto* wrapper = reinterpret_cast<QObject*>(view().stateWrapper()->vptr());
    ASSERT_TRUE(QMetaObject::invokeMethod(wrapper, action));
    velkor::test::drainEvents();
  }

  bool waitForState(const std::string& state) {
    return velkor::test::waitFor([&] {
      MondrelTestWaitIdle(200);
      return stateType() == state;
    });
  }

  static nlohmann::json hardware() {
    char* text = MondrelTestHardwareState();
    const std::string copy = text != nullptr ? text : "";
    Free(text);
    return nlohmann::json::parse(copy, nullptr, false);
  }

  static nlohmann::json card(const std::string& id = "card-1") { return hardware()["cards"][id]; }

  // The inserted card gets keys, PIN and PUK; its key uid as the app spells it.
  static std::string loadCard() {
    EXPECT_EQ(MondrelTestLoadSeedPhrase(kWalkPhrase, kWalkPin, kWalkPuk), 1);
    std::string keyUid = card()["keyUid"].get<std::string>();
    if (!keyUid.starts_with("0x")) keyUid = "0x" + keyUid;
    return keyUid;
  }

  // Every card answer of a flow run straight on the service, until its end.
  std::vector<std::pair<std::string, mondrel::MondrelEvent>> collectAnswers(
      const std::function<void()>& start) {
    std::vector<std::pair<std::string, mondrel::MondrelEvent>> answers;
    const auto id =
        events_.onWithUUID(mondrel::kMondrelResponse,
                           [&](std::shared_ptr<const mondrel::MondrelResponseArgs> response) {
                             if (response != nullptr)
                               answers.emplace_back(response->flowType, response->flowEvent);
                           });
    start();
    settle();
    events_.disconnect(id);
    return answers;
  }

  // No log line holds any of these texts.
  void expectNoSecretLogged(std::initializer_list<const char*> secrets) {
    for (const auto& line : logs_.lines()) {
      for (const char* secret : secrets) {
        EXPECT_EQ(line.line.find(secret), std::string::npos) << line.line;
      }
    }
  }
};

}  // namespace velkor::mondrel_popup::test
