#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <fstream>

#include "app/modules/main/browser_section/dapp_web_view_fixture.h"
#include "app/modules/main/browser_section/provider/transaction_summary.h"
#include "app_service/common/utils.h"
#include "codecs/uint256.h"

namespace velkor::boot::test {
namespace {

constexpr const char* kReceiver = "0x00000000000000000000000000000000000000c9";
// The page's holder of nothing.
constexpr const char* kNobody = "0x00000000000000000000000000000000000000d1";

// Our page of chain answers (platform/dapp/answers.js) over the local
// chains, read by ethers 6, web3.js 4, viem 2 and @wagmi/core 2 as dapps
// built on them read them.
class ChainAnswersTest : public DappWebViewTest {
 protected:
  void SetUp() override {
    DappWebViewTest::SetUp();
    if (HasFatalFailure()) return;
    server_ = std::make_unique<DappServer>(serveFolder_.path(), "answers");
    tab_ = openTab(server_->origin() + "/answers.html", "Velkor chain answers");
    ASSERT_NE(tab_, nullptr);
    const std::string token = seededToken(1, "VLK");
    ASSERT_FALSE(token.empty());
    run(tab_, QStringLiteral("document.getElementById('token').value = '%1';"
                             "document.getElementById('to').value = '%2'")
                  .arg(QString::fromStdString(token), kReceiver));
    signing_ = std::make_unique<QSignalSpy>(dialog("browserSigningDialog"), SIGNAL(opened()));
    click(tab_, "connect");
    ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(dialog("browserConsentDialog")); }));
    press("browserConsentAllow");
    ASSERT_TRUE(velkor::test::waitFor(
        [&] { return pageText(tab_, "account").startsWith("Connected: "); }, 10000));
  }
  // The token of `symbol` our seeding deployed on the chain.
  static std::string seededToken(std::int64_t chainId, const std::string& symbol) {
    std::ifstream in(std::getenv("VELKOR_CHAINS"));
    const auto manifest = nlohmann::json::parse(in, nullptr, false);
    if (!manifest.is_object()) return {};
    for (const auto& chain : manifest["chains"]) {
      if (chain.value("chainId", 0) != chainId) continue;
      for (const auto& token : chain["contracts"]["tokens"])
        if (token.value("symbol", "") == symbol) return token.value("address", "");
    }
    return {};
  }
  // What a step of the page wrote, once it wrote it, as JSON.
  QJsonObject stepResult(const char* button, const char* output, int waitMs = 30000) {
    click(tab_, button);
    const bool done = velkor::test::waitFor(
        [&] {
          const QString text = pageText(tab_, output);
          return text.startsWith("{") || text.startsWith("Error");
        },
        waitMs);
    const QString text = pageText(tab_, output);
    EXPECT_TRUE(done && text.startsWith("{")) << text.toStdString();
    return QJsonDocument::fromJson(text.toUtf8()).object();
  }
  static codecs::UInt256 wei(const QJsonObject& o, const char* key) {
    return codecs::UInt256(o.value(key).toString().toStdString());
  }

  std::unique_ptr<DappServer> server_;
  QObject* tab_ = nullptr;
  std::unique_ptr<QSignalSpy> signing_;
};

// Each library decodes why a call on a seeded token reverted: a transfer over
// the balance (ERC-6093's custom error with its arguments) and a transferFrom
// over the allowance (its reason), as a call or an estimate.
TEST_F(ChainAnswersTest, EveryLibraryReadsTheReasonAndTheCustomErrorOfARevert) {
  const QJsonObject reverts = stepResult("reverts", "reverts-out");
  const std::string custom =
      "ERC20InsufficientBalance(" + common::checksumAddress(kNobody) + ",0,5)";
  for (const char* library : {"ethers", "web3", "viem"}) {
    SCOPED_TRACE(library);
    EXPECT_EQ(reverts.value(QString(library) + "Custom").toString().toStdString(), custom);
    EXPECT_EQ(reverts.value(QString(library) + "Reason").toString().toStdString(),
              "allowance too low");
  }
  EXPECT_EQ(signing_->count(), 0);
}

