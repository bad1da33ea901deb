// The C interface: every function records its call, honours an injected
// failure, runs inside a CallScope (so its signals go out after it returns)
// and turns every failure into an error reply; nothing throws across.
#include <cstdlib>
#include <cstring>

#include "backend.h"
#include "identity.h"
#include "image_tools.h"
#include "libvelkor.h"
#include "libvelkor_testing.h"
#include "local_pairing.h"
#include "password_strength.h"
#include "rpc_router.h"
#include "signal_dispatcher.h"
#include "test_controls.h"
#include "velkor_keys/chat_key.h"
#include "velkor_keys/errors.h"
#include "velkor_keys/mnemonic.h"
#include "velkor_keys/public_key.h"
#include "wallet/wallet_runtime.h"

#define VELKOR_EXPORT extern "C" __attribute__((visibility("default")))

using velkor::standin::ApiError;
using velkor::standin::Backend;
using velkor::standin::dump;
using velkor::standin::errorReply;
using velkor::standin::Json;
using velkor::standin::parseArgument;
namespace standin = velkor::standin;
namespace identity = velkor::standin::identity;
namespace keys = velkor::keys;

namespace {

char* copyOut(const std::string& text) {
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out == nullptr) return nullptr;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

std::string str(const char* p) { return p ? std::string(p) : std::string(); }

Json arg(const char* p) { return p ? Json(p) : Json(nullptr); }

// Runs one direct call. `direct` decides the failure shape of an injected
// failure; `onError` builds the reply for a refused call.
template <typename Body>
char* run(
    const char* function, Json args, Body&& body,
    std::string (*onError)(const std::string&) = [](const std::string& m) {
      return errorReply(m);
    }) {
  standin::CallScope scope;
  auto& controls = standin::TestControls::instance();
  controls.record(function, std::move(args));
  if (auto failure = controls.takeFailure(function)) return copyOut(onError(failure->message));
  if (auto canned = controls.takeResult(function)) return copyOut(*canned);
  try {
    return copyOut(body());
  } catch (const ApiError& e) {
    return copyOut(onError(e.what()));
  } catch (const std::exception& e) {
    return copyOut(onError(std::string("internal error: ") + e.what()));
  } catch (...) {
    return copyOut(onError("internal error"));
  }
}

std::string rpcResult(const Json& result) {
  return dump(Json{{"jsonrpc", "2.0"}, {"id", 0}, {"result", result}});
}
std::string rpcError(const std::string& message) {
  return dump(
      Json{{"jsonrpc", "2.0"}, {"id", 0}, {"error", {{"code", -32000}, {"message", message}}}});
}

keys::Bytes requireKey(const char* text) {
  auto key = identity::parsePublicKey(str(text));
  if (!key) throw ApiError("invalid public key");
  return *key;
}

// Multibase text of bytes for the bases the callers use.
std::string multibase(const keys::Bytes& bytes, const std::string& base) {
  if (base == "z") return "z" + keys::base58Encode(bytes);
  if (base == "f") return "f" + keys::toHex(bytes);
  throw ApiError("unsupported multibase: " + base);
}

keys::Bytes fromMultibase(const std::string& text) {
  if (text.size() > 1 && text[0] == 'z') {
    if (auto b = keys::base58Decode(std::string_view(text).substr(1))) return *b;
  } else if (text.size() > 1 && text[0] == 'f') {
    if (auto b = keys::fromHex(std::string_view(text).substr(1))) return *b;
  } else if (text.size() > 2 && text[0] == '0' && text[1] == 'x') {
    if (auto b = keys::fromHex(text)) return *b;
  }
  throw ApiError("key is not a supported multibase text");
}

keys::Bytes pointOfMulticodec(const keys::Bytes& bytes) {
  if (bytes.size() < 3 || bytes[0] != 0xe7 || bytes[1] != 0x01)
    throw ApiError("key is not a secp256k1 public key");
  return keys::Bytes(bytes.begin() + 2, bytes.end());
}

std::string onLoginError(const std::string& message) {
  // The login's outcome also arrives as the node-login signal.
  Backend::instance().emitSignal("node.login", Json{{"error", message}});
  return errorReply(message);
}

}  // namespace

