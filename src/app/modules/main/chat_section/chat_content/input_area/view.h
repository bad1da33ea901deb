#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/modules/main/chat_section/chat_content/input_area/gif_column_model.h"
#include "app/modules/main/chat_section/chat_content/input_area/io_interface.h"
#include "app/modules/main/chat_section/chat_content/input_area/preserved_properties.h"
#include "qml_bridge/logic/bridged_type.h"

namespace velkor::chat_section {

// What QML sees of one chat's composer: sending text and images, the
// in-chat payment commands, the GIF picker's three columns and the chat's
// unsent input. Owned by the input area module; GUI thread only.
class InputAreaView : public qml::Bridged<InputAreaView> {
 public:
  static constexpr std::string_view kGifLoaded = "gifLoaded";
  static constexpr std::string_view kGifLoadingChanged = "gifLoadingChanged";

  [[nodiscard]] static const qml::BridgedType<InputAreaView>& bridgedType();
  // What the slots bound to the module's interface call.
  [[nodiscard]] InputAreaInterface& delegate() const { return delegate_; }
  [[nodiscard]] static std::shared_ptr<InputAreaView> newView(InputAreaInterface& delegate);
  explicit InputAreaView(InputAreaInterface& delegate);
  ~InputAreaView() override;

  void load() { delegate_.viewDidLoad(); }
  void disposeView() noexcept;
  [[nodiscard]] PreservedProperties& preservedProperties() const { return *preserved_; }
  [[nodiscard]] qml::QVariant getPreservedProperties() const { return preservedVariant_; }

  // ---- the GIF picker ----
  // A new variant around the same column on every read.
  [[nodiscard]] qml::QVariant getGifColumnA() const { return qml::QVariant(*gifColumnA_); }
  [[nodiscard]] qml::QVariant getGifColumnB() const { return qml::QVariant(*gifColumnB_); }
  [[nodiscard]] qml::QVariant getGifColumnC() const { return qml::QVariant(*gifColumnC_); }
  [[nodiscard]] bool getGifLoading() const { return gifLoading_; }
  // Shows the kept list, or loads it first when none is kept.
  void getRecentsGifs();
  void getFavoritesGifs();
  // The three take the id of a GIF the columns show; any other id is logged
  // and reaches no service.
  void toggleFavoriteGif(const std::string& id, bool reload);
  void addToRecentsGif(const std::string& id);
  [[nodiscard]] bool isFavorite(const std::string& id);

  // Deals the GIFs out over the columns, each to A while A is not taller
  // than B, else to B while B is not taller than C, else to C; then
  // announces the refill once.
  void updateGifColumns(const std::vector<gif::GifDto>& gifs);
  // The first shown GIF with the id (A, then B, then C); throws
  // std::invalid_argument "Invalid id <id>" when none is shown.
  [[nodiscard]] gif::GifDto findGifDto(const std::string& id) const;
  // Announces every call, also when the value stays.
  void setGifLoading(bool value);

 private:
  InputAreaInterface& delegate_;
  std::shared_ptr<GifColumnModel> gifColumnA_;
  std::shared_ptr<GifColumnModel> gifColumnB_;
  std::shared_ptr<GifColumnModel> gifColumnC_;
  bool gifLoading_ = false;
  std::shared_ptr<PreservedProperties> preserved_;
  qml::QVariant preservedVariant_;
  bool disposed_ = false;
};

}  // namespace velkor::chat_section
