/*
 * Gives a settings page one or two empty QML views and reports its load to the root through a
 * member pointer chosen at construction.
 */
#include "app/modules/main/profile_section/least_page.h"

namespace velkor::profile_section {

const qml::BridgedType<LeastPageView>& LeastPageView::bridgedType() {
  using B = qml::BridgedType<LeastPageView>;
  static const B type{"View", qml::QObject::staticMetaObject(), {}, {}, {}};
  return type;
}

LeastPage::LeastPage(ProfileSectionInterface& delegate, Report report, bool twoViews)
    : delegate_(delegate),
      report_(report),
      first_(qml::makeBridged<LeastPageView>()),
      firstVariant_(*first_) {
  // Without a second view, secondVariant_ keeps its default value.
  if (twoViews) {
    second_ = qml::makeBridged<LeastPageView>();
    secondVariant_ = qml::QVariant(*second_);
  }
}

LeastPage::~LeastPage() { dispose(); }

void LeastPage::load() {
  // Set first, so isLoaded() is already true while the root handles the report.
  loaded_ = true;
  (delegate_.*report_)();
}

void LeastPage::dispose() noexcept {
  if (disposed_) return;
  disposed_ = true;
  first_->dispose();
  firstVariant_.dispose();
  if (second_) {
    second_->dispose();
    secondVariant_.dispose();
  }
}

}  // namespace velkor::profile_section
