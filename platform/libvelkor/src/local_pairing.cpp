/*
 * Moves a profile between two devices on one machine over loopback TCP. The sender gathers a
 * snapshot, listens on its own thread and hands out a string with address, port and a random
 * secret; the receiver connects with it and writes the profile into its own store. The wire order
 * is fixed for both ends: 32-byte proof, status byte, sealed profile, sealed installation sent
 * back, confirmation byte. Proof and sealing key are both derived from the secret, so the two ends
 * must use the same labels. Progress goes out as localPairing signals.
 */
#include "local_pairing.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/crypto.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>

#include "backend.h"
#include "key_manager.h"
#include "signal_dispatcher.h"
#include "velkor_keys/chat_key.h"
#include "velkor_keys/hashes.h"

namespace velkor::standin {

namespace {

constexpr std::string_view kPrefix = "vp1:";
// First byte inside the base58 text. Validation accepts just this value, so raising it makes both
// ends refuse strings of the older layout.
constexpr std::uint8_t kVersion = 1;
// Upper bound for the length a peer may announce, 67108864 bytes. The length field alone could
// claim almost 4 GiB, and recvFrame allocates the buffer before the bytes arrive.
constexpr std::uint32_t kMaxFrame = 64u * 1024 * 1024;
// Transfers that failed after the device proved it holds the secret; a
// connection without the proof counts for nothing, or any local process
// could end the pairing by knocking three times.
constexpr int kMaxFailedTransfers = 3;
// A connection has this long to prove itself: the sender serves one at a
// time, and a silent one must not hold the pairing.
constexpr int kProofDeadlineMs = 2000;
// Once proven, the transfer itself may take longer.
constexpr int kTransferDeadlineMs = 10000;

// The step an event belongs to, sent as its number: connecting, the profile going to the receiver,
// or the installation coming back. The same type can occur with different steps: "process-success"
// carries 2 on the receiver and 4 on the sender.
enum Action {
  kActionUnknown = 0,
  kActionConnect = 1,
  kActionPairingAccount = 2,
  kActionPairingInstallation = 4
};

// Wraps the event in the outer "localPairing" signal. With a null `data` the "data" member is left
// out altogether, not sent as null.
void emitPairing(const std::string& type, int action, const std::string& error,
                 const Json* data = nullptr) {
  Json event = {{"type", type}, {"action", action}, {"error", error}};
  if (data) event["data"] = *data;
  SignalDispatcher::instance().emitNow(dump(Json{{"type", "localPairing"}, {"event", event}}));
}

// Hashes the purpose text followed by the secret, so one secret yields a separate value for each
// purpose. The "auth" value is sent openly as proof, which is why the sealing key needs a
// different purpose. The joined buffer contains the secret and is overwritten before returning.
secret_box::Key derive(const secret_box::Key& secret, std::string_view purpose) {
  keys::Bytes data(purpose.begin(), purpose.end());
  data.insert(data.end(), secret.begin(), secret.end());
  const auto h = keys::sha256(data);
  OPENSSL_cleanse(data.data(), data.size());
  secret_box::Key k{};
  std::copy(h.begin(), h.end(), k.begin());
  return k;
}

// Owns a descriptor and closes it on every way out of a scope, including `continue` in serve() and
// the exceptions in receiveProfile. A negative descriptor is left alone, so a failed socket() or
// accept4() can be wrapped first and checked afterwards.
struct Socket {
  int fd = -1;
  explicit Socket(int f) : fd(f) {}
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
  // A copy would close the same descriptor a second time, by then perhaps reused for something
  // else.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
};

// Sets the limit for a single blocking recv or send; when it runs out the call returns -1 and the
// helpers below report failure. The milliseconds are split for timeval: 2500 becomes 2 s and
// 500000 µs.
void setTimeouts(int fd, int ms) {
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// Loops because send() may take just part of the buffer. MSG_NOSIGNAL turns a vanished peer into
// an error return; without it SIGPIPE would by default end the whole process.
bool sendAll(int fd, const void* data, std::size_t n) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (n > 0) {
    const auto sent = ::send(fd, p, n, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    p += sent;
    n -= static_cast<std::size_t>(sent);
  }
  return true;
}

// Succeeds once exactly `n` bytes are in. A peer that closes early (recv returns 0), an error and
// a timeout all give false, and the buffer may then be partly filled. With `n` = 0 it returns true
// without reading.
bool recvAll(int fd, void* data, std::size_t n) {
  auto* p = static_cast<std::uint8_t*>(data);
  while (n > 0) {
    const auto got = ::recv(fd, p, n, 0);
    if (got <= 0) return false;
    p += got;
    n -= static_cast<std::size_t>(got);
  }
  return true;
}

// Writes a four-byte big-endian length and then the payload: 300 bytes are announced as 00 00 01
// 2C. TCP keeps no message borders, so the reader depends on this prefix.
bool sendFrame(int fd, const keys::Bytes& payload) {
  const std::uint32_t n = htonl(static_cast<std::uint32_t>(payload.size()));
  return sendAll(fd, &n, 4) && sendAll(fd, payload.data(), payload.size());
}

// Counterpart of sendFrame. The length is checked before the buffer is allocated; an oversized
// announcement and a cut connection both yield nullopt, while a length of zero yields an empty
// payload.
std::optional<keys::Bytes> recvFrame(int fd) {
  std::uint32_t n = 0;
  if (!recvAll(fd, &n, 4)) return std::nullopt;
  n = ntohl(n);
  if (n > kMaxFrame) return std::nullopt;
  keys::Bytes out(n);
  if (!recvAll(fd, out.data(), n)) return std::nullopt;
  return out;
}

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Stores an installation as described by the JSON, replacing a row that collides on a unique key,
// so pairing the same device again updates its entry. A missing "enabled" counts as true, a
// missing version as 1 and a missing timestamp as the current time.
void insertInstallation(Database& db, const std::string& owner, const Json& inst) {
  const Json meta = inst.value("metadata", Json::object());
  db.prepare(
        "INSERT OR REPLACE INTO installations(owner, id, identity, version, enabled, timestamp, "
        "name, device_type, "
        "fcm_token) VALUES(?,?,?,?,?,?,?,?,?)")
      .bind(1, owner)
      .bind(2, requireText(inst, "id"))
      .bind(3, textMember(inst, "identity"))
      .bind(4, intMember(inst, "version", 1))
      .bind(5, static_cast<std::int64_t>(inst.value("enabled", true) ? 1 : 0))
      .bind(6, intMember(inst, "timestamp", nowSeconds()))
      .bind(7, textMember(meta, "name"))
      .bind(8, textMember(meta, "deviceType"))
      .bind(9, textMember(meta, "fcmToken"))
      .run();
}

}  // namespace

// Rebuilds the nested JSON form from the flat row: name, device type and token go back under
// "metadata", the layout insertInstallation reads them from. The column numbers follow the SELECT
// order.
Json installationOf(Database& db, const std::string& owner, const std::string& id) {
  auto st = db.prepare(
      "SELECT id, identity, version, enabled, timestamp, name, device_type, fcm_token FROM "
      "installations WHERE owner = ? AND id = ?");
  st.bind(1, owner).bind(2, id);
  if (!st.step()) throw ApiError("installation not found: " + id);
  return Json{
      {"id", st.text(0)},
      {"identity", st.text(1)},
      {"version", st.integer(2)},
      {"enabled", st.integer(3) != 0},
      {"timestamp", st.integer(4)},
      {"metadata", {{"name", st.text(5)}, {"deviceType", st.text(6)}, {"fcmToken", st.text(7)}}}};
}

// Lays out 39 bytes before encoding: version (0), IPv4 address (1 to 4), port (5 and 6), secret (7
// to 38), numbers with the high byte first. Port 8080 becomes 31 and 144. The byte buffer holds
// the secret and is wiped; the returned text still contains it.
std::string formatConnectionString(const ConnectionString& cs) {
  keys::Bytes b;
  b.push_back(kVersion);
  for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>(cs.ipv4 >> shift));
  b.push_back(static_cast<std::uint8_t>(cs.port >> 8));
  b.push_back(static_cast<std::uint8_t>(cs.port));
  b.insert(b.end(), cs.secret.begin(), cs.secret.end());
  std::string out = std::string(kPrefix) + keys::base58Encode(b);
  keys::wipe(b);
  return out;
}

// Validates first, which is what makes the unchecked `*b` and the fixed offsets below valid: the
// text has decoded to exactly 39 bytes. Any reason for refusal becomes nullopt.
std::optional<ConnectionString> parseConnectionString(const std::string& text) {
  if (validateConnectionString(text).empty()) {
    const auto b = keys::base58Decode(std::string_view(text).substr(kPrefix.size()));
    ConnectionString cs;
    cs.ipv4 = static_cast<std::uint32_t>((*b)[1]) << 24 |
              static_cast<std::uint32_t>((*b)[2]) << 16 | static_cast<std::uint32_t>((*b)[3]) << 8 |
              (*b)[4];
    // Joins the two port bytes again: 31 and 144 give 31 * 256 + 144 = 8080.
    cs.port = static_cast<std::uint16_t>((*b)[5] << 8 | (*b)[6]);
    std::memcpy(cs.secret.data(), b->data() + 7, cs.secret.size());
    return cs;
  }
  return std::nullopt;
}

// The order of the checks matters: prefix before cutting it off, length before looking at single
// bytes. An empty result means valid.
std::string validateConnectionString(const std::string& text) {
  if (text.rfind(kPrefix, 0) != 0) return "connection string has an unknown format";
  const auto b = keys::base58Decode(std::string_view(text).substr(kPrefix.size()));
  // 39 is 1 version byte + 4 address bytes + 2 port bytes + 32 secret bytes. A change to the
  // layout in formatConnectionString has to change this number and the offsets too.
  if (!b || b->size() != 39) return "connection string is damaged";
  if ((*b)[0] != kVersion) return "connection string version is not supported";
  // Looks at the first address byte alone, so the whole 127.x.x.x loopback range passes and a
  // string naming another host is turned down before a connection is tried.
  if ((*b)[1] != 127) return "connection string must point to this machine";
  if ((*b)[5] == 0 && (*b)[6] == 0) return "connection string has no port";
  return {};
}

// Collects what receiveProfile needs to rebuild the profile in another store: settings, private
// keys, tables, images and the sender's installation. The password is checked before anything is
// gathered. The result holds the password and keys in the clear, so whoever takes it has to wipe
// it; PairingServer does so when serving ends.
Json profileSnapshot(Backend& b, const std::string& password) {
  auto& s = b.session();
  Database& db = b.db();
  if (!b.unlockProfile(db, s.keyUid, password)) throw ApiError("wrong password");
  Json snap;
  snap["account"] = b.profileRecord(db, s.keyUid);
  snap["password"] = password;
  {
    auto st = db.prepare(
        "SELECT name, address, kdf_iterations, mondrel_pairing, color_hash, color_id FROM profiles "
        "WHERE key_uid = ?");
    st.bind(1, s.keyUid);
    if (!st.step()) throw ApiError("account not found");
    snap["profile"] = {{"key-uid", s.keyUid},
                       {"name", st.text(0)},
                       {"address", st.text(1)},
                       {"kdfIterations", st.integer(2)},
                       {"mondrel-pairing", st.isNull(3) ? Json(nullptr) : Json(st.text(3))},
                       {"colorHash", st.text(4)},
                       {"colorId", st.integer(5)}};
  }
  snap["settings"] = b.settingsOf(db, s.keyUid, s.dataKey);
  Json keyList = Json::array();
  {
    auto st = db.prepare("SELECT address, key_uid, path FROM keystore WHERE owner = ?");
    st.bind(1, s.keyUid);
    // The rows are read to the end first, so loadKey does not use the database while this query is
    // still being stepped.
    std::vector<std::array<std::string, 3>> rows;
    while (st.step()) rows.push_back({st.text(0), st.text(1), st.text(2)});
    for (const auto& r : rows) {
      auto key = b.loadKey(db, s.keyUid, r[0], s.dataKey);
      // A row whose key cannot be loaded is left out of the list; the snapshot goes on without it.
      if (!key) continue;
      // The key at path "m" travels with its chain code, 32 + 32 bytes; other keys travel as the
      // 32-byte private key alone. The receiver tells them apart by this length, not by the path.
      const bool master = r[2] == "m";
      keys::Bytes secret(master ? 64 : 32);
      std::memcpy(secret.data(), key->privateKey.data(), 32);
      if (master) std::memcpy(secret.data() + 32, key->chainCode.data(), 32);
      keyList.push_back({{"key_uid", r[1]}, {"path", r[2]}, {"secret", keys::toHex(secret)}});
      keys::wipe(secret);
      key->wipe();
    }
  }
  snap["keys"] = keyList;
  // Copies rows into objects, each value as text, numbers included; the receiver turns those it
  // needs as numbers back with std::stoll. The SQL must have the owner as its one parameter, and
  // `cols` must follow the order of the SELECT, since values are matched by position.
  auto dumpTable = [&](const std::string& sql, const std::vector<std::string>& cols) {
    auto st = db.prepare(sql);
    st.bind(1, s.keyUid);
    Json list = Json::array();
    while (st.step()) {
      Json row = Json::object();
      for (std::size_t i = 0; i < cols.size(); ++i) row[cols[i]] = st.text(static_cast<int>(i));
      list.push_back(std::move(row));
    }
    return list;
  };
  snap["keypairs"] = dumpTable(
      "SELECT key_uid, name, type, derived_from, last_used_derivation_index, synced_from, position "
      "FROM keypairs "
      "WHERE owner = ?",
      {"key_uid", "name", "type", "derived_from", "last_used_derivation_index", "synced_from",
       "position"});
  snap["accounts"] = dumpTable(
      "SELECT address, key_uid, wallet, chat, type, path, public_key, name, emoji, color_id, "
      "operable, created_at, "
      "position FROM wallet_accounts WHERE owner = ?",
      {"address", "key_uid", "wallet", "chat", "type", "path", "public_key", "name", "emoji",
       "color_id", "operable", "created_at", "position"});
  snap["data"] =
      dumpTable("SELECT name, value FROM profile_data WHERE owner = ?", {"name", "value"});
  snap["images"] = b.identityImages(db, s.keyUid);
  // The stored installation id is used when it is a string; otherwise a new one is made up, so the
  // receiver gets an id in either case.
  const auto installationId = b.setting(db, s.keyUid, "installation-id", s.dataKey);
  Json inst = {
      {"id", installationId && installationId->is_string() ? installationId->get<std::string>()
                                                           : newUuid()},
      {"identity", snap["settings"].value("public-key", "")},
      {"version", 1},
      {"enabled", true},
      {"timestamp", nowSeconds()},
      {"metadata", {{"name", ""}, {"deviceType", "desktop"}, {"fcmToken", ""}}}};
  snap["installation"] = inst;
  // Read again by PairingServer::start, so that the serving thread can open the sender's store
  // itself when the installation comes back.
  snap["dataDir"] = b.dataDir().string();
  return snap;
}

// Sets up the listening socket before returning, so the connection string can be used at once. The
// thread is started last because serve() reads the members filled in here.
std::shared_ptr<PairingServer> PairingServer::start(Json snapshot, std::string ownerKeyUid,
                                                    int timeoutMs) {
  std::shared_ptr<PairingServer> server(new PairingServer());
  // Has to be read before the next line moves the snapshot away.
  server->dataDir_ = snapshot.value("dataDir", "");
  server->snapshot_ = std::move(snapshot);
  server->ownerKeyUid_ = std::move(ownerKeyUid);
  server->timeoutMs_ = timeoutMs;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw ApiError("cannot open a pairing socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname then reads back the chosen one for the
  // connection string.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    throw ApiError("cannot listen for pairing");
  }
  server->listenFd_ = fd;
  server->cs_.ipv4 = INADDR_LOOPBACK;
  server->cs_.port = ntohs(addr.sin_port);
  server->cs_.secret = secret_box::randomKey();
  server->connectionString_ = formatConnectionString(server->cs_);
  // The thread holds its own shared_ptr, so the server outlives a caller that drops its reference
  // while a pairing is still running.
  server->thread_ = std::thread([s = server] { s->serve(); });
  return server;
}

PairingServer::~PairingServer() { stop(); }

// Asks the loop to end and waits for it. An idle loop notices within about 100 ms; a connection
// being served is finished or times out first. The id check is there because a thread cannot join
// itself.
void PairingServer::stop() {
  stop_ = true;
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

// Accepts connections one after another until a transfer completes, the time is up, stop() is
// called or three proven connections have failed. A silent connection or a wrong proof just leads
// to the next round. After the loop the socket is closed and the secrets are wiped, so a server
// object serves once.
void PairingServer::serve() {
  // The steady clock keeps the deadline unaffected when the system time is changed.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
  int failedTransfers = 0;
  bool done = false;
  while (!stop_ && !done) {
    if (std::chrono::steady_clock::now() >= deadline) {
      emitPairing("transfer-error", kActionUnknown, "pairing timed out");
      break;
    }
    pollfd p{listenFd_, POLLIN, 0};
    // Waits in slices of 100 ms so that `stop_` and the deadline are looked at regularly even when
    // nobody connects.
    if (::poll(&p, 1, 100) <= 0) continue;
    Socket conn(::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC));
    if (conn.fd < 0) continue;
    setTimeouts(conn.fd, kProofDeadlineMs);
    std::array<std::uint8_t, 32> proof{};
    if (!recvAll(conn.fd, proof.data(), proof.size())) continue;
    const auto expected = derive(cs_.secret, "velkor-pair/auth");
    // Compares in constant time, so the duration does not tell how many leading bytes of a guess
    // were right.
    if (CRYPTO_memcmp(proof.data(), expected.data(), proof.size()) != 0) {
      // A zero byte tells the receiver it was refused; serveOne answers 1 instead.
      const std::uint8_t refused = 0;
      (void)sendAll(conn.fd, &refused, 1);
      emitPairing("connection-error", kActionConnect, "a device offered a wrong pairing token");
      continue;
    }
    setTimeouts(conn.fd, kTransferDeadlineMs);
    done = serveOne(conn.fd);
    // serveOne returned false, so the device got past the proof but the exchange broke off. The
    // first two such failures let it connect again, the third ends the pairing.
    if (!done && ++failedTransfers >= kMaxFailedTransfers) break;
  }
  ::close(listenFd_);
  listenFd_ = -1;
  // The snapshot holds the password and the keys: overwritten as soon as it
  // has served.
  std::lock_guard lock(mutex_);
  wipeJson(snapshot_);
  OPENSSL_cleanse(cs_.secret.data(), cs_.secret.size());
}

// Runs the exchange after a valid proof. False means it broke off before a readable installation
// came back, and serve() may accept another try; true ends the pairing, even if storing the
// installation failed.
bool PairingServer::serveOne(int fd) {
  const std::uint8_t ok = 1;
  if (!sendAll(fd, &ok, 1)) return false;
  emitPairing("connection-success", kActionConnect, "");
  const auto key = derive(cs_.secret, "velkor-pair/key");
  std::string payload;
  {
    // The lock covers just the copying into text; sealing and sending happen without it, so a slow
    // receiver does not keep the mutex held.
    std::lock_guard lock(mutex_);
    payload = dump(snapshot_);
  }
  const auto sealed = secret_box::seal(key, secret_box::asBytes(payload), "velkor-pair/profile");
  keys::wipe(payload);
  if (!sendFrame(fd, sealed)) {
    emitPairing("transfer-error", kActionPairingAccount, "the receiving device went away");
    return false;
  }
  emitPairing("transfer-success", kActionPairingAccount, "");
  const auto reply = recvFrame(fd);
  std::optional<keys::Bytes> plain;
  // Both a missing reply and one that does not open under the key leave `plain` empty and are
  // reported alike.
  if (reply) plain = secret_box::open(key, *reply, "velkor-pair/installation");
  if (!plain) {
    emitPairing("transfer-error", kActionPairingInstallation,
                "no installation came back from the receiving device");
    return false;
  }
  try {
    const Json inst = Json::parse(plain->begin(), plain->end());
    emitPairing("received-installation", kActionPairingInstallation, "", &inst);
    auto db = openStore(dataDir_);
    insertInstallation(*db, ownerKeyUid_, inst);
    // The sending device's screens list the new device at once.
    const Json added = installationOf(*db, ownerKeyUid_, requireText(inst, "id"));
    SignalDispatcher::instance().emitNow(
        dump(Json{{"type", "messages.new"}, {"event", {{"installations", Json::array({added})}}}}));
    // Sent after the installation has been stored and read back. If either throws, no confirmation
    // goes out and the receiver's wait for it fails.
    const std::uint8_t ack = 1;
    (void)sendAll(fd, &ack, 1);
    emitPairing("process-success", kActionPairingInstallation, "");
  } catch (const std::exception& e) {
    emitPairing("process-error", kActionPairingInstallation, e.what());
  }
  return true;
}

// Starts a pairing for the logged-in profile and returns its connection string. A pairing still
// running from an earlier call is replaced, so at most the newest one stays registered.
std::string Backend::connectionStringForAnotherDevice(const Json& config) {
  std::shared_ptr<PairingServer> old;
  std::shared_ptr<PairingServer> server;
  {
    std::lock_guard lock(mutex_);
    const Json sender = config.value("senderConfig", Json::object());
    const std::string keyUid = requireText(sender, "keyUID");
    const std::string password = requireText(sender, "password");
    if (keyUid != session().keyUid) throw ApiError("only the logged-in profile can be paired");
    // In milliseconds: five minutes when not given, one hour at most.
    const auto timeout = intMember(config.value("serverConfig", Json::object()), "timeout", 300000);
    if (timeout <= 0 || timeout > 3600000) throw ApiError("invalid pairing timeout");
    Json snapshot = profileSnapshot(*this, password);
    old = std::move(pairingServer_);
    server = PairingServer::start(std::move(snapshot), keyUid, static_cast<int>(timeout));
    pairingServer_ = server;
  }
  // stop() waits for the old thread, which may be in the middle of a transfer. Doing this after
  // the block keeps `mutex_` free for other calls meanwhile.
  if (old) old->stop();
  return server->connectionString();
}

// Mirrors serveOne step by step: proof, status, profile, then the own installation and the wait
// for confirmation. Errors are thrown as exceptions, so the caller sees the reason directly and
// not just through signals.
std::string receiveProfile(const std::string& connectionString, const Json& config) {
  const std::string reason = validateConnectionString(connectionString);
  if (!reason.empty()) throw ApiError(reason);
  const auto cs = *parseConnectionString(connectionString);
  const Json receiver = config.value("receiverConfig", Json::object());
  const std::string keystorePath = textMember(receiver, "keystorePath");
  const Json nodeConfig = receiver.value("nodeConfig", Json::object());
  std::filesystem::path dataDir = textMember(nodeConfig, "RootDataDir");
  // Without a RootDataDir the folder above the keystore is used: "/data/keystore" gives "/data".
  if (dataDir.empty() && !keystorePath.empty())
    dataDir = std::filesystem::path(keystorePath).parent_path();
  if (dataDir.empty()) throw ApiError("the receiver configuration names no data folder");

  Socket conn(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (conn.fd < 0) throw ApiError("cannot open a pairing socket");
  setTimeouts(conn.fd, 30000);
  sockaddr_in addr{};
  // The parsed address is in host order, so it is converted here just as the port is.
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(cs.ipv4);
  addr.sin_port = htons(cs.port);
  if (::connect(conn.fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    throw ApiError("cannot reach the other device");
  }
  const auto proof = derive(cs.secret, "velkor-pair/auth");
  std::uint8_t status = 0;
  // A server that closes without answering and one that answers 0 end in the same error.
  if (!sendAll(conn.fd, proof.data(), proof.size()) || !recvAll(conn.fd, &status, 1) ||
      status != 1) {
    throw ApiError("the other device refused the pairing token");
  }
  emitPairing("connection-success", kActionConnect, "");
  const auto key = derive(cs.secret, "velkor-pair/key");
  const auto frame = recvFrame(conn.fd);
  if (!frame) throw ApiError("the transfer was cut off");
  auto plain = secret_box::open(key, *frame, "velkor-pair/profile");
  if (!plain) throw ApiError("the transfer could not be decrypted");
  Json snap = Json::parse(plain->begin(), plain->end());
  // The decrypted text repeats what `snap` now holds, so it is wiped without waiting for the
  // import.
  keys::wipe(*plain);
  // The profile with its password and keys: overwritten however this ends.
  struct Wiper {
    Json& json;
    ~Wiper() { wipeJson(json); }
  } wiper{snap};
  emitPairing("transfer-success", kActionPairingAccount, "");

  Backend& b = Backend::instance();
  const Json profile = snap.at("profile");
  const std::string keyUid = requireText(profile, "key-uid");
  const std::string password = requireText(snap, "password");
  std::string ownInstallationId =
      textMember(nodeConfig.value("ShhextConfig", Json::object()), "InstallationID");
  if (ownInstallationId.empty()) ownInstallationId = newUuid();
  {
    auto db = openStore(dataDir);
    {
      auto st = db->prepare("SELECT 1 FROM profiles WHERE key_uid = ?");
      st.bind(1, keyUid);
      // Checked before the first write: an existing profile is refused, not merged or overwritten.
      if (st.step()) throw ApiError("account already exists");
    }
    // Groups all writes of the import. An exception further down, such as for a damaged key, skips
    // tx.commit().
    Transaction tx(*db);
    // `created` is a running number, not a time: with 1, 2 and 3 present the new profile gets 4,
    // and the first profile in an empty table gets 1.
    auto pos = db->prepare("SELECT COALESCE(MAX(created), 0) + 1 FROM profiles");
    const std::int64_t created = pos.step() ? pos.integer(0) : 1;
    auto ins = db->prepare(
        "INSERT INTO profiles(key_uid, name, address, timestamp, color_hash, color_id, "
        "kdf_iterations, "
        "mondrel_pairing, keystore_dir, created) VALUES(?,?,?,?,?,?,?,?,?,?)");
    ins.bind(1, keyUid)
        .bind(2, textMember(profile, "name"))
        .bind(3, textMember(profile, "address"))
        .bind(4, nowSeconds())
        .bind(5, textMember(profile, "colorHash"))
        .bind(6, intMember(profile, "colorId"))
        .bind(7, intMember(receiver, "kdfIterations",
                           intMember(profile, "kdfIterations", secret_box::kKdfIterations)))
        .bind(9, keystorePath.empty() ? std::string{}
                                      : (std::filesystem::path(keystorePath) / keyUid).string())
        .bind(10, created);
    if (const auto pairing = pairingMarkerFor(profile)) {
      ins.bind(8, *pairing);
    } else {
      ins.bindNull(8);
    }
    ins.run();
    // This store gets a fresh data key; the settings and private keys below are written with it,
    // not with the sender's.
    const auto dataKey = secret_box::randomKey();
    b.rewrapProfileKey(*db, keyUid, dataKey, password);
    for (const auto& [name, value] : snap.at("settings").items())
      b.putSetting(*db, keyUid, name, value, dataKey);
    // Must follow the loop above: if the sender's settings include an "installation-id", this
    // replaces it, so the two devices do not share one id.
    b.putSetting(*db, keyUid, "installation-id", ownInstallationId, dataKey);
    if (nodeConfig.is_object() && !nodeConfig.empty())
      b.putSetting(*db, keyUid, "node-config", nodeConfig, dataKey);
    for (const auto& k : snap.at("keys")) {
      auto secret = keys::fromHex(requireText(k, "secret"));
      // The length is checked before the copies below, which read 32 or 64 bytes without looking.
      // 64 marks a master key with its chain code.
      if (!secret || (secret->size() != 32 && secret->size() != 64))
        throw ApiError("a transferred key is damaged");
      keys::ExtendedKey ext;
      std::memcpy(ext.privateKey.data(), secret->data(), 32);
      if (secret->size() == 64) std::memcpy(ext.chainCode.data(), secret->data() + 32, 32);
      b.storeKey(*db, keyUid, requireText(k, "key_uid"), requireText(k, "path"), ext,
                 secret->size() == 64, dataKey);
      ext.wipe();
      keys::wipe(*secret);
    }
    for (const auto& kp : snap.at("keypairs")) {
      db->prepare(
            "INSERT INTO keypairs(owner, key_uid, name, type, derived_from, "
            "last_used_derivation_index, synced_from, "
            "position) VALUES(?,?,?,?,?,?,?,?)")
          .bind(1, keyUid)
          .bind(2, textMember(kp, "key_uid"))
          .bind(3, textMember(kp, "name"))
          .bind(4, textMember(kp, "type"))
          .bind(5, textMember(kp, "derived_from"))
          .bind(6, std::stoll(textMember(kp, "last_used_derivation_index")))
          .bind(7, textMember(kp, "synced_from"))
          .bind(8, std::stoll(textMember(kp, "position")))
          .run();
    }
    for (const auto& a : snap.at("accounts")) {
      db->prepare(
            "INSERT INTO wallet_accounts(owner, address, key_uid, wallet, chat, type, path, "
            "public_key, name, emoji, "
            "color_id, operable, created_at, position) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
          .bind(1, keyUid)
          .bind(2, textMember(a, "address"))
          .bind(3, textMember(a, "key_uid"))
          .bind(4, std::stoll(textMember(a, "wallet")))
          .bind(5, std::stoll(textMember(a, "chat")))
          .bind(6, textMember(a, "type"))
          .bind(7, textMember(a, "path"))
          .bind(8, textMember(a, "public_key"))
          .bind(9, textMember(a, "name"))
          .bind(10, textMember(a, "emoji"))
          .bind(11, textMember(a, "color_id"))
          .bind(12, textMember(a, "operable"))
          .bind(13, std::stoll(textMember(a, "created_at")))
          .bind(14, std::stoll(textMember(a, "position")))
          .run();
    }
    for (const auto& d : snap.at("data")) {
      b.putData(*db, keyUid, requireText(d, "name"), Json::parse(requireText(d, "value")));
    }
    b.storeIdentityImages(*db, keyUid, snap.at("images"));
    // The new profile starts out knowing both devices: the sender's installation here, and this
    // device's own one below.
    insertInstallation(*db, keyUid, snap.at("installation"));
    Json own = {
        {"id", ownInstallationId},
        {"identity", snap.at("settings").value("public-key", "")},
        {"version", 1},
        {"enabled", true},
        {"timestamp", nowSeconds()},
        {"metadata",
         {{"name", ""}, {"deviceType", textMember(receiver, "deviceType")}, {"fcmToken", ""}}}};
    insertInstallation(*db, keyUid, own);
    // The commit comes before the reply, so the sender is told of the new installation once the
    // profile is stored. An error after this point no longer undoes the import.
    tx.commit();

    Json accountData = {{"account", snap.at("account")}, {"password", password}};
    emitPairing("received-account", kActionPairingAccount, "", &accountData);
    emitPairing("process-success", kActionPairingAccount, "");

    // Sealed under the same key as the profile but with its own label, the one serveOne passes
    // when opening the reply.
    const auto sealedInst =
        secret_box::seal(key, secret_box::asBytes(dump(own)), "velkor-pair/installation");
    std::uint8_t ack = 0;
    if (!sendFrame(conn.fd, sealedInst) || !recvAll(conn.fd, &ack, 1) || ack != 1) {
      throw ApiError("the other device did not confirm the installation");
    }
  }
  emitPairing("transfer-success", kActionPairingInstallation, "");
  return okReply();
}

}  // namespace velkor::standin
