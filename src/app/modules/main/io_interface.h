#pragma once

namespace velkor::core {
class EventEmitter;
}
namespace velkor::settings {
class SettingsService;
}
namespace velkor::node_configuration {
class NodeConfigurationService;
}
namespace velkor::contacts {
class ContactsService;
}
namespace velkor::chat {
class ChatService;
}
namespace velkor::community {
class CommunityService;
}
namespace velkor::message {
class MessageService;
}
namespace velkor::gif {
class GifService;
}
namespace velkor::mailservers {
class MailserversService;
}

namespace velkor::main_module {

// What the main module (the post-login shell) offers its owner, the app
// controller.
class AccessInterface {
 public:
  virtual ~AccessInterface() = default;

  // Publishes "mainModule", builds and loads the sections; once the view and
  // every section have loaded (within this call) it calls the delegate's
  // mainDidLoad, once per process.
  virtual void load(core::EventEmitter& events, settings::SettingsService& settingsService,
                    node_configuration::NodeConfigurationService& nodeConfigurationService,
                    contacts::ContactsService& contactsService, chat::ChatService& chatService,
                    community::CommunityService& communityService,
                    message::MessageService& messageService, gif::GifService& gifService,
                    mailservers::MailserversService& mailserversService) = 0;
  // Releases the sections, the view and the controller; a second call does
  // nothing.
  virtual void dispose() noexcept = 0;
};

// What the main module calls on its delegate, the app controller.
class DelegateInterface {
 public:
  virtual ~DelegateInterface() = default;

  // Called once, when the main module and all its sections have loaded.
  virtual void mainDidLoad() = 0;
};

}  // namespace velkor::main_module
