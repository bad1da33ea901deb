// The dapp permissions service over a logged-in profile of the backend stand-in.
#include "app_service/service/dapp_permissions/service.h"
#include "app_service/service/settings/logged_in_fixture.h"

namespace velkor::dapp_permissions {
namespace {

// Logs in through the base fixture and gives each test a service of its own, so the service's
// cache starts empty. Tests arrange grants either through the service or by calling the backend
// directly, then compare what the service answers with the calls that reached the backend.
class DappPermissionsTest : public test::LoggedInTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, so that the service is built and initialised on top of
    // the logged-in profile.
    LoggedInTest::SetUp();
    service_ = std::make_unique<DappPermissionsService>();
    service_->init();
  }
  // Asks the backend itself and bypasses the service's cache, so a test can tell what was stored
  // from what the service remembers.
  Json stored() { return backendResult("permissions_getDappPermissions"); }
  std::unique_ptr<DappPermissionsService> service_;
};

TEST(DappPermission, TextsAreReadByTheEnumNameRule) {
  test::LogCapture logs;
  struct Case {
    const char* text;
    DappPermission expected;
    bool warns;
  };
  // The first letter has to match exactly while later letters may differ in case: "wEB3" is read
  // as Web3, but "Web3" is not. An underscore does not replace the hyphen. The text "unknown"
  // names a value of the enum, so it gives Unknown without a warning, while unmatched or empty
  // text gives Unknown with one.
  const std::vector<Case> cases = {
      {"web3", DappPermission::Web3, false},
      {"wEB3", DappPermission::Web3, false},
      {"Web3", DappPermission::Unknown, true},
      {"contact-code", DappPermission::ContactCode, false},
      {"contact_code", DappPermission::Unknown, true},
      {"unknown", DappPermission::Unknown, false},
      {"", DappPermission::Unknown, true},
  };
  // A running total, because the captured log is not cleared between cases. It ends at 3: "Web3",
  // "contact_code" and the empty text.
  std::size_t warnings = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(toPermission(c.text), c.expected);
    if (c.warns) ++warnings;
    const auto lines = logs.withMessage("Unknown permission requested");
    // An assertion that stops the test, since lines.back() below needs at least one line.
    ASSERT_EQ(lines.size(), warnings);
    if (c.warns) {
      EXPECT_EQ(lines.back().property("value"), c.text);
      EXPECT_EQ(lines.back().level, logging::LogLevel::Warn);
      EXPECT_EQ(lines.back().topic(), "");
    }
  }
}

TEST_F(DappPermissionsTest, TheBackendListIsReadOnceAndMergedIntoTheCache) {
  (void)backendResult(
      "permissions_addDappPermissions",
      {{{"dapp", "https://a.example"}, {"address", "0x1"}, {"permissions", {"web3", "other"}}}});
  (void)backendResult(
      "permissions_addDappPermissions",
      {{{"dapp", "https://b.example"}, {"address", ""}, {"permissions", {"web3"}}}});
  // Forgets the calls that arranged the grants, so the empty list checked below speaks of
  // hasPermission alone.
  clearCalls();
  // hasPermission looks in the cache and does not fetch. The backend already holds this grant, yet
  // the answer stays false until getDapps has loaded the list.
  EXPECT_FALSE(service_->hasPermission("https://a.example", "0x1", DappPermission::Web3));
  EXPECT_TRUE(rpcMethods().empty());
  const auto dapps = service_->getDapps();
  // Two grants are stored but one comes back: the entry with the empty address is left out.
  ASSERT_EQ(dapps.size(), 1u);
  // "other" matches no permission text, so it becomes Unknown and stays in the set beside Web3.
  EXPECT_EQ(dapps[0].permissions,
            (std::set<DappPermission>{DappPermission::Web3, DappPermission::Unknown}));
  EXPECT_TRUE(service_->hasPermission("https://a.example", "0x1", DappPermission::Web3));
  (void)service_->getDapps();
  EXPECT_EQ(rpcCalls("permissions_getDappPermissions").size(), 1u);
}

TEST_F(DappPermissionsTest, AnUnreadableElementIsSkippedAndTheRestKept) {
  // The second element has neither an address nor permissions, which makes it unreadable.
  answerNext("permissions_getDappPermissions",
             Json::array({{{"dapp", "https://a"}, {"address", "0x1"}, {"permissions", {"web3"}}},
                          {{"dapp", "https://b"}}}));
  const auto dapps = service_->getDapps();
  ASSERT_EQ(dapps.size(), 1u);
  EXPECT_EQ(dapps[0].name, "https://a");
  EXPECT_EQ(logs_.withMessage("skipping an unreadable dapp permission").size(), 1u);
  (void)service_->getDapps();
  // A skipped element does not turn the fetch into a failed one, so the second getDapps is
  // answered from the cache.
  EXPECT_EQ(rpcCalls("permissions_getDappPermissions").size(), 1u);
}

