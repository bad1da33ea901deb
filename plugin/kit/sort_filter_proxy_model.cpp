/*
 * Filters, sorts and extends the rows of a source model for QML. Changes of filters, sorters and
 * proxy roles arrive as signals, are gathered as flags by request and carried out by runPending,
 * at once or from the event loop. The base class then calls back into filterAcceptsRow and
 * lessThan, whose filters and sorters get this model to read values from, proxy roles included.
 * Role names and numbers sit in tables that are marked stale on a change and rebuilt by the next
 * reader. Between classBegin and componentComplete work is only collected, and completion does one
 * full pass.
 */
#include "kit/sort_filter_proxy_model.h"

#include <QTimer>
#include <algorithm>

#include "kit/filters.h"
#include "kit/proxy_roles.h"
#include "kit/sorters.h"

namespace velkorq::kit {

SortFilterProxyModel::SortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent), FilterContainer(this), SorterContainer(this) {
  connect(this, &QAbstractItemModel::rowsInserted, this, &SortFilterProxyModel::updateCount);
  connect(this, &QAbstractItemModel::rowsRemoved, this, &SortFilterProxyModel::updateCount);
  connect(this, &QAbstractItemModel::modelReset, this, &SortFilterProxyModel::updateCount);
  connect(this, &QAbstractItemModel::layoutChanged, this, &SortFilterProxyModel::updateCount);
}

SortFilterProxyModel::~SortFilterProxyModel() {
  // The held objects may outlive the model; cut their ties first.
  clearProxyRoles();
  for (Filter* filter : filters()) {
    disconnect(filter, nullptr, this, nullptr);
  }
  // The sorter list lives in a base that is destroyed before the QObject base would end these
  // connections by itself.
  for (Sorter* sorter : sorters()) {
    disconnect(sorter, nullptr, this, nullptr);
  }
}

void SortFilterProxyModel::setDelayed(bool delayed) {
  if (delayed == delayed_) {
    return;
  }
  delayed_ = delayed;
  emit delayedChanged();
  // Work held back so far runs now; a timer still queued later finds nothing pending and does
  // nothing.
  if (!delayed_ && pending_ != kNothing) {
    runPending();
  }
}

// The flag starts out true, so a model made in C++, where nobody calls these two hooks, works
// straight away.
void SortFilterProxyModel::classBegin() { completed_ = false; }

void SortFilterProxyModel::componentComplete() {
  // Set first, since resetRoles and filterAcceptsRow both take their short way out while it is
  // false.
  completed_ = true;
  for (Filter* filter : filters()) {
    filter->proxyModelCompleted(*this);
  }
  for (Sorter* sorter : sorters()) {
    sorter->proxyModelCompleted(*this);
  }
  for (ProxyRole* role : qAsConst(proxyRoles_)) {
    role->proxyModelCompleted(*this);
  }
  resetRoles();
  // The full pass below covers whatever was requested during loading, so the gathered flags can
  // go.
  pending_ = kNothing;
  invalidateFilter();
  applySorting();
  updateCount();
}

void SortFilterProxyModel::setSourceModel(QAbstractItemModel* sourceModel) {
  if (sourceModel == this->sourceModel()) {
    return;
  }
  if (this->sourceModel() != nullptr) {
    disconnect(this->sourceModel(), nullptr, this, nullptr);
  }
  rolesDirty_ = true;
  // Changed rows are the base's: with dynamic sorting and filtering it
  // filters and places again only the rows that changed, whatever role
  // changed, and the other rows keep their delegates. A pass over every row
  // would cost each change the whole list and, through the layout change of
  // invalidate(), every delegate of a view over it.
  if (sourceModel != nullptr) {
    // A list model may learn its roles only with its first rows.
    connect(sourceModel, &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { rolesDirty_ = true; });
    // Connected before the base connects its own slots, and Qt calls slots in connection order, so
    // the role tables are already stale when the base filters the new rows.
    connect(sourceModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this] { rolesDirty_ = true; });
  }
  QSortFilterProxyModel::setSourceModel(sourceModel);
  if (sourceModel != nullptr) {
    // After the base placed the rows: their proxy roles may read what changed.
    connect(sourceModel, &QAbstractItemModel::dataChanged, this,
            &SortFilterProxyModel::sourceRowsChanged);
  }
  updateCount();
}

