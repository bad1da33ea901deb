// Methods of the browser, GIF picker, node console, history nodes and release
// check, as a logged-in profile calls them.
#include <sys/stat.h>

#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "libvelkor_fixture.h"
#include "support/test_paths.h"

namespace velkor::test {
namespace {

// Logs a fresh profile in before each test. The tests use its wallet address for grants and its
// hashed password for signing.
class AuxiliaryRpcTest : public LibvelkorTest {
 protected:
  void SetUp() override {
    LibvelkorTest::SetUp();
    created = createProfile("Alice", "pw");
  }
  Created created;
};

TEST_F(AuxiliaryRpcTest, BookmarksAreStoredRenamedAndRemovedAsDeletedEntries) {
  EXPECT_EQ(rpcResult("browsers_getBookmarks"), Json::array());
  const Json added = rpcResult("zuvoext_addBookmark", {{{"url", "https://a.example/x"},
                                                        {"name", "A"},
                                                        {"imageUrl", ""},
                                                        {"removed", false},
                                                        {"deletedAt", 0}}});
  // An empty imageUrl is filled in from the site's root, so the path "/x" of the bookmark is
  // dropped before "favicon.ico" is added.
  EXPECT_EQ(added["imageUrl"], "https://a.example/favicon.ico");
  // The first parameter is the URL the bookmark is stored under, and the record may bring a new
  // one. After the change the old URL finds nothing, so the next update with it fails.
  const Json updated =
      rpcResult("zuvoext_updateBookmark",
                {"https://a.example/x", {{"url", "https://b.example"}, {"name", "B"}}});
  EXPECT_EQ(updated["url"], "https://b.example");
  EXPECT_TRUE(rpc("zuvoext_updateBookmark", {"https://a.example/x", {{"url", "https://c.example"}}})
                  .contains("error"));
  rpcResult("zuvoext_removeBookmark", {"https://b.example"});
  // Removing keeps the entry in the list, marked as removed and with the time of removal, so
  // callers have to look at the flag. A second removal still answers that the bookmark was not
  // found.
  const Json list = rpcResult("browsers_getBookmarks");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["removed"], true);
  EXPECT_GT(list[0]["deletedAt"].get<std::int64_t>(), 0);
  EXPECT_EQ(rpc("zuvoext_removeBookmark", {"https://b.example"})["error"]["message"],
            "bookmark not found: https://b.example");
  EXPECT_TRUE(rpc("zuvoext_addBookmark", {{{"url", ""}}}).contains("error"));
}

TEST_F(AuxiliaryRpcTest, DappPermissionsAreReplacedPerDappAndAddress) {
  rpcResult("permissions_addDappPermissions",
            {{{"dapp", "app.example"}, {"address", "0x1"}, {"permissions", {"web3"}}}});
  rpcResult(
      "permissions_addDappPermissions",
      {{{"dapp", "app.example"}, {"address", "0x1"}, {"permissions", {"web3", "contact-code"}}}});
  rpcResult("permissions_addDappPermissions",
            {{{"dapp", "app.example"}, {"address", "0x2"}, {"permissions", {"web3"}}}});
  Json list = rpcResult("permissions_getDappPermissions");
  // Three calls leave two entries. The second call has the same dapp and address as the first and
  // replaces its permissions, while address 0x2 gets an entry of its own.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["permissions"], (Json{"web3", "contact-code"}));
  rpcResult("permissions_deleteDappPermissionsByNameAndAddress", {"app.example", "0x1"});
  list = rpcResult("permissions_getDappPermissions");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["address"], "0x2");
  // Permissions must be strings, so a number in the list is refused.
  EXPECT_TRUE(rpc("permissions_addDappPermissions",
                  {{{"dapp", "d"}, {"address", "0x3"}, {"permissions", {1}}}})
                  .contains("error"));
}

