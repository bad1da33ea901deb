// A smart-card profile sends from the wallet screen on the local chains: the
// send page asks the shell, whose popup reads the card and takes the PIN
// typed into it; a wrong PIN shows the attempts left, the right one hands
// the transfer on with the card's key, and a cancelled PIN sends nothing.
#include <libmondrel_testing.h>
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/boot/card_profile_fixture.h"
#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app/modules/main/module.h"
#include "app/modules/main/wallet_section/wallet_screen_walk.h"
#include "app_service/service/wallet_account/service.h"
#include "backend/call_forms.h"
#include "support/chain_funds.h"

namespace velkor::boot::test {
namespace {

using Json = nlohmann::json;

constexpr const char* kRecipient = "0x7e57000000000000000000000000000000000059";

class WalletSendCardWalkTest : public WalletScreenWalk<CardAppTest> {
 protected:
  // The send page filled for 0.1 ETH on the first chain, its route found.
  void fillTheSend() {
    showTab(5);
    QObject* token = find("sendToken");
    ASSERT_NE(token, nullptr);
    ASSERT_TRUE(velkor::test::waitFor(
        [&] {
          QVariant found;
          QMetaObject::invokeMethod(token, "find", Q_RETURN_ARG(QVariant, found),
                                    Q_ARG(QVariant, QStringLiteral("ETH")));
          const int index = found.isValid() ? found.toInt() : -1;
          if (index < 0) return false;
          token->setProperty("currentIndex", index);
          QMetaObject::invokeMethod(token, "activated", Q_ARG(int, index));
          return true;
        },
        30000));
    find("sendAmount")->setProperty("text", "0.1");
    find("sendRecipient")->setProperty("text", kRecipient);
    QObject* page = find("walletSendPage");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->property("recipient").toString(), kRecipient);
    click("sendNext");
    ASSERT_TRUE(
        velkor::test::waitFor([&] { return page->property("legs").toList().size() == 1; }, 60000));
  }
  // The PIN typed into the popup's field and its button pressed.
  void typePin(const char* pin) {
    QObject* field = popupField("mondrelPopupPin");
    ASSERT_NE(field, nullptr) << "no PIN field";
    field->setProperty("pinInput", QString(pin));
    click("mondrelPopupPrimary");
  }
  // The parameters of each multi-transaction the backend was asked for.
  static std::vector<Json> multiTransactionRequests() {
    char* text = VelkorTestRequestLog();
    const Json log = Json::parse(std::string(text == nullptr ? "[]" : text), nullptr, false);
    Free(text);
    std::vector<Json> out;
    for (const auto& entry : log.is_array() ? log : Json::array()) {
      if (entry.value("function", "") != "CallPrivateRPC") continue;
      const Json request = Json::parse(entry["args"][0].get<std::string>(), nullptr, false);
      if (request.is_object() && request.value("method", "") == "wallet_createMultiTransaction")
        out.push_back(request["params"]);
    }
    return out;
  }
};

TEST_F(WalletSendCardWalkTest, TheCardsPinAuthenticatesTheSend) {
  const auto profile = startAndLogInWithCard();
  ASSERT_TRUE(global::GlobalSingleton::userProfile().getIsMondrelUser());
  hearTheLibrary();
  auto& shell = dynamic_cast<main_module::Module&>(controller_->mainModule());
  ASSERT_TRUE(velkor::test::waitFor([&] { return shell.walletSectionModule().isLoaded(); }));
  auto& accounts = controller_->walletAccountService();
  const std::string address = accounts.getAddresses().front();
  velkor::test::fund(1, address, "ETH", "1");
  accounts.reloadAccountTokens();
  openWallet();
  ASSERT_FALSE(HasFatalFailure());
  fillTheSend();
  ASSERT_FALSE(HasFatalFailure());
  VelkorTestRecordRequests(1);
  VelkorTestClearRequestLog();

  // Cancelled at the PIN step: nothing goes to the chain.
  reviewAndConfirm();
  ASSERT_NE(popupField("mondrelPopupPin"), nullptr);
  EXPECT_EQ(text("mondrelPopupPrimary"), "Authenticate");
  click("mondrelPopupCancel");
  ASSERT_TRUE(velkor::test::waitFor([&] { return text("sendOutcome").startsWith("Cancelled"); }))
      << text("sendOutcome").toStdString();
  EXPECT_TRUE(multiTransactionRequests().empty());

  // A wrong PIN first: the card says how many attempts are left.
  reviewAndConfirm();
  ASSERT_NE(popupField("mondrelPopupPin"), nullptr);
  picture("send-1-pin-asked");
  typePin("000000");
  ASSERT_TRUE(velkor::test::waitFor([&] {
    MondrelTestWaitIdle(200);
    return text("mondrelPopupAttempts") == "Attempts left: 2";
  })) << text("mondrelPopupText").toStdString();
  EXPECT_EQ(find("sendAuthPopup")->property("stateType").toString(), "WrongPin");
  picture("send-2-pin-refused");
  typePin(kCardPin);
  ASSERT_TRUE(velkor::test::waitFor(
      [&] {
        MondrelTestWaitIdle(200);
        return !text("sendOutcome").isEmpty();
      },
      60000));
  EXPECT_FALSE(find("sendAuthPopup")->property("opened").toBool());
  picture("send-3-outcome");
  EXPECT_FALSE(text("sendOutcome").startsWith("Cancelled")) << text("sendOutcome").toStdString();
  // The transfer went on with the card's encryption key as the password.
  const auto requests = multiTransactionRequests();
  ASSERT_EQ(requests.size(), 1u);
  ASSERT_FALSE(cardKey_.empty());
  EXPECT_EQ(requests[0][2], backend::hashPassword(cardKey_));
  VelkorTestRecordRequests(0);
  for (const auto& line : logs_.lines()) {
    EXPECT_EQ(line.line.find(kCardPin), std::string::npos) << line.line;
  }
  (void)profile;
}

}  // namespace
}  // namespace velkor::boot::test
