#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/browser_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::browser_section {

// "browserSection" for QML: tells the browser screens to open an address.
// Owned by the browser section module; GUI thread only.
class BrowserSectionView : public qml::Bridged<BrowserSectionView> {
 public:
  static constexpr std::string_view kOpenUrl = "openUrl";

  [[nodiscard]] static const qml::BridgedType<BrowserSectionView>& bridgedType();
  [[nodiscard]] static std::shared_ptr<BrowserSectionView> newView(
      BrowserSectionInterface& delegate);

  explicit BrowserSectionView(BrowserSectionInterface& delegate);

  void load() { delegate_.viewDidLoad(); }
  void dispose() noexcept { qml::QObject::dispose(); }
  void sendOpenUrlSignal(const std::string& url) const;
  // The page the first tab opens: VELKOR_DAPP_URL when the browser may load
  // it (scripts/run sets it to our test dapp), else nothing.
  [[nodiscard]] std::string homePage() const { return homePage_; }

 private:
  BrowserSectionInterface& delegate_;
  std::string homePage_;
};

}  // namespace velkor::browser_section
