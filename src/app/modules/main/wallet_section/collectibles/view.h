#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/modules/main/wallet_section/collectibles/io_interface.h"
#include "app/modules/main/wallet_section/collectibles/models/collectibles_model.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::wallet_section {

// "walletSectionCollectibles": the grid's model; the model's end-of-list
// request comes back here as the next page. Owned by its module.
class CollectiblesView : public qml::Bridged<CollectiblesView> {
 public:
  static constexpr std::string_view kModelChanged = "modelChanged";

  [[nodiscard]] static const qml::BridgedType<CollectiblesView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] CollectiblesInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<CollectiblesView> newView(CollectiblesInterface& delegate);
  explicit CollectiblesView(CollectiblesInterface& delegate);
  void setup() override;

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept;
  [[nodiscard]] CollectiblesModel& model() const { return *model_; }

  qml::QVariant getModel() const { return qml::QVariant(*model_); }

 private:
  CollectiblesInterface& delegate_;
  std::shared_ptr<CollectiblesModel> model_;
};

}  // namespace velkor::wallet_section
