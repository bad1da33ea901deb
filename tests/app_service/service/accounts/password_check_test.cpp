// Password checks: they answer true only when the backend clearly says so.
#include <libvelkor.h>
#include <libvelkor_testing.h>

#include "app_service/common/utils.h"
#include "app_service/service/accounts/accounts_fixture.h"

namespace velkor::accounts::test {
namespace {

class PasswordCheckTest : public AccountsServiceTest {
 protected:
  std::size_t errorLines(const std::string& procName) {
    std::size_t count = 0;
    for (const auto& line : logs_.topicLines("accounts-service")) {
      if (line.property("procName") == procName) ++count;
    }
    return count;
  }
};

bool isLowerCaseHash(const std::string& text) {
  return text.size() == 66 && text.starts_with("0x") &&
         text.find_first_not_of("0123456789abcdef", 2) == std::string::npos;
}

TEST_F(PasswordCheckTest, ProfilePasswordIsCheckedInItsHashedForm) {
  createGeneratedProfile();
  clearCalls();
  EXPECT_TRUE(service_->verifyPassword(kPassword));
  EXPECT_FALSE(service_->verifyPassword("guess"));
  const auto sent = callsOf("CallPrivateRPC");
  ASSERT_EQ(sent.size(), 2u);
  const Json request = Json::parse(sent[0][0].get<std::string>());
  EXPECT_EQ(request["method"], "accounts_verifyPassword");
  EXPECT_TRUE(isLowerCaseHash(request["params"][0])) << request.dump();

  VelkorTestSetNextResult("accounts_verifyPassword", R"("true")");
  EXPECT_FALSE(service_->verifyPassword(kPassword));
  VelkorTestFailNextCall("accounts_verifyPassword", -32000, "node stopped");
  logs_.clear();
  EXPECT_FALSE(service_->verifyPassword(kPassword));
  EXPECT_EQ(errorLines("verifyPassword"), 1u);
}

TEST_F(PasswordCheckTest, AccountPasswordAnswersTrueOnlyForAnEmptyErrorText) {
  service_->init();
  const GeneratedAccountDto keySet = service_->generatedAccounts().front();
  ASSERT_EQ(service_->setupAccount(keySet.id, kPassword, "Alice"), "");
  const std::string address = keySet.derivedAccounts.defaultWallet.address;
  clearCalls();
  EXPECT_TRUE(service_->verifyAccountPassword(address, kPassword));
  const auto sent = callsOf("VerifyAccountPassword");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], service_->keyStoreDir());
  EXPECT_EQ(sent[0][1], address);
  EXPECT_TRUE(isLowerCaseHash(sent[0][2]));

  const struct {
    const char* reply;  // null: the real answer to a wrong password
    std::size_t lines;
  } cases[] = {{nullptr, 1}, {"{}", 0}, {R"({"error":5})", 1}, {R"({"error":null})", 1}, {"?", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply ? c.reply : "wrong password");
    logs_.clear();
    if (c.reply) VelkorTestSetNextResult("VerifyAccountPassword", c.reply);
    EXPECT_FALSE(service_->verifyAccountPassword(address, c.reply ? kPassword : "guess"));
    EXPECT_EQ(errorLines("verifyAccountPassword"), c.lines);
  }
}

}  // namespace
}  // namespace velkor::accounts::test
