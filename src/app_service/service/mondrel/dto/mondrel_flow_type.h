#pragma once

#include <cstdint>

namespace velkor::mondrel {

// The smart-card flows, by the number the library's start call receives.
// Sign, UnpairThis, UnpairOthers and DeleteAccountAndUnpair exist but no
// operation starts them.
enum class MondrelFlowType : std::int32_t {
  NoFlow = -1,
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

}  // namespace velkor::mondrel