// Finds the smallest span of proxy rows that covers the changed source rows. If source rows 2 to 4
// map to proxy row 7, to nothing (filtered out) and to proxy row 3, first goes 7 then 3 and last
// stays 7, so rows 3 to 7 are announced, the unchanged ones between them included.
void SortFilterProxyModel::sourceRowsChanged(const QModelIndex& topLeft,
                                             const QModelIndex& bottomRight) {
  ensureRoleNames();
  if (proxyRoleByRole_.isEmpty() || !topLeft.isValid() || !bottomRight.isValid()) {
    return;
  }
  int first = -1;
  int last = -1;
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
    const QModelIndex at = mapFromSource(sourceModel()->index(row, 0, topLeft.parent()));
    if (!at.isValid()) {
      continue;
    }
    first = first < 0 ? at.row() : std::min(first, at.row());
    last = std::max(last, at.row());
  }
  if (first >= 0) {
    // Only the proxy role numbers are listed, as the base announces the source's own roles itself.
    emit dataChanged(index(first, 0), index(last, 0), proxyRoleByRole_.keys().toVector());
  }
}

QQmlListProperty<ProxyRole> SortFilterProxyModel::proxyRolesProperty() {
  return QQmlListProperty<ProxyRole>(
      this, this, &SortFilterProxyModel::appendRole, &SortFilterProxyModel::roleCount,
      &SortFilterProxyModel::roleAt, &SortFilterProxyModel::clearRoles);
}

void SortFilterProxyModel::appendProxyRole(ProxyRole* role) {
  // A role listed twice would be connected twice and get two sets of role numbers.
  if (role == nullptr || proxyRoles_.contains(role)) {
    return;
  }
  proxyRoles_.append(role);
  connect(role, &QObject::destroyed, this, [this, role] { removeProxyRole(role); });
  connect(role, &ProxyRole::invalidated, this, [this] { request(kProxyRoles); });
  // A role has to send its two name signals as a pair, because they open and close one model
  // reset. While loading, only the stale mark is set.
  connect(role, &ProxyRole::namesAboutToBeChanged, this, [this] {
    if (completed_) {
      beginResetModel();
    }
  });
  connect(role, &ProxyRole::namesChanged, this, [this] {
    rolesDirty_ = true;
    if (completed_) {
      endResetModel();
    }
  });
  resetRoles();
}

void SortFilterProxyModel::removeProxyRole(ProxyRole* role) {
  if (proxyRoles_.removeAll(role) == 0) {
    return;
  }
  disconnect(role, nullptr, this, nullptr);
  resetRoles();
}

// Marks the tables stale but resets nothing: clearRoles adds the reset for the views, and the
// destructor does without.
void SortFilterProxyModel::clearProxyRoles() {
  for (ProxyRole* role : qAsConst(proxyRoles_)) {
    disconnect(role, nullptr, this, nullptr);
  }
  proxyRoles_.clear();
  rolesDirty_ = true;
}

// Views read role names again only after a model reset, so a changed set of roles needs one even
// though the rows stay the same.
void SortFilterProxyModel::resetRoles() {
  if (!completed_) {
    rolesDirty_ = true;
    return;
  }
  beginResetModel();
  rolesDirty_ = true;
  endResetModel();
}

void SortFilterProxyModel::appendRole(QQmlListProperty<ProxyRole>* list, ProxyRole* role) {
  static_cast<SortFilterProxyModel*>(list->data)->appendProxyRole(role);
}

int SortFilterProxyModel::roleCount(QQmlListProperty<ProxyRole>* list) {
  return static_cast<SortFilterProxyModel*>(list->data)->proxyRoles_.size();
}

ProxyRole* SortFilterProxyModel::roleAt(QQmlListProperty<ProxyRole>* list, int index) {
  // An index out of range gives null here instead of an assertion.
  return static_cast<SortFilterProxyModel*>(list->data)->proxyRoles_.value(index);
}

void SortFilterProxyModel::clearRoles(QQmlListProperty<ProxyRole>* list) {
  auto* model = static_cast<SortFilterProxyModel*>(list->data);
  model->clearProxyRoles();
  model->resetRoles();
}

