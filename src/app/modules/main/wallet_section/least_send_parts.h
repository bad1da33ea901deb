#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::core {
class EventEmitter;
}

// The least send, history and activity pieces the section needs until their
// own modules take these places: each loads, reports and keeps the filter it
// was told, and shows QML nothing else.
namespace velkor::wallet_section {

// Follows the section's address and chain selection; `updateFilter` counts
// the first-page requests it would make.
class ActivityController : public qml::Bridged<ActivityController> {
 public:
  [[nodiscard]] static const qml::BridgedType<ActivityController>& bridgedType();
  [[nodiscard]] static std::shared_ptr<ActivityController> newController();

  void setFilterAddresses(const std::vector<std::string>& addresses) { addresses_ = addresses; }
  void setFilterChains(const std::vector<std::int64_t>& chainIds) { chainIds_ = chainIds; }
  void updateFilter() { ++updates_; }
  void dispose() noexcept { qml::QObject::dispose(); }

  [[nodiscard]] const std::vector<std::string>& filterAddresses() const { return addresses_; }
  [[nodiscard]] const std::vector<std::int64_t>& filterChains() const { return chainIds_; }
  [[nodiscard]] int updates() const { return updates_; }

 private:
  std::vector<std::string> addresses_;
  std::vector<std::int64_t> chainIds_;
  int updates_ = 0;
};

// A sub-module told of filter changes that reports loaded through one of the
// section's did-load operations.
class FilteredLeastModule {
 public:
  using Report = void (WalletSectionInterface::*)();
  FilteredLeastModule(WalletSectionInterface& delegate, Report report)
      : delegate_(delegate), report_(report) {}
  virtual ~FilteredLeastModule() = default;
  FilteredLeastModule(const FilteredLeastModule&) = delete;
  FilteredLeastModule& operator=(const FilteredLeastModule&) = delete;

  virtual void load() {
    loaded_ = true;
    (delegate_.*report_)();
  }
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  virtual void filterChanged(const std::vector<std::string>& addresses,
                             const std::vector<std::int64_t>& chainIds) {
    addresses_ = addresses;
    chainIds_ = chainIds;
  }
  virtual void dispose() noexcept {}
  [[nodiscard]] const std::vector<std::string>& addresses() const { return addresses_; }

 private:
  WalletSectionInterface& delegate_;
  Report report_;
  bool loaded_ = false;
  std::vector<std::string> addresses_;
  std::vector<std::int64_t> chainIds_;
};

class SendModule : public FilteredLeastModule {
 public:
  explicit SendModule(WalletSectionInterface& delegate)
      : FilteredLeastModule(delegate, &WalletSectionInterface::sendModuleDidLoad) {}
};

class TransactionsModule : public FilteredLeastModule {
 public:
  explicit TransactionsModule(WalletSectionInterface& delegate)
      : FilteredLeastModule(delegate, &WalletSectionInterface::transactionsModuleDidLoad) {}
};

}  // namespace velkor::wallet_section