TEST_F(AuxiliaryRpcTest, ProviderAnswersReadsAndPermissionRequests) {
  const Json chain = rpcResult(
      "provider_processRequest",
      {"web3-send-async-read-only",
       {{"payload", {{"jsonrpc", "2.0"}, {"id", 7}, {"method", "eth_chainId"}, {"chainId", 5}}}}});
  // The answer keeps the request's id and gives the chain id 5 as a hex string, "0x5".
  EXPECT_EQ(chain, (Json{{"jsonrpc", "2.0"}, {"id", 7}, {"result", "0x5"}}));

  // No grant is stored yet, so the request is turned down in a normal result with isAllowed false,
  // not with an error.
  const Json denied = rpcResult(
      "provider_processRequest",
      {"api-request", {{"permission", "web3"}, {"hostname", "app.example"}, {"messageId", 1}}});
  EXPECT_EQ(denied["isAllowed"], false);
  rpcResult(
      "permissions_addDappPermissions",
      {{{"dapp", "app.example"}, {"address", created.walletAddress}, {"permissions", {"web3"}}}});
  // The grant follows the origin the app passes, never the page's own word.
  const Json claimed =
      rpcResult("provider_processRequest",
                {"api-request", {{"permission", "web3"}, {"hostname", "app.example"}}});
  EXPECT_EQ(claimed["isAllowed"], false);
  EXPECT_EQ(claimed["data"], nullptr);
  // The third parameter is the origin the app vouches for. Here the page names the host that has
  // the grant but comes from another origin, so it is refused.
  const Json elsewhere = rpcResult(
      "provider_processRequest",
      {"api-request", {{"permission", "web3"}, {"hostname", "app.example"}}, "evil.example"});
  EXPECT_EQ(elsewhere["isAllowed"], false);
  // The reverse case: the hostname has no grant but the origin does, so the request is allowed.
  // The hostname therefore has no say in either direction.
  const Json allowed = rpcResult(
      "provider_processRequest",
      {"api-request", {{"permission", "web3"}, {"hostname", "evil.example"}}, "app.example"});
  EXPECT_EQ(allowed["isAllowed"], true);
  EXPECT_EQ(allowed["data"], Json::array({created.walletAddress}));
  // A read request without "payload" and an unknown request type are errors, unlike a refused
  // permission.
  EXPECT_TRUE(rpc("provider_processRequest", {"web3-send-async-read-only", {{"nopayload", 1}}})
                  .contains("error"));
  EXPECT_TRUE(rpc("provider_processRequest", {"other", Json::object()}).contains("error"));
}

// The app's own gate is not the only one: the accounts and signing answer
// only a page whose origin holds the grant for the address sites see.
TEST_F(AuxiliaryRpcTest, ProviderAccountsAndSigningNeedTheOriginsGrant) {
  // Sends one method with the same parameters and password each time, so the origin is what
  // varies. An empty origin leaves the key out of the request, which covers a page whose origin is
  // not given.
  const auto call = [&](const char* method, const std::string& origin) {
    Json request = {{"payload",
                     {{"id", 3},
                      {"method", method},
                      {"params", {"0x00"}},
                      {"password", created.hashedPassword}}}};
    if (!origin.empty()) request["origin"] = origin;
    return rpcResult("provider_processRequest", {"web3-send-async-read-only", request});
  };
  rpcResult("permissions_addDappPermissions", {{{"dapp", "http://127.0.0.1:5173"},
                                                {"address", created.walletAddress},
                                                {"permissions", {"web3"}}}});
  // The grant is for http on port 5173. Another port or another scheme is another origin, so
  // neither may use it, and nor may a request that names no origin.
  for (const std::string origin : {"", "http://127.0.0.1:5174", "https://127.0.0.1:5173"}) {
    SCOPED_TRACE(origin);
    // Without a grant the account methods answer with an empty list, while signing fails with
    // 4100, the code for "unauthorized" among Ethereum provider errors. The password sent is the
    // right one, so it cannot stand in for the grant.
    EXPECT_EQ(call("eth_accounts", origin)["result"], Json::array());
    EXPECT_EQ(call("eth_requestAccounts", origin)["result"], Json::array());
    EXPECT_EQ(call("personal_sign", origin)["error"]["code"], 4100);
  }
  EXPECT_EQ(call("eth_accounts", "http://127.0.0.1:5173")["result"],
            Json::array({created.walletAddress}));
  EXPECT_TRUE(call("personal_sign", "http://127.0.0.1:5173").contains("result"));
  // A grant for another address does not answer for the one sites see.
  rpcResult("permissions_addDappPermissions",
            {{{"dapp", "http://127.0.0.1:6000"},
              {"address", "0x00000000000000000000000000000000000000aa"},
              {"permissions", {"web3"}}}});
  // The origin does hold a grant, but for an address other than the profile's wallet, so it is
  // treated as if it had none.
  EXPECT_EQ(call("eth_accounts", "http://127.0.0.1:6000")["result"], Json::array());
  EXPECT_EQ(call("personal_sign", "http://127.0.0.1:6000")["error"]["code"], 4100);
}

