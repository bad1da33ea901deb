#pragma once

// What a Discord wizard model tells its views, in one ordered list: the row
// signals and countChanged as ModelLog writes them, and the model's other
// notify signals by name.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/model_log.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::communities::test {

class NotifyListener : public qml::Bridged<NotifyListener> {
 public:
  static const qml::BridgedType<NotifyListener>& bridgedType() {
    using B = qml::BridgedType<NotifyListener>;
    static const B type{"NotifyListener",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onSelectedCount", &NotifyListener::onSelectedCount),
                         B::slot("onSelectedFilesValid", &NotifyListener::onSelectedFilesValid),
                         B::slot("onHasSelected", &NotifyListener::onHasSelected)},
                        {}};
    return type;
  }
  void onSelectedCount() { lines->push_back("selectedCount"); }
  void onSelectedFilesValid() { lines->push_back("valid"); }
  void onHasSelected() { lines->push_back("hasSelected"); }
  std::vector<std::string>* lines = nullptr;
};

class DiscordModelLog : public shared_models::test::ModelLog {
 public:
  enum class Kind { FileList, Channels, Categories };

  // Hears the notify signals that a model of `kind` declares.
  DiscordModelLog(const qml::QObject& model, Kind kind)
      : ModelLog(model), listener_(qml::makeBridged<NotifyListener>()) {
    listener_->lines = &lines;
    const auto hear = [&](const char* signal, const char* slot) {
      EXPECT_TRUE(qml::signalConnect(model.vptr(), signal, listener_->vptr(), slot,
                                     qml::ConnectionType::Direct))
          << signal;
    };
    if (kind == Kind::FileList) {
      hear("selectedCountChanged()", "onSelectedCount()");
      hear("selectedFilesValidChanged()", "onSelectedFilesValid()");
    } else if (kind == Kind::Channels) {
      hear("hasSelectedItemsChanged()", "onHasSelected()");
    }
  }

 private:
  std::shared_ptr<NotifyListener> listener_;
};

}  // namespace velkor::communities::test
