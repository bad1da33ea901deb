#pragma once

#include <memory>
#include <string>

#include "app/modules/startup/io_interface.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::startup {

class View;

// The startup module as far as it goes today: it publishes its view as
// "startupModule", reports itself loaded to the app controller and follows
// the controller's switch to the main application. The onboarding and login
// flows come with the module proper, which keeps this interface. Owned by
// the app controller; GUI thread only.
class Module final : public AccessInterface {
 public:
  explicit Module(DelegateInterface& delegate);
  ~Module() override;

  void load() override;
  void startUpUIRaised() override;
  void moveToAppState() override;
  [[nodiscard]] std::string getPassword() const override { return password_; }
  [[nodiscard]] std::string getPin() const override { return pin_; }
  void dispose() noexcept override;

  [[nodiscard]] const View* view() const { return view_.get(); }

 private:
  DelegateInterface& delegate_;
  std::shared_ptr<View> view_;
  qml::QVariant viewVariant_;
  std::string password_;
  std::string pin_;
};

}  // namespace velkor::startup
