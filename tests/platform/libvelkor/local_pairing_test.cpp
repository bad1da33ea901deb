// Moving a profile between two data folders over loopback.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <future>

#include "libvelkor_fixture.h"
#include "velkor_keys/chat_key.h"

namespace velkor::test {
namespace {

// Both devices live in one process: the sender is the logged-in profile and the receiver is a
// second folder. Signals of both sides therefore land in the same recorder.
class LocalPairingTest : public LibvelkorTest {
 protected:
  // Returns either a connection string or the library's error text, so callers look for the "vp1:"
  // prefix to tell them apart. The password is the hashed one, and the default timeout of 300000
  // ms is five minutes, long enough not to end a normal pairing.
  std::string senderString(const Created& c, const std::string& password, int timeoutMs = 300000) {
    const std::string config = Json{
        {"senderConfig",
         {{"keystorePath", (dir->path() / "keystore" / c.keyUid).string()},
          {"deviceType", "macosx"},
          {"keyUID", c.keyUid},
          {"password", password}}},
        {"serverConfig",
         {{"timeout", timeoutMs}}}}.dump();
    return take(
        GetConnectionStringForBootstrappingAnotherDevice(const_cast<char*>(config.c_str())));
  }
  // The receiver always calls itself inst-B, which lets the tests pick it out of lists and
  // signals. The reply's error field is empty on success.
  Json receive(const std::string& cs, const std::filesystem::path& target) {
    const std::string config = Json{
        {"receiverConfig",
         {{"keystorePath", (target / "keystore").string()},
          {"deviceType", "macosx"},
          {"nodeConfig",
           {{"RootDataDir", target.string()}, {"ShhextConfig", {{"InstallationID", "inst-B"}}}}},
          {"kdfIterations", 256000},
          {"settingCurrentNetwork", "mainnet_rpc"}}},
        {"clientConfig",
         Json::object()}}.dump();
    return takeJson(InputConnectionStringForBootstrapping(const_cast<char*>(cs.c_str()),
                                                          const_cast<char*>(config.c_str())));
  }
  static std::vector<Json> pairingEvents() {
    std::vector<Json> out;
    for (const auto& s : SignalRecorder::instance().all()) {
      if (s.json.value("type", "") == "localPairing") out.push_back(s.json["event"]);
    }
    return out;
  }
  // Type and action must match in the same event, because one type occurs with several actions:
  // transfer-success is expected with 2 and with 4. It looks only at what has been recorded so
  // far, so callers wait or flush first.
  static bool seen(const std::string& type, int action) {
    for (const auto& e : pairingEvents()) {
      if (e["type"] == type && e["action"] == action) return true;
    }
    return false;
  }
};

TEST_F(LocalPairingTest, ProfileMovesToAnotherDataFolder) {
  const auto c = createProfile("Alice", "pw");
  TempDir other("libvelkor-receiver");
  // A wrong password must yield an error text, not a string that fails later on the other device.
  EXPECT_FALSE(senderString(c, hashPassword("wrong")).rfind("vp1:", 0) == 0);
  const std::string cs = senderString(c, c.hashedPassword);
  ASSERT_EQ(cs.rfind("vp1:", 0), 0u) << cs;
  EXPECT_EQ(take(ValidateConnectionString(const_cast<char*>(cs.c_str()))), "");

  EXPECT_EQ(receive(cs, other.path()), (Json{{"error", ""}}));
  VelkorTestFlushSignals();
  // The result is dropped on purpose: if fewer than nine events arrive, the wait runs out and the
  // checks below name the one that is absent.
  SignalRecorder::instance().waitFor("localPairing", 9);
  EXPECT_TRUE(seen("connection-success", 1));
  EXPECT_TRUE(seen("transfer-success", 2));
  EXPECT_TRUE(seen("process-success", 2));
  EXPECT_TRUE(seen("transfer-success", 4));  // receiver finished
  // The flags prove that both events occurred; without them the loop would pass when neither was
  // sent.
  bool accountSeen = false, installationSeen = false;
  for (const auto& e : pairingEvents()) {
    if (e["type"] == "received-account") {
      accountSeen = true;
      EXPECT_EQ(e["data"]["account"]["key-uid"], c.keyUid);
      EXPECT_EQ(e["data"]["password"], c.hashedPassword);
    }
    if (e["type"] == "received-installation") {
      installationSeen = true;
      EXPECT_EQ(e["data"]["id"], "inst-B");
      EXPECT_EQ(e["data"]["metadata"]["deviceType"], "macosx");
    }
  }
  EXPECT_TRUE(accountSeen);
  EXPECT_TRUE(installationSeen);
  // The sender's process-success for the installation may trail the receiver's return.
  EXPECT_TRUE(waitUntil([&] { return seen("process-success", 4); }));
  // The sender now lists itself and inst-B.
  EXPECT_EQ(rpcResult("zuvoext_getOurInstallations").size(), 2u);

  // The token served once and is gone.
  EXPECT_FALSE(receive(cs, other.path())["error"].get<std::string>().empty());

  // The receiving folder now holds the profile, which opens with the password sent.
  Free(Logout());
  // The logout comes first because the same library instance now changes over to the receiver's
  // folder.
  const Json profiles = takeJson(OpenAccounts(const_cast<char*>(other.str().c_str())));
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0]["key-uid"], c.keyUid);
  // The iteration count repeats the 256000 that receive() gave when the profile was stored.
  const std::string a = Json{
      {"name", "Alice"},
      {"key-uid", c.keyUid},
      {"identityImage", nullptr},
      {"kdfIterations",
       256000}}.dump();
  EXPECT_EQ(takeJson(LoginWithConfig(const_cast<char*>(a.c_str()),
                                     const_cast<char*>(c.hashedPassword.c_str()),
                                     const_cast<char*>("{}"))),
            (Json{{"error", ""}}));
  const Json settings = rpcResult("settings_getSettings");
  EXPECT_EQ(settings["mnemonic"], c.mnemonic);
  // The mnemonic travels with the profile, but the installation id is the receiver's own, so the
  // two devices stay distinct.
  EXPECT_EQ(settings["installation-id"], "inst-B");
  EXPECT_EQ(rpcResult("accounts_getAccounts").size(), 2u);
  // Logging in does not name the wallet address, so this checks separately that it accepts the
  // password sent.
  EXPECT_EQ(takeJson(VerifyAccountPassword(const_cast<char*>(""),
                                           const_cast<char*>(c.walletAddress.c_str()),
                                           const_cast<char*>(c.hashedPassword.c_str()))),
            (Json{{"error", ""}}));
}