VELKOR_EXPORT void Free(void* text) { std::free(text); }

VELKOR_EXPORT void SetSignalEventCallback(SignalCallback callback) {
  standin::SignalDispatcher::instance().setCallback(callback);
}

VELKOR_EXPORT char* IsAlias(char* value) {
  return run(
      "IsAlias", {arg(value)}, [&] { return rpcResult(identity::isAlias(str(value))); },
      [](const std::string& m) { return rpcError(m); });
}

VELKOR_EXPORT char* GenerateAlias(char* publicKey) {
  // The reply is the bare name; a key that is no key has no name.
  return run(
      "GenerateAlias", {arg(publicKey)},
      [&] {
        const auto key = identity::parsePublicKey(str(publicKey));
        return key ? identity::alias(*key) : std::string();
      },
      [](const std::string&) { return std::string(); });
}

VELKOR_EXPORT char* EmojiHash(char* publicKey) {
  return run(
      "EmojiHash", {arg(publicKey)},
      [&] { return rpcResult(identity::emojiHash(requireKey(publicKey))); },
      [](const std::string& m) { return rpcError(m); });
}

VELKOR_EXPORT char* ColorHash(char* publicKey) {
  return run(
      "ColorHash", {arg(publicKey)},
      [&] {
        Json segments = Json::array();
        for (const auto& [len, color] : identity::colorHash(requireKey(publicKey)))
          segments.push_back({len, color});
        return rpcResult(segments);
      },
      [](const std::string& m) { return rpcError(m); });
}

VELKOR_EXPORT char* ColorID(char* publicKey) {
  return run(
      "ColorID", {arg(publicKey)},
      [&] { return rpcResult(identity::colorId(requireKey(publicKey))); },
      [](const std::string& m) { return rpcError(m); });
}

VELKOR_EXPORT char* MultiformatSerializePublicKey(char* key, char* outBase) {
  return run("MultiformatSerializePublicKey", {arg(key), arg(outBase)}, [&] {
    const auto point = pointOfMulticodec(fromMultibase(str(key)));
    keys::Bytes out{0xe7, 0x01};
    const auto compressed = keys::compressPublicKey(point);
    out.insert(out.end(), compressed.begin(), compressed.end());
    return multibase(out, str(outBase));
  });
}

VELKOR_EXPORT char* MultiformatDeserializePublicKey(char* key, char* outBase) {
  return run("MultiformatDeserializePublicKey", {arg(key), arg(outBase)}, [&] {
    const auto point = pointOfMulticodec(fromMultibase(str(key)));
    keys::Bytes out{0xe7, 0x01};
    const auto full = keys::decompressPublicKey(point);
    out.insert(out.end(), full.begin(), full.end());
    return multibase(out, str(outBase));
  });
}

VELKOR_EXPORT char* CompressPublicKey(char* key) {
  return run("CompressPublicKey", {arg(key)},
             [&] { return keys::toHex0x(keys::compressPublicKey(requireKey(key))); });
}

VELKOR_EXPORT char* DecompressPublicKey(char* key) {
  return run("DecompressPublicKey", {arg(key)}, [&] { return keys::toHex0x(requireKey(key)); });
}

VELKOR_EXPORT char* ChangeDatabasePassword(char* keyUid, char* password, char* newPassword) {
  return run("ChangeDatabasePassword", {arg(keyUid), arg(password), arg(newPassword)}, [&] {
    return Backend::instance().changeDatabasePassword(str(keyUid), str(password), str(newPassword));
  });
}

VELKOR_EXPORT char* LoginWithConfig(char* accountData, char* password, char* configJson) {
  return run(
      "LoginWithConfig", {arg(accountData), arg(password), arg(configJson)},
      [&] {
        const Json account = parseArgument(accountData, "account data");
        const Json config = (configJson == nullptr || *configJson == '\0')
                                ? Json::object()
                                : parseArgument(configJson, "node configuration");
        return Backend::instance().login(account, str(password), config, nullptr);
      },
      onLoginError);
}

