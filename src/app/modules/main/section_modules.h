#pragma once

#include "app/modules/main/io_interface.h"

namespace velkor::main_module {

// A section module of which the shell has one (wallet, browser,
// activity center, communities, message search, node console,
// network connection), as far as it goes today: it has no screens of its
// own yet, so its load marks it loaded and then reports to the main module.
// Each section's module proper replaces its class here. Owned by the main
// module; GUI thread only.
class LoadReportingModule {
 public:
  using Report = void (MainInterface::*)();

  LoadReportingModule(MainInterface& delegate, Report report)
      : delegate_(delegate), report_(report) {}
  virtual ~LoadReportingModule() = default;
  LoadReportingModule(const LoadReportingModule&) = delete;
  LoadReportingModule& operator=(const LoadReportingModule&) = delete;

  void load() {
    loaded_ = true;
    (delegate_.*report_)();
  }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  // The section became the one shown.
  void onActivated() { ++activations_; }
  [[nodiscard]] int activations() const { return activations_; }
  void dispose() noexcept { disposed_ = true; }
  [[nodiscard]] bool isDisposed() const { return disposed_; }

 private:
  MainInterface& delegate_;
  Report report_;
  bool loaded_ = false;
  bool disposed_ = false;
  int activations_ = 0;
};

class ActivityCenterModule final : public LoadReportingModule {
 public:
  explicit ActivityCenterModule(MainInterface& delegate)
      : LoadReportingModule(delegate, &MainInterface::activityCenterDidLoad) {}
};

class AppSearchModule final : public LoadReportingModule {
 public:
  explicit AppSearchModule(MainInterface& delegate)
      : LoadReportingModule(delegate, &MainInterface::appSearchDidLoad) {}
};

}  // namespace velkor::main_module