// The installations a "messages.new" signal carried, in arrival order.
std::vector<Json> announcedInstallations() {
  std::vector<Json> out;
  for (const auto& s : SignalRecorder::instance().all()) {
    if (s.json.value("type", "") != "messages.new") continue;
    // A signal without installations counts as an empty list, since "messages.new" can carry other
    // things.
    for (const auto& inst : s.json["event"].value("installations", Json::array()))
      out.push_back(inst);
  }
  return out;
}

std::vector<std::string> idsOf(const Json& installations) {
  std::vector<std::string> ids;
  for (const auto& inst : installations) ids.push_back(inst.value("id", ""));
  // Sorted so that comparisons do not depend on the order in which the library lists devices.
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST_F(LocalPairingTest, BothDevicesListEachOtherAndEnablingIsAnnounced) {
  const auto c = createProfile("Alice", "pw");
  TempDir other("libvelkor-receiver");
  // Read before pairing, while the profile's own installation is expected to be the sole entry, so
  // index 0 is this device.
  const std::string own = rpcResult("zuvoext_getOurInstallations")[0]["id"];
  // Drops what creating the profile announced; the count of one below is meant for the pairing
  // alone.
  SignalRecorder::instance().clear();
  EXPECT_EQ(receive(senderString(c, c.hashedPassword), other.path()), (Json{{"error", ""}}));
  ASSERT_TRUE(waitUntil([&] { return seen("process-success", 4); }));
  VelkorTestFlushSignals();

  // The sender heard of the new device as of any installation, and lists it.
  const auto heard = announcedInstallations();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]["id"], "inst-B");
  EXPECT_EQ(heard[0]["enabled"], true);
  EXPECT_EQ(heard[0]["metadata"]["deviceType"], "macosx");
  // Written in the order idsOf() produces, since the sender's id may sort before or after
  // "inst-B".
  const std::vector<std::string> both = own < "inst-B" ? std::vector<std::string>{own, "inst-B"}
                                                       : std::vector<std::string>{"inst-B", own};
  EXPECT_EQ(idsOf(rpcResult("zuvoext_getOurInstallations")), both);

  // Disabling and enabling each announce the installation as it now is.
  struct Case {
    const char* method;
    bool enabled;
  };
  // The new device starts out enabled, so it is disabled first; each step then makes a real change
  // and the last one restores the state.
  for (const Case& step :
       {Case{"zuvoext_disableInstallation", false}, Case{"zuvoext_enableInstallation", true}}) {
    SCOPED_TRACE(step.method);
    // Clearing in each round ties the single announcement below to this step and not to the one
    // before.
    SignalRecorder::instance().clear();
    rpcResult(step.method, {"inst-B"});
    SignalRecorder::instance().waitFor("messages.new");
    const auto changed = announcedInstallations();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0]["id"], "inst-B");
    EXPECT_EQ(changed[0]["enabled"], step.enabled);
  }
  // A refused change announces nothing.
  SignalRecorder::instance().clear();
  EXPECT_TRUE(rpc("zuvoext_disableInstallation", {"unknown"}).contains("error"));
  // The flush gives a wrongly sent signal time to arrive; without it an empty list would prove
  // little.
  VelkorTestFlushSignals();
  EXPECT_TRUE(announcedInstallations().empty());

  // The receiving device, logged in from its own folder, lists both too.
  Free(Logout());
  (void)takeJson(OpenAccounts(const_cast<char*>(other.str().c_str())));
  const std::string a =
      Json{{"name", "Alice"}, {"key-uid", c.keyUid}, {"kdfIterations", 256000}}.dump();
  ASSERT_EQ(takeJson(LoginWithConfig(const_cast<char*>(a.c_str()),
                                     const_cast<char*>(c.hashedPassword.c_str()),
                                     const_cast<char*>("{}"))),
            (Json{{"error", ""}}));
  EXPECT_EQ(idsOf(rpcResult("zuvoext_getOurInstallations")), both);
}

