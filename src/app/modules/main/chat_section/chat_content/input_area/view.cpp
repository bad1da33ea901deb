/*
 * Presents the composer to QML and fills the GIF picker. Sending and payment slots are bound
 * straight to the module's interface, while slots that take a GIF id run through the view, which
 * first turns the id into the full GIF found in its columns. Lists come back through
 * updateGifColumns(), either at once from a kept list or later when the module reports a finished
 * load. The columns are thus both what is displayed and the lookup table for ids, so a refill also
 * changes which ids are accepted.
 */
#include "app/modules/main/chat_section/chat_content/input_area/view.h"

#include <stdexcept>

#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

}  // namespace

// QML knows the slots by the strings given here, and several differ from the C++ names:
// "sendMessage" calls sendChatMessage and "request" calls requestTransaction. Changing a string
// breaks the QML that uses it without any compile error.
const qml::BridgedType<InputAreaView>& InputAreaView::bridgedType() {
  using B = qml::BridgedType<InputAreaView>;
  using V = InputAreaView;
  using T = qml::QMetaType;
  // The three column properties share kGifLoaded, so one signal makes QML re-read them all. Their
  // setter is empty, which leaves them read-only. The preservedProperties entry has no change
  // signal because the view keeps the same object for its whole life; only that object's own
  // properties change.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kGifLoaded), B::signal(kGifLoadingChanged)},
      {B::slot("sendMessage", &InputAreaInterface::sendChatMessage,
               {"msg", "replyTo", "contentType"}),
       B::slot("sendImages", &InputAreaInterface::sendImages,
               {"imagePathsAndDataJson", "msg", "replyTo"}),
       B::slot("acceptAddressRequest", &InputAreaInterface::acceptRequestAddressForTransaction,
               {"messageId", "address"}),
       B::slot("declineAddressRequest", &InputAreaInterface::declineRequestAddressForTransaction,
               {"messageId"}),
       B::slot("requestAddress", &InputAreaInterface::requestAddressForTransaction,
               {"fromAddress", "amount", "tokenAddress"}),
       B::slot("request", &InputAreaInterface::requestTransaction,
               {"fromAddress", "amount", "tokenAddress"}),
       B::slot("declineRequest", &InputAreaInterface::declineRequestTransaction, {"messageId"}),
       B::slot("acceptRequestTransaction", &InputAreaInterface::acceptRequestTransaction,
               {"transactionHash", "messageId", "signature"}),
       B::slot("getGifColumnA", &V::getGifColumnA),
       B::slot("getGifColumnB", &V::getGifColumnB),
       B::slot("getGifColumnC", &V::getGifColumnC),
       B::slot("getGifLoading", &V::getGifLoading),
       B::slot("searchGifs", &InputAreaInterface::searchGifs, {"query"}),
       B::slot("getTrendingsGifs", &InputAreaInterface::getTrendingsGifs),
       B::slot("getRecentsGifs", &V::getRecentsGifs),
       B::slot("getFavoritesGifs", &V::getFavoritesGifs),
       B::slot("toggleFavoriteGif", &V::toggleFavoriteGif, {"id", "reload"}),
       B::slot("addToRecentsGif", &V::addToRecentsGif, {"id"}),
       B::slot("isFavorite", &V::isFavorite, {"id"}),
       B::slot("getPreservedProperties", &V::getPreservedProperties)},
      {B::property("gifColumnA", T::QVariant, "getGifColumnA", {}, kGifLoaded),
       B::property("gifColumnB", T::QVariant, "getGifColumnB", {}, kGifLoaded),
       B::property("gifColumnC", T::QVariant, "getGifColumnC", {}, kGifLoaded),
       B::property("gifLoading", T::Bool, "getGifLoading", {}, kGifLoadingChanged),
       B::property("preservedProperties", T::QVariant, "getPreservedProperties")}};
  return type;
}

// The view stores the delegate as a reference, so the delegate has to outlive it.
std::shared_ptr<InputAreaView> InputAreaView::newView(InputAreaInterface& delegate) {
  return qml::makeBridged<InputAreaView>(delegate);
}

// The variant is built from *preserved_, so preserved_ must stay declared before preservedVariant_
// in the class; members are initialized in declaration order, whatever the order written here.
InputAreaView::InputAreaView(InputAreaInterface& delegate)
    : delegate_(delegate),
      gifColumnA_(GifColumnModel::newGifColumnModel()),
      gifColumnB_(GifColumnModel::newGifColumnModel()),
      gifColumnC_(GifColumnModel::newGifColumnModel()),
      preserved_(PreservedProperties::newPreservedProperties()),
      preservedVariant_(*preserved_) {}

// Covers an owner that never called disposeView(); after an earlier call this does nothing.
InputAreaView::~InputAreaView() { disposeView(); }

