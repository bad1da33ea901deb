/*
 * Builds the JSON parameters for starting and resuming smart-card flows, one function for each
 * request. Optional inputs are mostly left out when empty or false, so the library sees no key at
 * all instead of a blank value. Small helpers share the seed-phrase, export and PIN parts between
 * builders. Where a function writes a key more than once, the later write is meant to win, so the
 * order of the statements matters.
 */
#include "app_service/service/mondrel/flow_payloads.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>

namespace velkor::mondrel::payloads {
namespace {

constexpr std::size_t kPukLength = 12;

// The seed-phrase block shared by the load and recover flows.
void addSeedPhrase(Json& payload, std::int64_t seedPhraseLength, const std::string& seedPhrase) {
  // Both the phrase and a positive length are needed; with either missing, none of the three keys
  // is written.
  if (!seedPhrase.empty() && seedPhraseLength > 0) {
    payload["mnemonic"] = seedPhrase;
    payload["mnemonic-length"] = seedPhraseLength;
    payload["new-puk"] = generateRandomPUK();
  }
}

Json exportBase(bool exportMasterAddress, bool exportPrivateAddress) {
  Json payload = Json::object();
  // A default that the exportPublic overloads replace when they are given a path; the key is
  // written first and keeps that place.
  payload["bip44-path"] = kDefaultExportPath;
  payload["export-master-address"] = exportMasterAddress;
  payload["export-private"] = exportPrivateAddress;
  return payload;
}

void addPinIfGiven(Json& payload, const std::string& pin) {
  if (!pin.empty()) payload["pin"] = pin;
}

}  // namespace

Json getAppInfo(bool factoryReset) {
  // An explicit object, so that a request without options is written as {} and not as null.
  Json payload = Json::object();
  if (factoryReset) payload["factory reset"] = true;
  return payload;
}

Json loginAutomatically(const std::string& pin) {
  Json payload = Json::object();
  payload["pin"] = pin;
  return payload;
}

// "new-puk" can be written up to three times: with the seed phrase, with the PIN, and last from
// the caller's PUK. A given PUK therefore replaces the random one, and without it a seed phrase or
// a PIN is enough to get a random one.
Json loadAccount(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                 const std::string& pin, const std::string& puk, bool factoryReset) {
  Json payload = Json::object();
  addSeedPhrase(payload, seedPhraseLength, seedPhrase);
  if (!pin.empty()) {
    payload["pin"] = pin;
    payload["new-pin"] = pin;
    payload["new-puk"] = generateRandomPUK();
  }
  if (!puk.empty()) payload["new-puk"] = puk;
  if (factoryReset) payload["factory reset"] = true;
  return payload;
}

// Differs from loadAccount in taking no PIN, so a random PUK is set only together with a seed
// phrase.
Json recoverAccount(std::int64_t seedPhraseLength, const std::string& seedPhrase,
                    const std::string& puk, bool factoryReset) {
  Json payload = Json::object();
  addSeedPhrase(payload, seedPhraseLength, seedPhrase);
  if (!puk.empty()) payload["new-puk"] = puk;
  if (factoryReset) payload["factory reset"] = true;
  return payload;
}

Json getMetadata(bool resolveAddress, bool exportMasterAddress, const std::string& pin) {
  Json payload = Json::object();
  if (resolveAddress) payload["resolve-addresses"] = true;
  if (exportMasterAddress) payload["export-master-address"] = true;
  addPinIfGiven(payload, pin);
  return payload;
}

Json storeMetadata(const std::string& cardName, const std::string& pin,
                   const std::vector<std::string>& walletPaths) {
  Json payload = Json::object();
  payload["pin"] = pin;
  payload["card-name"] = cutCardName(cardName);
  // Created before the loop so that an empty list of paths is still sent as [].
  payload["wallet-paths"] = Json::array();
  for (const auto& path : walletPaths) payload["wallet-paths"].push_back(path);
  return payload;
}

Json exportPublic(const std::vector<std::string>& paths, bool exportMasterAddress,
                  bool exportPrivateAddress, const std::string& pin) {
  Json payload = exportBase(exportMasterAddress, exportPrivateAddress);
  // Paths given here are sent as an array, even a single one, whereas the other overload sends a
  // plain string. An empty list keeps the default path.
  if (!paths.empty()) {
    Json list = Json::array();
    for (const auto& path : paths) list.push_back(path);
    payload["bip44-path"] = std::move(list);
  }
  addPinIfGiven(payload, pin);
  return payload;
}

Json exportPublic(const std::string& path, bool exportMasterAddress, bool exportPrivateAddress,
                  const std::string& pin) {
  Json payload = exportBase(exportMasterAddress, exportPrivateAddress);
  if (!path.empty()) payload["bip44-path"] = path;
  addPinIfGiven(payload, pin);
  return payload;
}

Json enterPin(const std::string& pin) {
  Json payload = Json::object();
  payload["pin"] = pin;
  return payload;
}

Json enterPuk(const std::string& puk) {
  Json payload = Json::object();
  payload["puk"] = puk;
  return payload;
}

// The same PIN is sent as the current and the new one. No random PUK is made here: without a given
// PUK the "new-puk" key is absent.
Json storePin(const std::string& pin, const std::string& puk) {
  Json payload = Json::object();
  payload["overwrite"] = true;
  payload["mnemonic-length"] = kStorePinSeedPhraseLength;
  payload["pin"] = pin;
  payload["new-pin"] = pin;
  if (!puk.empty()) payload["new-puk"] = puk;
  return payload;
}

Json storePuk(const std::string& puk) {
  Json payload = Json::object();
  payload["overwrite"] = true;
  payload["puk"] = puk;
  payload["new-puk"] = puk;
  return payload;
}

Json storePairingCode(const std::string& pairingCode) {
  Json payload = Json::object();
  payload["overwrite"] = true;
  payload["pairing-pass"] = pairingCode;
  payload["new-pairing-pass"] = pairingCode;
  return payload;
}

// Unlike addSeedPhrase this writes its keys unconditionally, relying on the caller to have refused
// empty input.
Json storeSeedPhrase(std::int64_t seedPhraseLength, const std::string& seedPhrase) {
  Json payload = Json::object();
  payload["overwrite"] = true;
  payload["mnemonic-length"] = seedPhraseLength;
  payload["new-puk"] = generateRandomPUK();
  payload["mnemonic"] = seedPhrase;
  return payload;
}

bool insideEip1581Tree(std::string_view path) { return path.starts_with(kEip1581PathPrefix); }

std::string cutCardName(std::string_view name) {
  if (name.size() <= kCardNameLimit) return std::string(name);
  // Since the name is longer than the limit, name[end] is a valid index. With 19 ASCII letters and
  // then a two-byte character, byte 20 is a continuation byte, so end steps back to 19 and the
  // whole character is dropped.
  std::size_t end = kCardNameLimit;
  // Step back over continuation bytes so the last character stays whole.
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end));
}