void SortFilterProxyModel::ensureRoleNames() const {
  // Read on every filtered or sorted row: asking the source for its role
  // names each time would build its table again for every row.
  if (!rolesDirty_) {
    return;
  }
  rolesDirty_ = false;
  roleNames_ = sourceModel() != nullptr ? sourceModel()->roleNames() : QHash<int, QByteArray>();
  proxyRoleByRole_.clear();
  // Proxy roles are numbered above every source role, so the two cannot collide. With source roles
  // 257 and 258, next climbs from 257 to 259, and a proxy role with two names gets 259 and 260.
  // The numbers can shift when the source's roles change.
  int next = Qt::UserRole + 1;
  for (auto it = roleNames_.cbegin(); it != roleNames_.cend(); ++it) {
    next = std::max(next, it.key() + 1);
  }
  for (ProxyRole* role : qAsConst(proxyRoles_)) {
    for (const QString& name : role->names()) {
      if (name.isEmpty()) {
        continue;
      }
      roleNames_.insert(next, name.toUtf8());
      proxyRoleByRole_.insert(next, {role, name});
      ++next;
    }
  }
  roleByName_.clear();
  for (auto it = roleNames_.cbegin(); it != roleNames_.cend(); ++it) {
    roleByName_.insert(QString::fromUtf8(it.value()), it.key());
  }
}

QHash<int, QByteArray> SortFilterProxyModel::roleNames() const {
  ensureRoleNames();
  return roleNames_;
}

int SortFilterProxyModel::roleForName(const QString& roleName) const {
  ensureRoleNames();
  return roleByName_.value(roleName, -1);
}

QVariant SortFilterProxyModel::sourceData(const QModelIndex& sourceIndex,
                                          const QString& roleName) const {
  return sourceData(sourceIndex, roleForName(roleName));
}

QVariant SortFilterProxyModel::sourceData(const QModelIndex& sourceIndex, int role) const {
  ensureRoleNames();
  // Proxy roles are looked up first because the source does not know their numbers. The role
  // receives this model, so it can read other roles of the same row.
  if (const auto found = proxyRoleByRole_.constFind(role); found != proxyRoleByRole_.cend()) {
    return found->first->roleData(sourceIndex, *this, found->second);
  }
  if (role < 0 || sourceModel() == nullptr) {
    return {};
  }
  return sourceModel()->data(sourceIndex, role);
}

QVariant SortFilterProxyModel::data(const QModelIndex& index, int role) const {
  // No role is negative; QML's ListModel crashes when asked for one.
  if (role < 0) {
    return {};
  }
  ensureRoleNames();
  // The base would pass the number on to the source, so proxy roles are computed here from the
  // source index.
  if (proxyRoleByRole_.contains(role)) {
    return sourceData(mapToSource(index), role);
  }
  return QSortFilterProxyModel::data(index, role);
}

QVariantMap SortFilterProxyModel::get(int row) const {
  QVariantMap result;
  ensureRoleNames();
  const QModelIndex proxyIndex = index(row, 0);
  for (auto it = roleNames_.cbegin(); it != roleNames_.cend(); ++it) {
    result.insert(QString::fromUtf8(it.value()), data(proxyIndex, it.key()));
  }
  return result;
}

QVariant SortFilterProxyModel::get(int row, const QString& roleName) const {
  // An unknown name becomes role -1, which data answers with an empty value.
  return data(index(row, 0), roleForName(roleName));
}

// Only forwards, but without this override the int overload would hide the base's version from
// callers of this class.
QModelIndex SortFilterProxyModel::mapToSource(const QModelIndex& proxyIndex) const {
  return QSortFilterProxyModel::mapToSource(proxyIndex);
}

// Answers -1 for a proxy row that does not exist.
int SortFilterProxyModel::mapToSource(int proxyRow) const {
  const QModelIndex source = mapToSource(index(proxyRow, 0));
  return source.isValid() ? source.row() : -1;
}

QModelIndex SortFilterProxyModel::mapFromSource(const QModelIndex& sourceIndex) const {
  return QSortFilterProxyModel::mapFromSource(sourceIndex);
}

// Answers -1 without a source, for a row out of range and for a row that is filtered out.
int SortFilterProxyModel::mapFromSource(int sourceRow) const {
  if (sourceModel() == nullptr) {
    return -1;
  }
  const QModelIndex proxy = mapFromSource(sourceModel()->index(sourceRow, 0));
  return proxy.isValid() ? proxy.row() : -1;
}