void InputAreaView::disposeView() noexcept {
  if (disposed_) return;
  // Set before the work starts, so a nested or repeated call returns at once and nothing is
  // disposed twice.
  disposed_ = true;
  // The view itself goes first, then the columns and the preserved input that it hands out to QML.
  // The shared pointers are not reset, so the C++ objects stay valid until the view is destroyed.
  dispose();
  gifColumnA_->dispose();
  gifColumnB_->dispose();
  gifColumnC_->dispose();
  preserved_->dispose();
  preservedVariant_.dispose();
}

void InputAreaView::getRecentsGifs() {
  const std::vector<gif::GifDto> recents = delegate_.getRecentsGifs();
  // An empty list is treated as "not loaded yet", so a user without any recent GIFs triggers a
  // load on each call. This branch does not touch the columns itself; the module refills them in
  // loadRecentGifsDone().
  if (recents.empty()) {
    delegate_.loadRecentGifs();
    return;
  }
  updateGifColumns(recents);
}

// Works like getRecentsGifs() and also serves as the reload step of toggleFavoriteGif().
void InputAreaView::getFavoritesGifs() {
  const std::vector<gif::GifDto> favorites = delegate_.getFavoritesGifs();
  if (favorites.empty()) {
    delegate_.loadFavoriteGifs();
    return;
  }
  updateGifColumns(favorites);
}

void InputAreaView::toggleFavoriteGif(const std::string& id, bool reload) {
  try {
    delegate_.toggleFavoriteGif(findGifDto(id));
  } catch (const std::invalid_argument& e) {
    kLog.warn("GIF not shown", {{"methodName", "toggleFavoriteGif"}, {"error", e.what()}});
    // An unknown id skips the reload too, so the columns stay as they are.
    return;
  }
  // Meant for a picker that is showing the favorites: the columns are refilled from the list as it
  // stands after the toggle. Without reload the columns keep their GIFs, so the same id can be
  // toggled again.
  if (reload) getFavoritesGifs();
}

void InputAreaView::addToRecentsGif(const std::string& id) {
  try {
    delegate_.addToRecentsGif(findGifDto(id));
  } catch (const std::invalid_argument& e) {
    kLog.warn("GIF not shown", {{"methodName", "addToRecentsGif"}, {"error", e.what()}});
  }
}

bool InputAreaView::isFavorite(const std::string& id) {
  try {
    return delegate_.isFavorite(findGifDto(id));
  } catch (const std::invalid_argument& e) {
    kLog.warn("GIF not shown", {{"methodName", "isFavorite"}, {"error", e.what()}});
    // QML gets the same answer for an id that is not shown as for a GIF that is no favorite; only
    // the log tells them apart.
    return false;
  }
}

// An empty list is valid input: it clears all three columns and still emits the signal.
void InputAreaView::updateGifColumns(const std::vector<gif::GifDto>& gifs) {
  std::vector<gif::GifDto> columnA;
  std::vector<gif::GifDto> columnB;
  std::vector<gif::GifDto> columnC;
  std::int64_t heightA = 0;
  std::int64_t heightB = 0;
  std::int64_t heightC = 0;
  for (const gif::GifDto& gif : gifs) {
    // Heights 100, 50, 70, 30 and 40 go to A, B, C, B and C: after the third GIF the sums are 100,
    // 50 and 70, so the fourth makes B 80, and the fifth finds A above B and B above C. Ties go to
    // the earlier column, so GIFs that all have height 0 would all land in A.
    if (heightA <= heightB) {
      columnA.push_back(gif);
      heightA += gif.height;
    } else if (heightB <= heightC) {
      columnB.push_back(gif);
      heightB += gif.height;
    } else {
      columnC.push_back(gif);
      heightC += gif.height;
    }
  }
  // All three columns are replaced before the signal goes out, so a handler that reads them never
  // sees a mix of old and new lists.
  gifColumnA_->setNewData(columnA);
  gifColumnB_->setNewData(columnB);
  gifColumnC_->setNewData(columnC);
  emitSignal(kGifLoaded);
}

// Returns a copy, which stays valid even if the columns are refilled while the caller still uses
// it.
gif::GifDto InputAreaView::findGifDto(const std::string& id) const {
  for (const GifColumnModel* column : {gifColumnA_.get(), gifColumnB_.get(), gifColumnC_.get()}) {
    for (const gif::GifDto& gif : column->gifs()) {
      if (gif.id == id) return gif;
    }
  }
  // The slots that take an id catch this exception type and turn it into a warning, so it must
  // stay std::invalid_argument or a stale id from QML would escape them.
  throw std::invalid_argument("Invalid id " + id);
}

void InputAreaView::setGifLoading(bool value) {
  // Stored before the signal, so a binding that re-reads gifLoading in response gets the new
  // value.
  gifLoading_ = value;
  emitSignal(kGifLoadingChanged);
}

}  // namespace velkor::chat_section
