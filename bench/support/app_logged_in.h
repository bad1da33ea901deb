#pragma once

#include <memory>
#include <string>

#include "app/boot/app_controller.h"
#include "app/core/main/velkor_foundation.h"
#include "app/modules/main/module.h"
#include "support/test_paths.h"

namespace velkor::bench {

// A profile logged in through the app controller over the stand-in, with the
// services the sections are built with. The app's own main module is let go
// once the personal chats have loaded, so that only the bench's modules hear
// the bus, unless `keepShell` keeps it as the program runs it.
struct AppLoggedIn {
  test::TempDir folder;
  std::unique_ptr<core::VelkorFoundation> foundation;
  std::unique_ptr<boot::AppController> controller;
  std::unique_ptr<main_module::SectionBuildingServices> services;
  std::string pubKey;

  explicit AppLoggedIn(const std::string& folderPrefix, bool keepShell = false);
};

}  // namespace velkor::bench
