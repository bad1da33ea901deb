#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/modules/main/browser_section/io_interface.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::browser_section {

// "browserSection" for QML: tells the browser screens to open an address and
// where the logged-in profile's web storage is.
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
  // Where the web views keep what pages store, and the name of that store:
  // the logged-in profile's own (see webStorageFolder); both empty before a
  // login, when the web views keep nothing on disk.
  [[nodiscard]] std::string storagePath() const;
  [[nodiscard]] std::string storageName() const;

 private:
  BrowserSectionInterface& delegate_;
  std::string homePage_;
};

}  // namespace velkor::browser_section