VELKOR_EXPORT char* CallPrivateRPC(char* inputJson) {
  standin::CallScope scope;
  standin::TestControls::instance().record("CallPrivateRPC", {arg(inputJson)});
  return copyOut(standin::handleRpcRequest(inputJson));
}

VELKOR_EXPORT char* CreateAccountFromMnemonicAndDeriveAccountsForPaths(char* mnemonicAndPaths) {
  return run("CreateAccountFromMnemonicAndDeriveAccountsForPaths", {arg(mnemonicAndPaths)}, [&] {
    return Backend::instance().createFromMnemonicAndDerive(
        parseArgument(mnemonicAndPaths, "request"));
  });
}

VELKOR_EXPORT char* ValidateMnemonic(char* mnemonic) {
  return run("ValidateMnemonic", {arg(mnemonic)}, [&] {
    const auto check = keys::validateMnemonic(str(mnemonic));
    return errorReply(check.valid ? std::string() : check.reason);
  });
}

VELKOR_EXPORT char* ConvertToMondrelAccount(char* accountData, char* settingsJson, char* mondrelUid,
                                            char* password, char* newPassword) {
  return run(
      "ConvertToMondrelAccount",
      {arg(accountData), arg(settingsJson), arg(mondrelUid), arg(password), arg(newPassword)}, [&] {
        return Backend::instance().convertToMondrel(
            parseArgument(accountData, "account data"), parseArgument(settingsJson, "settings"),
            str(mondrelUid), str(password), str(newPassword));
      });
}

VELKOR_EXPORT char* InitKeystore(char* keydir) {
  return run("InitKeystore", {arg(keydir)},
             [&] { return Backend::instance().initKeystore(str(keydir)); });
}

VELKOR_EXPORT char* MultiAccountStoreAccount(char* paramsJson) {
  return run("MultiAccountStoreAccount", {arg(paramsJson)}, [&] {
    return Backend::instance().storeAccount(parseArgument(paramsJson, "request"));
  });
}

VELKOR_EXPORT char* MultiAccountStoreDerivedAccounts(char* paramsJson) {
  return run("MultiAccountStoreDerivedAccounts", {arg(paramsJson)}, [&] {
    return Backend::instance().storeDerivedAccounts(parseArgument(paramsJson, "request"));
  });
}

VELKOR_EXPORT char* SaveAccountAndLogin(char* accountData, char* password, char* settingsJson,
                                        char* configJson, char* subaccountData) {
  return run(
      "SaveAccountAndLogin",
      {arg(accountData), arg(password), arg(settingsJson), arg(configJson), arg(subaccountData)},
      [&] {
        return Backend::instance().saveAccountAndLogin(
            parseArgument(accountData, "account data"), str(password),
            parseArgument(settingsJson, "settings"),
            parseArgument(configJson, "node configuration"),
            parseArgument(subaccountData, "sub-accounts"), nullptr);
      });
}

VELKOR_EXPORT char* MultiAccountImportMnemonic(char* paramsJson) {
  return run("MultiAccountImportMnemonic", {arg(paramsJson)}, [&] {
    return Backend::instance().importMnemonic(parseArgument(paramsJson, "request"));
  });
}

VELKOR_EXPORT char* MultiAccountDeriveAddresses(char* paramsJson) {
  return run("MultiAccountDeriveAddresses", {arg(paramsJson)}, [&] {
    return Backend::instance().deriveAddresses(parseArgument(paramsJson, "request"));
  });
}

VELKOR_EXPORT char* SaveAccountAndLoginWithMondrel(char* accountData, char* password,
                                                   char* settingsJson, char* configJson,
                                                   char* subaccountData, char* chatKey) {
  return run("SaveAccountAndLoginWithMondrel",
             {arg(accountData), arg(password), arg(settingsJson), arg(configJson),
              arg(subaccountData), arg(chatKey)},
             [&] {
               const std::string key = str(chatKey);
               return Backend::instance().saveAccountAndLogin(
                   parseArgument(accountData, "account data"), str(password),
                   parseArgument(settingsJson, "settings"),
                   parseArgument(configJson, "node configuration"),
                   parseArgument(subaccountData, "sub-accounts"), &key);
             });
}