// A send that names no fees goes as type 2 at the node's tip, with a max fee
// over the base fee, and the dialog showed the most it could cost; a nonce
// used already or ahead of the account's is refused before any dialog or
// password, in the words each library maps to its own error.
TEST_F(ChainAnswersTest, ASendNamingNoFeesPaysWhatTheChainAsksAndAPagesNonceIsCheckedFirst) {
  velkor::test::fund(1, address_, "ETH", "1");
  ASSERT_FALSE(HasFatalFailure());
  click(tab_, "send");
  ASSERT_TRUE(velkor::test::waitFor([&] { return isOpen(dialog("browserSigningDialog")); }));
  QObject* confirm = find("browserSigningConfirm");
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(velkor::test::waitFor([&] { return confirm->property("enabled").toBool(); }, 20000));
  const QString feeShown = line("browserSigningFee");
  press("browserSigningConfirm");
  authenticate(kPassword);
  ASSERT_TRUE(velkor::test::waitFor([&] { return pageText(tab_, "sent").startsWith("{"); }, 60000))
      << pageText(tab_, "sent").toStdString();
  const QJsonObject sent = QJsonDocument::fromJson(pageText(tab_, "sent").toUtf8()).object();
  EXPECT_EQ(sent.value("type").toInt(), 2) << pageText(tab_, "sent").toStdString();
  const codecs::UInt256 tip = wei(sent, "maxPriorityFeePerGas");
  const codecs::UInt256 maxFee = wei(sent, "maxFeePerGas");
  EXPECT_EQ(tip, wei(sent, "nodeTip"));
  // Twice a base fee and the tip, and the chain took the base fee and the tip.
  EXPECT_EQ((maxFee - tip) % 2, 0);
  EXPECT_GT(maxFee, wei(sent, "baseFee") + tip);
  EXPECT_EQ(wei(sent, "paid"), wei(sent, "baseFee") + tip);
  // What the dialog showed: the gas at the max fee.
  const std::string most = browser_section::exactAmount(wei(sent, "gas") * maxFee, 18);
  EXPECT_TRUE(feeShown.startsWith(QString::fromStdString("At most " + most + " ETH")))
      << feeShown.toStdString() << " / " << most;
  EXPECT_EQ(signing_->count(), 1);

  const QJsonObject nonces = stepResult("nonces", "nonces-out", 60000);
  EXPECT_EQ(nonces.value("ethersUsed").toString(), "NONCE_EXPIRED");
  EXPECT_TRUE(nonces.value("web3Ahead").toString().contains("nonce too high"))
      << nonces.value("web3Ahead").toString().toStdString();
  EXPECT_EQ(nonces.value("viemUsed").toString(), "NonceTooLowError");
  EXPECT_EQ(nonces.value("viemAhead").toString(), "NonceTooHighError");
  EXPECT_EQ(nonces.value("nextAfter").toInt(), nonces.value("next").toInt());
  // Nobody was asked: no dialog, no password, nothing left waiting.
  EXPECT_EQ(signing_->count(), 1);
  EXPECT_EQ(provider().pendingAuthentications(), 0u);
  EXPECT_EQ(provider().waitingRequests(tab_->property("tabKey").toString().toStdString()), 0u);
}

// The browser works on its one chain: a switch to another chain of the
// wallet is refused as a chain the provider is not on (4901), which no
// library reads as a person's refusal nor as a chain to add; a chain the
// wallet does not hold is unrecognised (4902). Reads through Multicall3, as
// wagmi's token balance takes them, come back.
TEST_F(ChainAnswersTest, AnotherChainIsRefusedWithoutAskingToAddItAndMulticall3Reads) {
  const QJsonObject switched = stepResult("switch", "switch-out");
  EXPECT_EQ(switched.value("ethers").toInt(), 4901);
  EXPECT_EQ(switched.value("viem").toString(), "ChainDisconnectedError 4901");
  EXPECT_EQ(switched.value("wagmi").toString(), "SwitchChainError");
  EXPECT_EQ(switched.value("unheld").toInt(), 4902);
  EXPECT_EQ(switched.value("chainAfter").toString(), "0x1");
  EXPECT_EQ(signing_->count(), 0);

  velkor::test::fund(1, address_, "VLK", "2.5");
  ASSERT_FALSE(HasFatalFailure());
  const QJsonObject read = stepResult("multicall", "multicall-out");
  EXPECT_EQ(read.value("token").toString(), "2.5 VLK");
  EXPECT_TRUE(read.value("coin").toString().endsWith(" ETH"))
      << read.value("coin").toString().toStdString();
  EXPECT_EQ(read.value("viem").toArray(),
            (QJsonArray{"success VLK", "failure ERC20InsufficientBalance"}));
}

}  // namespace
}  // namespace velkor::boot::test