TEST_F(DappPermissionsTest, AFailedFetchIsAskedAgain) {
  failNext("permissions_getDappPermissions");
  // A failed fetch gives an empty list and a log line instead of an exception, and it is not
  // remembered as done. The next getDapps therefore asks again, which makes two calls where a
  // successful fetch makes one.
  EXPECT_TRUE(service_->getDapps().empty());
  EXPECT_EQ(logs_.withMessage("error fetching permissions:").size(), 1u);
  (void)service_->getDapps();
  EXPECT_EQ(rpcCalls("permissions_getDappPermissions").size(), 2u);
}

TEST_F(DappPermissionsTest, GrantingSendsTheWholeSetAndKeepsItOnlyWhenAccepted) {
  // Refuses just the next call, so the same grant succeeds when it is repeated below.
  failNext("permissions_addDappPermissions");
  const DappResult refused = service_->addPermission("a.example", "0x1", DappPermission::Web3);
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(service_->hasPermission("a.example", "0x1", DappPermission::Web3));
  ASSERT_TRUE(service_->addPermission("a.example", "0x1", DappPermission::Web3).ok());
  const DappResult both = service_->addPermission("a.example", "0x1", DappPermission::ContactCode);
  ASSERT_TRUE(both.ok());
  EXPECT_EQ(both.dapp().permissions.size(), 2u);
  // The request carries the full set for this dapp and address, not just the permission being
  // added; sending "contact-code" alone would leave out the earlier "web3".
  EXPECT_EQ(rpcCalls("permissions_addDappPermissions").back()[0]["permissions"],
            (Json{"web3", "contact-code"}));
  // Granting a permission that is already held still goes to the backend. The four calls are the
  // refused one, web3, contact-code and this repeat, while the stored set stays at two.
  ASSERT_TRUE(service_->addPermission("a.example", "0x1", DappPermission::Web3).ok());
  EXPECT_EQ(rpcCalls("permissions_addDappPermissions").size(), 4u);
  EXPECT_EQ(stored()[0]["permissions"].size(), 2u);
}

TEST_F(DappPermissionsTest, RevokingKeepsTheCacheWhenTheBackendRefuses) {
  // Nothing has been granted to this dapp and address yet, so there is nothing to revoke and the
  // answer is false.
  EXPECT_FALSE(service_->removePermission("a.example", "0x1", DappPermission::Web3));
  ASSERT_TRUE(service_->addPermission("a.example", "0x1", DappPermission::Web3).ok());
  ASSERT_TRUE(service_->addPermission("a.example", "0x1", DappPermission::ContactCode).ok());
  clearCalls();
  // The dapp is known here but lacks this permission: the answer is true, and no call is made.
  EXPECT_TRUE(service_->removePermission("a.example", "0x1", DappPermission::Unknown));
  EXPECT_TRUE(rpcMethods().empty());

  // While another permission remains, revoking sends the reduced set through the add call, so that
  // is the call to fail here. The cache changes after the backend accepts.
  failNext("permissions_addDappPermissions");
  EXPECT_FALSE(service_->removePermission("a.example", "0x1", DappPermission::ContactCode));
  EXPECT_TRUE(service_->hasPermission("a.example", "0x1", DappPermission::ContactCode));
  EXPECT_TRUE(service_->removePermission("a.example", "0x1", DappPermission::ContactCode));
  EXPECT_EQ(rpcCalls("permissions_addDappPermissions").back()[0]["permissions"], (Json{"web3"}));

  // Revoking the last permission deletes the entry by name and address instead of storing an empty
  // set, hence the different method to fail.
  failNext("permissions_deleteDappPermissionsByNameAndAddress");
  EXPECT_FALSE(service_->removePermission("a.example", "0x1", DappPermission::Web3));
  EXPECT_TRUE(service_->hasPermission("a.example", "0x1", DappPermission::Web3));
  EXPECT_TRUE(service_->removePermission("a.example", "0x1", DappPermission::Web3));
  EXPECT_TRUE(service_->getDapps().empty());
  EXPECT_TRUE(stored().empty());
}

