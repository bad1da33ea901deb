/*
 * Declares the address book's module, where an address is checked before it is saved and where the
 * service's records become rows. The view and the controller both call it through
 * SavedAddressesInterface, and it tells the section through delegate_ once the view has loaded.
 */
#pragma once

#include <memory>

#include "app/modules/main/wallet_section/io_interface.h"
#include "app/modules/main/wallet_section/saved_addresses/controller.h"
#include "app/modules/main/wallet_section/saved_addresses/io_interface.h"
#include "app/modules/main/wallet_section/saved_addresses/view.h"

namespace velkor::wallet_section {

// The wallet's address book: rows follow the service's every reload; writes
// go to the service. Owned by the section module; GUI thread only.
class SavedAddressesModule final : public SavedAddressesInterface {
 public:
  // The answer when isPlainAddress() refuses the text; the service is not called in that case.
  static constexpr std::string_view kInvalidAddress = "invalid address";

  SavedAddressesModule(WalletSectionInterface& delegate, core::EventEmitter& events,
                       saved_address::SavedAddressService& savedAddressService);
  ~SavedAddressesModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  void viewDidLoad() override;
  void loadSavedAddresses() override;
  std::string createOrUpdateSavedAddress(const std::string& name, const std::string& address,
                                         bool favourite, const std::string& chainShortNames,
                                         const std::string& ens) override;
  std::string deleteSavedAddress(const std::string& address, const std::string& ens) override;

  [[nodiscard]] SavedAddressesView& view() const { return *view_; }
  [[nodiscard]] SavedAddressesController& controller() { return controller_; }

 private:
  WalletSectionInterface& delegate_;
  std::shared_ptr<SavedAddressesView> view_;
  qml::QVariant viewVariant_;
  bool moduleLoaded_ = false;
  // Built with *this while the module is still under construction, which works because the
  // controller's constructor only stores the reference. Declared after view_, it is destroyed
  // before it.
  SavedAddressesController controller_;
  bool disposed_ = false;
};

// "0x" and 40 hexadecimal digits.
[[nodiscard]] bool isPlainAddress(std::string_view text);

}  // namespace velkor::wallet_section