VELKOR_EXPORT char* OpenAccounts(char* datadir) {
  return run("OpenAccounts", {arg(datadir)},
             [&] { return Backend::instance().openAccounts(str(datadir)); });
}

VELKOR_EXPORT char* LoginWithMondrel(char* accountData, char* password, char* chatKey) {
  return run("LoginWithMondrel", {arg(accountData), arg(password), arg(chatKey)}, [&] {
    const std::string key = str(chatKey);
    return Backend::instance().login(parseArgument(accountData, "account data"), str(password),
                                     Json::object(), &key);
  });
}

VELKOR_EXPORT char* MigrateKeyStoreDir(char* accountData, char* password, char* oldDir,
                                       char* newDir) {
  return run(
      "MigrateKeyStoreDir", {arg(accountData), arg(password), arg(oldDir), arg(newDir)}, [&] {
        return Backend::instance().migrateKeyStoreDir(parseArgument(accountData, "account data"),
                                                      str(password), str(oldDir), str(newDir));
      });
}

VELKOR_EXPORT char* VerifyDatabasePassword(char* keyUid, char* password) {
  return run("VerifyDatabasePassword", {arg(keyUid), arg(password)}, [&] {
    return Backend::instance().verifyDatabasePassword(str(keyUid), str(password));
  });
}

VELKOR_EXPORT char* InputConnectionStringForBootstrapping(char* connectionString,
                                                          char* configJson) {
  return run("InputConnectionStringForBootstrapping", {arg(connectionString), arg(configJson)},
             [&] {
               return standin::receiveProfile(str(connectionString),
                                              parseArgument(configJson, "configuration"));
             });
}

VELKOR_EXPORT char* CreateAccountFromPrivateKey(char* paramsJson) {
  return run("CreateAccountFromPrivateKey", {arg(paramsJson)}, [&] {
    return Backend::instance().createFromPrivateKey(parseArgument(paramsJson, "request"));
  });
}

VELKOR_EXPORT char* GetPasswordStrengthScore(char* paramsJson) {
  return run("GetPasswordStrengthScore", {arg(paramsJson)}, [&] {
    const Json params = parseArgument(paramsJson, "request");
    const std::string password = velkor::standin::requireText(params, "password");
    std::vector<std::string> inputs;
    for (const auto& i : params.value("userInputs", Json::array())) {
      if (i.is_string()) inputs.push_back(i.get<std::string>());
    }
    return dump(Json{{"score", standin::passwordStrengthScore(password, inputs)}});
  });
}

VELKOR_EXPORT char* VerifyAccountPassword(char* keyStoreDir, char* address, char* password) {
  return run("VerifyAccountPassword", {arg(keyStoreDir), arg(address), arg(password)}, [&] {
    return Backend::instance().verifyAccountPassword(str(keyStoreDir), str(address), str(password));
  });
}

VELKOR_EXPORT char* SwitchFleet(char* fleet, char* configJson) {
  return run("SwitchFleet", {arg(fleet), arg(configJson)}, [&] {
    return Backend::instance().switchFleet(str(fleet),
                                           parseArgument(configJson, "node configuration"));
  });
}

VELKOR_EXPORT char* GetConnectionStringForBootstrappingAnotherDevice(char* configJson) {
  return run("GetConnectionStringForBootstrappingAnotherDevice", {arg(configJson)}, [&] {
    return Backend::instance().connectionStringForAnotherDevice(
        parseArgument(configJson, "configuration"));
  });
}

VELKOR_EXPORT char* GenerateImages(char* filepath, int aX, int aY, int bX, int bY) {
  return run("GenerateImages", {arg(filepath), aX, aY, bX, bY},
             [&] { return dump(standin::generateIdentityImages(str(filepath), aX, aY, bX, bY)); });
}

