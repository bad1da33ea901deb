#pragma once

#include "app/modules/main/io_interface.h"

namespace velkor::main_module {

// The main module as far as it goes today: it has no sections yet, so its
// load reports it loaded to the app controller at once (once per process).
// The shell and its sections come with the module proper, which keeps this
// interface. Owned by the app controller; GUI thread only.
class Module final : public AccessInterface {
 public:
  explicit Module(DelegateInterface& delegate);
  ~Module() override = default;

  void load(core::EventEmitter& events, settings::SettingsService& settingsService,
            node_configuration::NodeConfigurationService& nodeConfigurationService,
            contacts::ContactsService& contactsService, chat::ChatService& chatService,
            community::CommunityService& communityService, message::MessageService& messageService,
            gif::GifService& gifService,
            mailservers::MailserversService& mailserversService) override;
  void dispose() noexcept override { disposed_ = true; }

  [[nodiscard]] bool isLoaded() const { return loaded_; }

 private:
  DelegateInterface& delegate_;
  bool loaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::main_module