TEST_F(AuxiliaryRpcTest, ProviderSignsOnlyWithTheProfilePassword) {
  rpcResult("permissions_addDappPermissions", {{{"dapp", "http://127.0.0.1:5173"},
                                                {"address", created.walletAddress},
                                                {"permissions", {"web3"}}}});
  // The origin has its grant in both calls, so the password alone decides the outcome.
  auto sign = [&](const std::string& password) {
    return rpcResult("provider_processRequest", {"web3-send-async-read-only",
                                                 {{"origin", "http://127.0.0.1:5173"},
                                                  {"payload",
                                                   {{"id", 1},
                                                    {"method", "personal_sign"},
                                                    {"params", {"0x00"}},
                                                    {"password", password}}}}});
  };
  EXPECT_TRUE(sign(created.hashedPassword).contains("result"));
  // A wrong password gives -32000 and not 4100, which lets a caller tell it from a missing grant.
  EXPECT_EQ(sign(hashPassword("wrong"))["error"]["code"], -32000);
}

TEST_F(AuxiliaryRpcTest, GifSearchNeedsAKeyAndAnswersInTheProviderShape) {
  EXPECT_EQ(rpc("gif_fetchGifs", {"trending?"})["error"]["message"],
            "GIF provider API key is not set");
  // The app's key is empty unless one is configured: the catalogue opens.
  rpcResult("gif_setTenorAPIKey", {""});
  const Json text = rpcResult("gif_fetchGifs", {"trending?"});
  // The result is a string that holds JSON, not a JSON object, so it has to be parsed once more
  // before "results" can be read.
  ASSERT_TRUE(text.is_string());
  const Json trending = Json::parse(text.get<std::string>())["results"];
  ASSERT_EQ(trending.size(), 12u);
  // Each GIF and its preview is one of the library's own resources, which
  // decodes as an animation of the size the answer gives.
  for (const Json& result : trending) {
    SCOPED_TRACE(result.dump());
    const Json& media = result["media"][0];
    for (const char* kind : {"gif", "tinygif"}) {
      const std::string url = media[kind]["url"];
      // rfind with position 0 tests whether the URL starts with the prefix. It is asserted because
      // the next step cuts a fixed length off the front.
      ASSERT_EQ(url.rfind("qrc:/velkor-gifs/", 0), 0u);
      // Dropping the three letters "qrc" turns "qrc:/velkor-gifs/..." into ":/velkor-gifs/...",
      // the form in which Qt opens a resource as a file.
      QImageReader reader(QString::fromStdString(url.substr(3)));
      // More than one image means the resource is an animation and not a still picture.
      EXPECT_GT(reader.imageCount(), 1) << url;
      EXPECT_EQ(reader.size(), QSize(media[kind]["dims"][0], media[kind]["dims"][1])) << url;
    }
    EXPECT_FALSE(result["title"].get<std::string>().empty());
  }
}