VELKOR_EXPORT char* GetNodeConfig(void) {
  return run("GetNodeConfig", Json::array(), [&] { return Backend::instance().getNodeConfig(); });
}

VELKOR_EXPORT char* Logout(void) {
  return run("Logout", Json::array(), [&] { return Backend::instance().logout(); });
}

VELKOR_EXPORT char* ConvertToRegularAccount(char* mnemonic, char* currPassword, char* newPassword) {
  return run("ConvertToRegularAccount", {arg(mnemonic), arg(currPassword), arg(newPassword)}, [&] {
    return Backend::instance().convertToRegular(str(mnemonic), str(currPassword), str(newPassword));
  });
}

VELKOR_EXPORT char* ValidateConnectionString(char* connectionString) {
  return run(
      "ValidateConnectionString", {arg(connectionString)},
      [&] { return standin::validateConnectionString(str(connectionString)); },
      [](const std::string& m) { return m; });
}

VELKOR_EXPORT char* ImageServerTLSCert(void) {
  return run(
      "ImageServerTLSCert", Json::array(), [&] { return standin::imageServerCertificate(); },
      [](const std::string&) { return std::string(); });
}

VELKOR_EXPORT char* MultiAccountGenerateAndDeriveAddresses(char* paramsJson) {
  return run("MultiAccountGenerateAndDeriveAddresses", {arg(paramsJson)}, [&] {
    return Backend::instance().generateAndDerive(parseArgument(paramsJson, "request"));
  });
}

// ---- test controls ----

VELKOR_EXPORT char* VelkorTestRequestLog(void) {
  return copyOut(standin::TestControls::instance().requestLog());
}

VELKOR_EXPORT void VelkorTestClearRequestLog(void) { standin::TestControls::instance().clearLog(); }

VELKOR_EXPORT void VelkorTestRecordRequests(int on) {
  standin::TestControls::instance().setRecording(on != 0);
}

VELKOR_EXPORT void VelkorTestSetKdfCost(int cost) { standin::secret_box::setScryptCost(cost); }

VELKOR_EXPORT unsigned long long VelkorTestKeyDerivations(void) {
  return standin::secret_box::derivationCount();
}

VELKOR_EXPORT void VelkorTestFailNextCall(const char* method, int code, const char* message) {
  if (method == nullptr) return;
  standin::TestControls::instance().failNext(method, code, message ? message : "");
}

VELKOR_EXPORT void VelkorTestFailEveryCall(const char* method, int code, const char* message) {
  if (method == nullptr) return;
  if (message == nullptr) {
    standin::TestControls::instance().stopFailing(method);
  } else {
    standin::TestControls::instance().failEvery(method, code, message);
  }
}

VELKOR_EXPORT void VelkorTestSetNextResult(const char* method, const char* resultJson) {
  if (method == nullptr || resultJson == nullptr) return;
  standin::TestControls::instance().setNextResult(method, resultJson);
}

VELKOR_EXPORT void VelkorTestEmitSignal(const char* signalJson) {
  if (signalJson == nullptr) return;
  standin::CallScope scope;
  standin::SignalDispatcher::instance().emit(signalJson);
}

VELKOR_EXPORT void VelkorTestFlushSignals(void) { standin::SignalDispatcher::instance().flush(); }

VELKOR_EXPORT void VelkorTestSetAvailableRelease(const char* version, const char* url) {
  standin::TestControls::instance().setAvailableRelease(
      {version != nullptr ? version : "", url != nullptr ? url : ""});
}

VELKOR_EXPORT void VelkorTestReadEnvironment(void) {
  // Not made here: one made later reads the environment then, and making it
  // now would make the backend's singletons before the test's own, which
  // then go first at exit while the backend's threads still call them.
  if (auto* runtime = standin::wallet::Runtime::made()) runtime->readEnvironment();
}

VELKOR_EXPORT void VelkorTestReset(void) {
  standin::TestControls::instance().clearQueued();
  standin::TestControls::instance().clearLog();
  Backend::instance().reset();
}