TEST_F(LocalPairingTest, WrongTokenIsRefused) {
  const auto c = createProfile("Alice", "pw");
  TempDir other("libvelkor-receiver");
  const std::string cs = senderString(c, c.hashedPassword);
  auto raw = *keys::base58Decode(std::string_view(cs).substr(4));
  // Flipping one bit of the last byte spoils the token but leaves address, port and length alone.
  // The string still validates, and only the sender can tell that it is wrong.
  raw.back() ^= 0x01;
  const std::string forged = "vp1:" + keys::base58Encode(raw);
  EXPECT_EQ(take(ValidateConnectionString(const_cast<char*>(forged.c_str()))), "");
  const Json reply = receive(forged, other.path());
  EXPECT_EQ(reply["error"], "the other device refused the pairing token");
  Free(Logout());
  // A refused receiver must not leave a half-made profile behind in its folder.
  EXPECT_EQ(takeJson(OpenAccounts(const_cast<char*>(other.str().c_str()))), Json::array());
}

// A connection to the sender's port on loopback, from any local process.
int connectTo(const std::string& cs) {
  // The four characters skipped are the "vp1:" prefix; the rest must be valid base58, because the
  // result is used unchecked.
  const auto raw = *keys::base58Decode(std::string_view(cs).substr(4));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is in bytes 5 and 6, high byte first: 0x1F and 0x90 give 0x1F90, port 8080. htons
  // then puts it in network order for the socket call.
  addr.sin_port = htons(static_cast<std::uint16_t>(raw[5] << 8 | raw[6]));
  // The caller owns the returned descriptor and has to close it.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  return fd;
}