bool SortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
  // Filters may not be fully set up while QML is still loading, so every row passes until
  // componentComplete filters again.
  if (!completed_) {
    return true;
  }
  const QModelIndex sourceIndex = sourceModel()->index(sourceRow, 0, sourceParent);
  // The first filter that refuses a row settles it; with no filters, every row stays.
  for (const Filter* filter : filters()) {
    if (!filter->filterAcceptsRow(sourceIndex, *this)) {
      return false;
    }
  }
  return true;
}

// The first sorter that tells the rows apart decides. If the first gives 0 and the second -1, left
// goes first and later sorters are not asked. Both indexes belong to the source, so the final
// comparison keeps ties in source order.
bool SortFilterProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  for (const Sorter* sorter : orderedSorters_) {
    const int order = sorter->compareRows(left, right, *this);
    if (order != 0) {
      return order < 0;
    }
  }
  return left.row() < right.row();
}

void SortFilterProxyModel::onFilterAppended(Filter* filter) {
  connect(filter, &Filter::invalidated, this, [this] { request(kFilter); });
  // A filter added after loading missed the call in componentComplete, so it gets it here, before
  // the pass that uses it.
  if (completed_) {
    filter->proxyModelCompleted(*this);
  }
  request(kFilter);
}

void SortFilterProxyModel::onFilterRemoved(Filter*) { request(kFilter); }

void SortFilterProxyModel::onFiltersCleared() { request(kFilter); }

void SortFilterProxyModel::onSorterAppended(Sorter* sorter) {
  connect(sorter, &Sorter::invalidated, this, [this] { request(kSort); });
  if (completed_) {
    sorter->proxyModelCompleted(*this);
  }
  request(kSort);
}

void SortFilterProxyModel::onSorterRemoved(Sorter*) { request(kSort); }

void SortFilterProxyModel::onSortersCleared() { request(kSort); }

void SortFilterProxyModel::request(int what) {
  // Flags add up: one filter change and two sorter changes give 1 | 2 | 2 = 3, which a delayed
  // model handles in a single run.
  pending_ |= what;
  if (!completed_) {
    return;
  }
  if (!delayed_) {
    runPending();
    return;
  }
  // One queued timer serves all requests made before it fires. Having the model as its context, it
  // is dropped if the model goes first.
  if (!runQueued_) {
    runQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      runQueued_ = false;
      runPending();
    });
  }
}

void SortFilterProxyModel::runPending() {
  const int what = pending_;
  // Cleared before the work starts, so that a request made by a slot reacting to this run is kept
  // and not wiped at the end.
  pending_ = kNothing;
  if (what == kNothing || !completed_) {
    return;
  }
  if ((what & kProxyRoles) != 0) {
    proxyRoleValuesChanged();
  }
  // Filters and sorters may read proxy roles, so a role change redoes both.
  if ((what & (kFilter | kProxyRoles)) != 0) {
    invalidateFilter();
  }
  if ((what & (kSort | kProxyRoles)) != 0) {
    applySorting();
  }
}

void SortFilterProxyModel::applySorting() {
  orderedSorters_.clear();
  for (Sorter* sorter : sorters()) {
    if (sorter->enabled()) {
      orderedSorters_.append(sorter);
    }
  }
  // The stable sort keeps list order among equal priorities: A, B and C with priorities 0, 5 and 0
  // come out as B, A, C.
  std::stable_sort(orderedSorters_.begin(), orderedSorters_.end(),
                   [](const Sorter* a, const Sorter* b) { return a->priority() > b->priority(); });
  if (orderedSorters_.isEmpty()) {
    sort(-1);  // back to source order
  } else if (sortColumn() != 0) {
    // The column only switches the base's sorting on; lessThan compares through the sorters and
    // ignores it.
    sort(0);
  } else {
    // With dynamic sorting, the base ignores a repeated sort on the same column and order, so new
    // sorter settings need invalidate to take effect.
    invalidate();
  }
}

void SortFilterProxyModel::proxyRoleValuesChanged() {
  ensureRoleNames();
  // An empty model has no last row to name in the signal.
  if (rowCount() == 0 || proxyRoleByRole_.isEmpty()) {
    return;
  }
  emit dataChanged(index(0, 0), index(rowCount() - 1, 0), proxyRoleByRole_.keys().toVector());
}

void SortFilterProxyModel::updateCount() {
  const int now = rowCount();
  // The connected signals also fire when the count stays the same, as after a mere reordering, so
  // only a real difference is announced.
  if (now != lastCount_) {
    lastCount_ = now;
    emit countChanged();
  }
}

}  // namespace velkorq::kit
