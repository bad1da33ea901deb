#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/test_paths.h"

// Drives the smart-card stand-in through its C functions, with a fresh state
// file and pairings file per test, and collects the signals it delivers.
namespace velkor::mondrel::test {

inline constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
inline constexpr const char* kOtherPhrase =
    "legal winner thank year wave sausage worth useful legal winner thank yellow";
inline constexpr const char* kPin = "123456";
inline constexpr const char* kPuk = "123456789012";

// Flow numbers as the app sends them.
enum Flow : int {
  GetAppInfo = 0,
  RecoverAccount = 1,
  LoadAccount = 2,
  Login = 3,
  ExportPublic = 4,
  Sign = 5,
  ChangePIN = 6,
  ChangePUK = 7,
  ChangePairing = 8,
  UnpairThis = 9,
  UnpairOthers = 10,
  DeleteAccountAndUnpair = 11,
  StoreMetadata = 12,
  GetMetadata = 13,
};

struct Signal {
  std::string type;
  nlohmann::json event;
};

class MondrelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Call results, released with the backend library's Free.
  nlohmann::json start(int flow, const nlohmann::json& params = nlohmann::json::object());
  nlohmann::json resume(const nlohmann::json& params);
  nlohmann::json cancel();
  // Waits until the flow waits or has ended, then hands over what arrived.
  std::vector<Signal> signals();
  // The one signal that arrived; fails the test when there are more or none.
  Signal next();
  void expectNoSignal();

  nlohmann::json hardware();
  nlohmann::json insertedCard();
  nlohmann::json pairingsFile();

  // The resume payloads the app's flow service sends.
  static nlohmann::json storePin(const std::string& pin, const std::string& puk);
  static nlohmann::json storeSeedPhrase(const std::string& phrase, int words);

  // Loads kPhrase with kPin and kPuk into the inserted card.
  void loadCard(const char* phrase = kPhrase);
  // Runs a Login flow with the PIN to its result.
  Signal loginWith(const std::string& pin);

  velkor::test::TempDir dir_{"mondrel-test"};
  std::filesystem::path statePath_;
  std::filesystem::path pairingsPath_;
};

std::string typeOf(const std::vector<Signal>& signals);

}  // namespace velkor::mondrel::test