std::string generateRandomPUK() {
  // OpenSSL's generator, not std::random_device: the standard does not
  // promise the latter is unpredictable. Bytes from 250 up are dropped so
  // that every digit is equally likely.
  std::string puk;
  // Room for all digits up front, so that growing the string leaves no copies of them in freed
  // memory.
  puk.reserve(kPukLength);
  std::array<unsigned char, 32> bytes{};
  while (puk.size() < kPukLength) {
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
      // No PUK rather than a guessable one: the card refuses the empty text.
      OPENSSL_cleanse(puk.data(), puk.size());
      // Clearing only resets the length, which is why the digits are wiped first.
      puk.clear();
      break;
    }
    for (const unsigned char b : bytes) {
      // The 250 accepted values give each digit exactly 25 bytes; with all 256, the digits 0 to 5
      // would get 26. A byte of 137 gives '7'. Bytes left over after the twelfth digit are
      // ignored, and too few accepted bytes lead to another round.
      if (b < 250 && puk.size() < kPukLength) puk.push_back(static_cast<char>('0' + b % 10));
    }
  }
  // Reached on failure too, because the loop is left with break and not with a return.
  OPENSSL_cleanse(bytes.data(), bytes.size());
  return puk;
}

}  // namespace velkor::mondrel::payloads
