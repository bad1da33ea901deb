#include "app/global/process_quit.h"

#include <cstdio>
#include <cstdlib>

#include "app/global/global_singleton.h"
#include "app/global/local_account_sensitive_settings.h"
#include "app/global/local_account_settings.h"
#include "app/global/local_app_settings.h"

namespace velkor::global {

void quitAfterSavingLocalState(int code) {
  // Disposing a settings object writes its file; nothing uses them after
  // this call.
  global::GlobalSingleton::localAccountSettings().dispose();
  global::GlobalSingleton::localAccountSensitiveSettings().dispose();
  global::GlobalSingleton::localAppSettings().dispose();
  // The log file and standard output are C streams.
  std::fflush(nullptr);
  // Not std::exit: static destructors would run while worker threads and Qt
  // objects still use what they destroy.
  std::_Exit(code);
}

}  // namespace velkor::global
