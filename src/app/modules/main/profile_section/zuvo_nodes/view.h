#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/profile_section/zuvo_nodes/io_interface.h"
#include "app/modules/main/profile_section/zuvo_nodes/model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::profile_section::zuvo_nodes {

// "zuvoModule" of the settings root for QML: the messaging nodes and adding
// one. Owned by the page module; GUI thread only.
class ZuvoNodesView : public qml::Bridged<ZuvoNodesView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";

  [[nodiscard]] static const qml::BridgedType<ZuvoNodesView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] ZuvoNodesInterface& delegate() const { return delegate_; }
  [[nodiscard]] std::string_view logTopic() const override { return ""; }
  [[nodiscard]] static std::shared_ptr<ZuvoNodesView> newView(ZuvoNodesInterface& delegate);

  explicit ZuvoNodesView(ZuvoNodesInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] ZuvoNodesModel& model() const { return *model_; }

  [[nodiscard]] qml::QVariant getModel() const { return modelVariant_; }

 private:
  ZuvoNodesInterface& delegate_;
  std::shared_ptr<ZuvoNodesModel> model_;
  qml::QVariant modelVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::profile_section::zuvo_nodes
