/*
 * Holds the profile page's social links twice, as a saved list and as a working copy, and exposes
 * both to QML as models and as JSON. Edits touch only the working copy; a save sends it through
 * the module, and the stored rows come back through socialLinksSaved, which overwrites both lists.
 * Dirtiness is worked out by comparing the lists, so signals have to follow the change they
 * announce. Picture, name and bio calls bypass the view and go directly to the module.
 */
#include "app/modules/main/profile_section/profile/view.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "codecs/enum_names.h"
#include "codecs/json_values.h"

namespace velkor::profile_section {

namespace {

using shared_models::SocialLinkItem;
using shared_models::SocialLinkType;

}  // namespace

const qml::BridgedType<ProfileView>& ProfileView::bridgedType() {
  using B = qml::BridgedType<ProfileView>;
  using T = qml::QMetaType;
  using V = ProfileView;
  // Built once and shared. Slots bound to ProfileInterface run on the module, those bound to V on
  // this view. The getters that properties name as text must match slot names in this table.
  static const B type{
      "View",
      qml::QObject::staticMetaObject(),
      {B::signal(kSocialLinksDirtyChanged), B::signal(kSocialLinksJsonChanged),
       B::signal(kTemporarySocialLinksJsonChanged), B::signal(kBioChanged),
       B::signal(kSocialLinksSaveFailed, {{"error", T::QString}})},
      {B::slot("upload", &ProfileInterface::storeIdentityImage,
               {"imageUrl", "aX", "aY", "bX", "bY"}),
       B::slot("remove", &ProfileInterface::deleteIdentityImage),
       B::slot("setDisplayName", &ProfileInterface::setDisplayName, {"displayName"}),
       B::slot("getSocialLinksModel", &V::getSocialLinksModel),
       B::slot("getTemporarySocialLinksModel", &V::getTemporarySocialLinksModel),
       B::slot("areSocialLinksDirty", &V::areSocialLinksDirty),
       B::slot("getSocialLinksJson", &V::getSocialLinksJson),
       B::slot("getTemporarySocialLinksJson", &V::getTemporarySocialLinksJson),
       B::slot("containsSocialLink", &V::containsSocialLink, {"text", "url"}),
       B::slot("createLink", &V::createLink, {"text", "url", "linkType", "icon"}),
       B::slot("removeLink", &V::removeLink, {"uuid"}),
       B::slot("updateLink", &V::updateLink, {"uuid", "text", "url"}),
       B::slot("moveLink", &V::moveLink, {"fromRow", "toRow"}),
       B::slot("resetSocialLinks", &V::resetSocialLinks),
       B::slot("saveSocialLinks", &V::saveSocialLinks, {"silent"}),
       B::slot("getBio", &ProfileInterface::getBio),
       B::slot("setBio", &ProfileInterface::setBio, {"bio"})},
      {B::property("socialLinksModel", T::QVariant, "getSocialLinksModel"),
       B::property("temporarySocialLinksModel", T::QVariant, "getTemporarySocialLinksModel"),
       B::property("socialLinksJson", T::QString, "getSocialLinksJson", {},
                   kSocialLinksJsonChanged),
       B::property("temporarySocialLinksJson", T::QString, "getTemporarySocialLinksJson", {},
                   kTemporarySocialLinksJsonChanged),
       B::property("socialLinksDirty", T::Bool, "areSocialLinksDirty", {},
                   kSocialLinksDirtyChanged),
       B::property("bio", T::QString, "getBio", {}, kBioChanged)}};
  return type;
}

std::shared_ptr<ProfileView> ProfileView::newView(ProfileInterface& delegate) {
  return qml::makeBridged<ProfileView>(delegate);
}

// Each variant wraps the model declared just before it in the class, so the order of these members
// matters. The lists get their rows later, through socialLinksSaved.
ProfileView::ProfileView(ProfileInterface& delegate)
    : delegate_(delegate),
      socialLinksModel_(shared_models::SocialLinksModel::newSocialLinksModel()),
      socialLinksModelVariant_(*socialLinksModel_),
      temporarySocialLinksModel_(shared_models::SocialLinksModel::newSocialLinksModel()),
      temporarySocialLinksModelVariant_(*temporarySocialLinksModel_) {}

void ProfileView::dispose() noexcept {
  // A second call does nothing, so the models and variants are disposed once.
  if (disposed_) return;
  disposed_ = true;
  qml::QObject::dispose();
  socialLinksModel_->dispose();
  socialLinksModelVariant_.dispose();
  temporarySocialLinksModel_->dispose();
  temporarySocialLinksModelVariant_.dispose();
}

void ProfileView::socialLinksSaved(const std::vector<SocialLinkItem>& items) {
  // Taken before the lists are overwritten, because afterwards they are equal. With [A] saved and
  // [A, B] in the working copy, an outside update to [C] gives [C] twice: wasDirty is true and the
  // dirty signal follows. During a save that signal is left to saveSocialLinks.
  const bool wasDirty = areSocialLinksDirty();
  socialLinksModel_->setItems(items);
  temporarySocialLinksModel_->setItems(items);
  emitSignal(kSocialLinksJsonChanged);
  emitSignal(kTemporarySocialLinksJsonChanged);
  // Edits dropped by an update from elsewhere: the page is clean now.
  if (wasDirty && !saving_) emitSignal(kSocialLinksDirtyChanged);
}

bool ProfileView::areSocialLinksDirty() const {
  // Compares the rows in order, so swapping two different rows counts as a change too.
  return socialLinksModel_->items() != temporarySocialLinksModel_->items();
}

std::string ProfileView::toJson(const std::vector<SocialLinkItem>& items) {
  // An indent of -1 gives one compact line, and false keeps non-ASCII text unescaped. The replace
  // handler puts a replacement character where the bytes are not valid UTF-8; the default handler
  // would throw.
  return codecs::toJsonArray(items).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ProfileView::getSocialLinksJson() const { return toJson(socialLinksModel_->items()); }

std::string ProfileView::getTemporarySocialLinksJson() const {
  return toJson(temporarySocialLinksModel_->items());
}

bool ProfileView::containsSocialLink(const std::string& text, const std::string& url) const {
  // Exact and case-sensitive: a link differing in case is another link here.
  const auto items = temporarySocialLinksModel_->items();
  return std::any_of(items.begin(), items.end(), [&](const SocialLinkItem& item) {
    return item.text == text && item.url == url;
  });
}

// Shared end of adding, removing and updating a link. The dirty signal goes out after each such
// edit, even if the page was dirty before.
void ProfileView::editDone() {
  emitSignal(kTemporarySocialLinksJsonChanged);
  emitSignal(kSocialLinksDirtyChanged);
}

void ProfileView::createLink(const std::string& text, const std::string& url, std::int64_t linkType,
                             const std::string& icon) {
  // A number outside the seven kinds is a custom link.
  auto type = SocialLinkType::Custom;
  // The range is tested before the cast, so -1 or 256 never reaches it and stays Custom. A number
  // within the range must still name a known kind.
  if (linkType >= 0 && linkType <= 0xff &&
      codecs::isEnumValue(static_cast<SocialLinkType>(linkType))) {
    type = static_cast<SocialLinkType>(linkType);
  }
  temporarySocialLinksModel_->appendItem(shared_models::initSocialLinkItem(text, url, type, icon));
  editDone();
}

void ProfileView::removeLink(const std::string& uuid) {
  // Signals go out only when the model reports that it removed a row.
  if (temporarySocialLinksModel_->removeItem(uuid)) editDone();
}

void ProfileView::updateLink(const std::string& uuid, const std::string& text,
                             const std::string& url) {
  if (temporarySocialLinksModel_->updateItem(uuid, text, url)) editDone();
}

void ProfileView::moveLink(std::int64_t fromRow, std::int64_t toRow) {
  (void)temporarySocialLinksModel_->moveItem(static_cast<int>(fromRow), static_cast<int>(toRow));
}

void ProfileView::resetSocialLinks() {
  // With no edits there is nothing to restore, and QML gets no signals.
  if (!areSocialLinksDirty()) return;
  temporarySocialLinksModel_->setItems(socialLinksModel_->items());
  emitSignal(kSocialLinksDirtyChanged);
  emitSignal(kTemporarySocialLinksJsonChanged);
}

void ProfileView::saveSocialLinks(bool silent) {
  // Tells socialLinksSaved, which runs inside the call below when the service answers, that this
  // update belongs to the save.
  saving_ = true;
  std::string error;
  try {
    error = delegate_.saveSocialLinks();
  } catch (...) {
    // Without this, a throwing save would leave the flag set and later outside updates would no
    // longer announce that the page became clean. No signal is sent on this path.
    saving_ = false;
    throw;
  }
  saving_ = false;
  // `silent` holds back only the dirty signal; a failed save is still reported below.
  if (!silent) emitSignal(kSocialLinksDirtyChanged);
  if (!error.empty()) emitSignal(kSocialLinksSaveFailed, {qml::QVariant(error)});
}

}  // namespace velkor::profile_section
