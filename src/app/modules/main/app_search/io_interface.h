/*
 * Gives each operation of the search module a virtual body that calls unimplemented(), so an
 * implementer overrides the calls it serves and a call it left out ends there. Callers go through
 * a reference to this type and need no knowledge of the concrete module. Calls run both ways: some
 * are requests passed down to the module, others, such as onSearchMessagesDone and viewDidLoad,
 * report back to it.
 */
#pragma once

#include <string>
#include <vector>

#include "app/modules/shared/value_error.h"
#include "codecs/message/message_dto.h"
#include "qml_bridge/logic/q_variant.h"

namespace velkor::app_search {

using shared::unimplemented;

// The app search module's access interface; the view and the controller
// hold the module through it. GUI thread only.
class AppSearchInterface {
 public:
  AppSearchInterface() = default;
  // A copy would be a second module that the view and the controller know nothing about, so
  // copying is off.
  AppSearchInterface(const AppSearchInterface&) = delete;
  AppSearchInterface& operator=(const AppSearchInterface&) = delete;
  virtual ~AppSearchInterface() = default;

  virtual void dispose() { unimplemented(); }
  virtual void load() { unimplemented(); }
  // The bodies that return a value have no return statement: they rely on unimplemented() not
  // coming back.
  [[nodiscard]] virtual bool isLoaded() const { unimplemented(); }
  [[nodiscard]] virtual qml::QVariant getModuleAsVariant() { unimplemented(); }
  virtual void onActiveChatChange(const std::string& /*sectionId*/, const std::string& /*chatId*/) {
    unimplemented();
  }
  virtual void onSearchMessagesDone(const std::vector<message::MessageDto>& /*messages*/) {
    unimplemented();
  }
  virtual void viewDidLoad() { unimplemented(); }
  virtual void prepareLocationMenuModel() { unimplemented(); }
  virtual void setSearchLocation(const std::string& /*location*/,
                                 const std::string& /*subLocation*/) {
    unimplemented();
  }
  [[nodiscard]] virtual std::string getSearchLocationObject() { unimplemented(); }
  virtual void searchMessages(const std::string& /*searchTerm*/) { unimplemented(); }
  virtual void resultItemClicked(const std::string& /*itemId*/) { unimplemented(); }
  virtual void updateSearchLocationIfPointToChatWithId(const std::string& /*chatId*/) {
    unimplemented();
  }
};

}  // namespace velkor::app_search