TEST_F(DappPermissionsTest, DisconnectRemovesWhatTheBackendRemoved) {
  // Disconnecting a dapp without grants counts as success, and the backend is not asked.
  EXPECT_TRUE(service_->disconnect("nothing.example"));
  EXPECT_TRUE(rpcMethods().empty());
  for (const char* address : {"0x1", "0x2"}) {
    ASSERT_TRUE(service_->addPermission("a.example", address, DappPermission::Web3).ok());
  }
  ASSERT_TRUE(service_->addPermission("b.example", "0x1", DappPermission::Web3).ok());
  // One of the two deletions for a.example fails. The other is still tried, giving two calls and a
  // false result, and of the three entries two remain: the one that failed and b.example.
  failNext("permissions_deleteDappPermissionsByNameAndAddress");
  EXPECT_FALSE(service_->disconnect("a.example"));
  EXPECT_EQ(rpcCalls("permissions_deleteDappPermissionsByNameAndAddress").size(), 2u);
  EXPECT_EQ(service_->getDapps().size(), 2u);
  EXPECT_TRUE(service_->disconnect("a.example"));
  const auto left = service_->getDapps();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].name, "b.example");

  failNext("permissions_deleteDappPermissionsByNameAndAddress");
  EXPECT_FALSE(service_->disconnectAddress("b.example", "0x1"));
  EXPECT_TRUE(service_->disconnectAddress("b.example", "0x1"));
  // With nothing left to remove, disconnectAddress answers false, unlike disconnect, which answers
  // true for an unknown dapp.
  EXPECT_FALSE(service_->disconnectAddress("b.example", "0x1"));
  EXPECT_TRUE(stored().empty());
}

TEST_F(DappPermissionsTest, BareHostGrantsMoveToTheirOriginOrAreDropped) {
  // Stored by host alone, as older versions did, beside a grant by origin.
  for (const char* host : {"dapp.example", "gone.example"}) {
    (void)backendResult("permissions_addDappPermissions",
                        {{{"dapp", host}, {"address", "0x1"}, {"permissions", {"web3"}}}});
  }
  (void)backendResult(
      "permissions_addDappPermissions",
      {{{"dapp", "https://dapp.example"}, {"address", "0x1"}, {"permissions", {"contact-code"}}}});
  // Records which hosts are looked up, in order, to show that a grant already stored by origin is
  // not looked up.
  std::vector<std::string> asked;
  // An empty string tells the service that the origin is not known, and the grant is then dropped.
  service_->setHostOriginResolver([&](const std::string& host) {
    asked.push_back(host);
    return host == "dapp.example" ? std::string("https://dapp.example") : std::string();
  });
  // Loading the list also moves the grants. The web3 grant of dapp.example joins the contact-code
  // grant already held by its origin, so one entry with both permissions remains.
  const auto dapps = service_->getDapps();
  ASSERT_EQ(dapps.size(), 1u);
  EXPECT_EQ(dapps[0].name, "https://dapp.example");
  EXPECT_EQ(dapps[0].permissions,
            (std::set<DappPermission>{DappPermission::Web3, DappPermission::ContactCode}));
  EXPECT_FALSE(service_->hasPermission("dapp.example", "0x1", DappPermission::Web3));
  EXPECT_EQ(asked, (std::vector<std::string>{"dapp.example", "gone.example"}));
  // The backend has to agree with the cache: both bare-host records are gone from it as well.
  const Json kept = stored();
  ASSERT_EQ(kept.size(), 1u) << kept.dump();
  EXPECT_EQ(kept[0]["dapp"], "https://dapp.example");
  EXPECT_EQ(logs_.withMessage("moved a dapp permission to its origin").size(), 1u);
  EXPECT_EQ(logs_.withMessage("dropped a dapp permission whose origin is not known").size(), 1u);
}

TEST_F(DappPermissionsTest, ABareHostGrantThatCouldNotMoveIsMovedAtTheNextStart) {
  (void)backendResult("permissions_addDappPermissions",
                      {{{"dapp", "dapp.example"}, {"address", "0x1"}, {"permissions", {"web3"}}}});
  const auto toOrigin = [](const std::string&) { return std::string("https://dapp.example"); };
  service_->setHostOriginResolver(toOrigin);
  // Fails the write under the new origin. The old record must survive this, or the grant would be
  // lost.
  failNext("permissions_addDappPermissions");
  EXPECT_TRUE(service_->getDapps().empty());
  EXPECT_EQ(logs_.withMessage("error moving a dapp permission to its origin:").size(), 1u);
  EXPECT_EQ(stored()[0]["dapp"], "dapp.example");

  // A second service has an empty cache of its own, so it reads the backend's list again and
  // retries the move, as a restart would.
  DappPermissionsService nextStart;
  nextStart.setHostOriginResolver(toOrigin);
  ASSERT_EQ(nextStart.getDapps().size(), 1u);
  EXPECT_TRUE(nextStart.hasPermission("https://dapp.example", "0x1", DappPermission::Web3));
  ASSERT_EQ(stored().size(), 1u);
  EXPECT_EQ(stored()[0]["dapp"], "https://dapp.example");
}

}  // namespace
}  // namespace velkor::dapp_permissions