// Another local process can neither hold the sender's one connection for
// long nor end the pairing by offering wrong tokens: only a device that knows
// the secret counts.
TEST_F(LocalPairingTest, AStrangerCanNeitherHoldNorEndThePairing) {
  const auto c = createProfile("Alice", "pw");
  TempDir other("libvelkor-receiver");
  const std::string cs = senderString(c, c.hashedPassword);
  ASSERT_EQ(cs.rfind("vp1:", 0), 0u) << cs;
  // The clock starts before the silent connection, so any time that one costs the real receiver is
  // counted.
  const auto started = std::chrono::steady_clock::now();
  const int silent = connectTo(cs);  // says nothing and stays
  for (int i = 0; i < 5; ++i) {
    const int knocker = connectTo(cs);
    // 32 bytes of a single letter, from 'a' to 'e', so each attempt offers a different wrong token
    // of the same length.
    const std::string wrong(32, static_cast<char>('a' + i));
    EXPECT_EQ(::send(knocker, wrong.data(), wrong.size(), 0), 32);
    ::close(knocker);
  }
  EXPECT_EQ(receive(cs, other.path()), (Json{{"error", ""}}));
  // The silent socket is still open here and is closed only afterwards, so the pairing had to
  // succeed despite it, within eight seconds in total.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8));
  ::close(silent);
  EXPECT_TRUE(seen("connection-error", 1));
}

TEST_F(LocalPairingTest, ConnectionStringValidation) {
  const auto check = [](const std::string& s) {
    return take(ValidateConnectionString(const_cast<char*>(s.c_str())));
  };
  EXPECT_FALSE(check("").empty());
  EXPECT_FALSE(check("cs2:abc").empty());
  EXPECT_FALSE(check("vp1:0OIl").empty());
  // The 39 bytes are one leading byte, four of address, two of port and 32 more. Filling with 7
  // makes the port 0x0707, which is 1799.
  keys::Bytes raw(39, 7);
  raw[0] = 1;
  raw[1] = 10;  // 10.7.7.7: not this machine
  EXPECT_EQ(check("vp1:" + keys::base58Encode(raw)),
            "connection string must point to this machine");
  raw[1] = 127;
  EXPECT_EQ(check("vp1:" + keys::base58Encode(raw)), "");
  // Only the logged-in profile is served.
  EXPECT_FALSE(take(GetConnectionStringForBootstrappingAnotherDevice(const_cast<char*>("{}")))
                   .rfind("vp1:", 0) == 0);
}

TEST_F(LocalPairingTest, SenderGivesUpAfterItsTimeout) {
  const auto c = createProfile("Alice", "pw");
  const std::string cs = senderString(c, c.hashedPassword, 200);
  ASSERT_EQ(cs.rfind("vp1:", 0), 0u);
  // No receiver connects, so the first pairing signal to arrive is the one sent when the 200 ms
  // run out.
  const auto errors = SignalRecorder::instance().waitFor("localPairing");
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors.back().json["event"]["type"], "transfer-error");
  TempDir other("libvelkor-receiver");
  // After the timeout the string is dead: a receiver that comes late gets an error text.
  EXPECT_FALSE(receive(cs, other.path())["error"].get<std::string>().empty());
}

}  // namespace
}  // namespace velkor::test