// A search finds the GIFs each of whose words begins a word of the title or
// the tags, as the service encodes the words; nothing for no words.
TEST_F(AuxiliaryRpcTest, GifSearchFindsTheCatalogueByWordBeginnings) {
  rpcResult("gif_setTenorAPIKey", {"KEY"});
  // Returns the ids in the order of the answer, so the comparisons below check the order of the
  // results as well as which ones are found.
  auto found = [&](const char* query) {
    std::vector<std::string> ids;
    const Json response = Json::parse(rpcResult("gif_fetchGifs", {query}).get<std::string>());
    for (const Json& r : response["results"]) ids.push_back(r["id"]);
    return ids;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(found("search?q=party"), (Ids{"party-confetti", "fireworks"}));
  // Upper case matches too, and "HAP" needs only to begin a word.
  EXPECT_EQ(found("search?q=HAP"), (Ids{"bouncing-ball", "blinking-smile"}));
  EXPECT_EQ(found("search?q=new+year"), (Ids{"fireworks"}));
  // This decodes to " rain!", where the space and the mark are not part of the word. "rain" also
  // begins "rainbow", so two GIFs are found.
  EXPECT_EQ(found("search?q=%20rain%21"), (Ids{"rainbow-wave", "rain-drops"}));
  // Each further word narrows the search: "sad" leaves one of the two GIFs that "rain" found.
  EXPECT_EQ(found("search?q=rain+sad"), (Ids{"rain-drops"}));
  EXPECT_EQ(found("search?q=funny+cat%21"), Ids{});
  EXPECT_EQ(found("search?q="), Ids{});
  // This decodes to "++", which contains no word, so it finds nothing, like the empty search
  // above.
  EXPECT_EQ(found("search?q=%2B%2B"), Ids{});
  EXPECT_TRUE(rpc("gif_fetchGifs", {"categories?"}).contains("error"));
}

TEST_F(AuxiliaryRpcTest, GifListsAreStoredInTheSettingsRecord) {
  // Before anything is stored the list is null and not an empty array.
  EXPECT_TRUE(rpcResult("gif_getRecentGifs").is_null());
  const Json items =
      Json::array({{{"id", "1"}, {"title", "t"}, {"url", "u"}, {"tinyUrl", "v"}, {"height", 3}}});
  rpcResult("gif_updateRecentGifs", {{{"items", items}}});
  // The update takes an object with "items" and the getter returns the array inside it, while the
  // settings record keeps the whole object. A bare array, as in the last check, is refused.
  EXPECT_EQ(rpcResult("gif_getRecentGifs"), items);
  EXPECT_EQ(rpcResult("settings_getSettings")["gifs/recent-gifs"], (Json{{"items", items}}));
  EXPECT_TRUE(rpcResult("gif_getFavoriteGifs").is_null());
  EXPECT_TRUE(rpc("gif_updateFavoriteGifs", {items}).contains("error"));
}

// The relay is the one peer, and only while it can be used: a folder
// others may write to is refused, and so the messenger is offline.
TEST_F(AuxiliaryRpcTest, TheNodesPeerIsTheRelayWhileItsFolderCanBeUsed) {
  struct Case {
    const char* name;
    ::mode_t mode;
    bool peer;
  };
  for (const Case c : {Case{"private", 0700, true}, Case{"open to others", 0777, false}}) {
    SCOPED_TRACE(c.name);
    TempDir relay("velkor-node-relay");
    // chmod sets the exact mode whatever the process's umask is, which the 0777 case depends on.
    ASSERT_EQ(::chmod(relay.str().c_str(), c.mode), 0);
    ::setenv("VELKOR_RELAY_DIR", relay.str().c_str(), 1);
    // The profile is already logged in when the variable is set, so these calls must look at the
    // relay folder as it is now. The variable is cleared before the checks, which keeps it from
    // reaching later tests.
    const Json v2 = rpcResult("zuvoext_peers");
    const Json admin = rpcResult("admin_peers");
    ::unsetenv("VELKOR_RELAY_DIR");
    if (c.peer) {
      EXPECT_EQ(v2.size(), 1u) << v2.dump();
      EXPECT_FALSE(v2.begin()->empty()) << v2.dump();
      // The two methods give the same peer in different shapes: an object keyed by the peer's
      // address and an array of objects with "enode". The key of the first must equal the value in
      // the second.
      EXPECT_EQ(admin, (Json::array({{{"enode", v2.begin().key()}}})));
    } else {
      EXPECT_EQ(v2, Json::object());
      EXPECT_EQ(admin, Json::array());
    }
  }
}

TEST_F(AuxiliaryRpcTest, NodeAnswersTheReleaseCheckWithASignal) {
  EXPECT_TRUE(rpcResult("web3_clientVersion").is_string());
  rpcResult("updates_check", {1, "desktop.velkor.eth", "0.13.3"});
  // The outcome of the check comes as a signal and not as the result of the call, so the test has
  // to wait for it.
  const auto seen = SignalRecorder::instance().waitFor("update.available");
  ASSERT_EQ(seen.size(), 1u);
  // With no update available, the version in the signal is the one the caller passed in and the
  // URL is empty.
  EXPECT_EQ(seen[0].json["event"],
            (Json{{"available", false}, {"version", "0.13.3"}, {"url", ""}}));
}

TEST_F(AuxiliaryRpcTest, HistoryNodesAndHistoryRequests) {
  rpcResult("mailservers_addMailserver", {{{"id", "m1"},
                                           {"name", "Mine"},
                                           {"address", "/dns4/x/tcp/1/p2p/y"},
                                           {"fleet", "velkor.prod"}}});
  EXPECT_EQ(rpcResult("mailservers_getMailservers"),
            Json::array({{{"id", "m1"},
                          {"name", "Mine"},
                          {"address", "/dns4/x/tcp/1/p2p/y"},
                          {"fleet", "velkor.prod"}}}));
  // A node that has only an id is refused, so a stored record has its other fields too.
  EXPECT_TRUE(rpc("mailservers_addMailserver", {{{"id", "m2"}}}).contains("error"));
  EXPECT_GT(rpcResult("zuvoext_syncChatFromSyncedFrom", {"chat"}).get<std::int64_t>(), 0);
  // The message ids must come as an array, even for a single one. The bare string in the next call
  // is an error.
  EXPECT_TRUE(rpcResult("zuvoext_fillGaps", {"chat", {"m"}}).is_null());
  EXPECT_TRUE(rpc("zuvoext_fillGaps", {"chat", "m"}).contains("error"));
}

}  // namespace
}  // namespace velkor::test
