/*
 * Declares the concrete search module, which owns both the view shown to QML and the controller
 * that talks to the services. Requests from either side arrive through the overridden interface
 * and are passed to the other. The main module is reached by reference, and teardown runs through
 * dispose(), either called explicitly or from the destructor.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/core/eventemitter/event_emitter.h"
#include "app/modules/main/app_search/controller.h"
#include "app/modules/main/app_search/io_interface.h"
#include "app/modules/main/app_search/view.h"

namespace velkor::main_module {
// A forward declaration is enough, as this header only uses the type by reference.
class MainInterface;
}

namespace velkor::app_search {

// The message search popup: where to search, what was found, and the jump
// to it. The main module's `appSearchModule`. Owned by the main module;
// GUI thread only.
class AppSearchModule final : public AppSearchInterface {
 public:
  AppSearchModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                  contacts::ContactsService& contactsService, chat::ChatService& chatService,
                  community::CommunityService& communityService,
                  message::MessageService& messageService);
  // With the services behind the interface given (tests, benchmarks).
  AppSearchModule(main_module::MainInterface& delegate, core::EventEmitter& events,
                  std::unique_ptr<SearchServices> services);
  ~AppSearchModule() override;

  void dispose() override;
  void load() override;
  [[nodiscard]] bool isLoaded() const override { return moduleLoaded_; }
  // Wraps the view, not the module object itself; dispose() also disposes the variant held here.
  [[nodiscard]] qml::QVariant getModuleAsVariant() override { return viewVariant_; }
  void onActiveChatChange(const std::string& sectionId, const std::string& chatId) override;
  void onSearchMessagesDone(const std::vector<message::MessageDto>& messages) override;
  void viewDidLoad() override;
  void prepareLocationMenuModel() override;
  void setSearchLocation(const std::string& location, const std::string& subLocation) override;
  [[nodiscard]] std::string getSearchLocationObject() override;
  void searchMessages(const std::string& searchTerm) override;
  void resultItemClicked(const std::string& itemId) override;
  void updateSearchLocationIfPointToChatWithId(const std::string& chatId) override;

  // Needs the controller's services but leaves the menu model alone: the row is only returned.
  [[nodiscard]] LocationMenuItemPtr buildLocationMenuForChannelGroup(
      const chat::ChannelGroupDto& channelGroup);
  // This reference and the controller's below are valid only while the module lives.
  [[nodiscard]] AppSearchView& view() const { return *view_; }
  [[nodiscard]] AppSearchController& controller() const { return *controller_; }

 private:
  // Not owned: the delegate has to outlive the module.
  main_module::MainInterface& delegate_;
  // Members are destroyed in reverse order, so the controller goes before the variant and the
  // view.
  std::shared_ptr<AppSearchView> view_;
  qml::QVariant viewVariant_;
  std::unique_ptr<AppSearchController> controller_;
  // Set by viewDidLoad() and not cleared by dispose(), so isLoaded() stays true after teardown.
  bool moduleLoaded_ = false;
  bool disposed_ = false;
};

}  // namespace velkor::app_search
