#include "app/modules/main/module.h"

namespace velkor::main_module {

Module::Module(DelegateInterface& delegate) : delegate_(delegate) {}

void Module::load(core::EventEmitter&, settings::SettingsService&,
                  node_configuration::NodeConfigurationService&, contacts::ContactsService&,
                  chat::ChatService&, community::CommunityService&, message::MessageService&,
                  gif::GifService&, mailservers::MailserversService&) {
  if (loaded_ || disposed_) return;
  loaded_ = true;
  delegate_.mainDidLoad();
}

}  // namespace velkor::main_module
