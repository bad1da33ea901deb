/*
 * Each sorter says how two source rows stand to each other as a negative, zero or positive number.
 * compareRows calls the virtual compare, which a subclass overrides directly or feeds through
 * lessThan, then flips the sign for descending order. A setter given a new value emits its own
 * signal and, setEnabled aside, asks for a new sort through invalidate, which stays silent while
 * the sorter is disabled. compareRows consults neither the enabled flag nor the priority, so its
 * caller must.
 */
#include "kit/sorters.h"

#include <QQmlContext>
#include <QtQml>

#include "kit/filters.h"
#include "kit/sort_filter_proxy_model.h"
#include "kit/variant_compare.h"

namespace velkorq::kit {

// --- Sorter ---

Sorter::Sorter(QObject* parent) : QObject(parent) {}

void Sorter::setEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  emit enabledChanged();
  // Emitted directly because invalidate() checks enabled_: on switching off it would stay silent,
  // and listeners would not learn that this sorter dropped out.
  emit invalidated();
}

void Sorter::setAscendingOrder(bool ascending) {
  setSortOrder(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void Sorter::setSortOrder(Qt::SortOrder order) {
  if (order == sortOrder_) {
    return;
  }
  sortOrder_ = order;
  emit sortOrderChanged();
  // While the sorter is disabled the new order is stored without a signal; a later
  // setEnabled(true) announces it.
  invalidate();
}

void Sorter::setPriority(int priority) {
  if (priority == priority_) {
    return;
  }
  priority_ = priority;
  emit priorityChanged();
  invalidate();
}

int Sorter::compareRows(const QModelIndex& left, const QModelIndex& right,
                        const SortFilterProxyModel& proxy) const {
  const int result = compare(left, right, proxy);
  // Negation reverses the order but keeps ties: -1 becomes 1 when descending, and 0 stays 0.
  return sortOrder_ == Qt::AscendingOrder ? result : -result;
}

void Sorter::proxyModelCompleted(const SortFilterProxyModel&) {}

int Sorter::compare(const QModelIndex& left, const QModelIndex& right,
                    const SortFilterProxyModel& proxy) const {
  if (lessThan(left, right, proxy)) {
    return -1;
  }
  // The second, swapped question tells "greater" from "equal". With "less" on the values 5 and 3,
  // the first call is false and this one true, giving 1; with 4 and 4 both are false, giving 0.
  if (lessThan(right, left, proxy)) {
    return 1;
  }
  return 0;
}

bool Sorter::lessThan(const QModelIndex&, const QModelIndex&, const SortFilterProxyModel&) const {
  // Without an override of lessThan or compare, each pair therefore ties.
  return false;
}

void Sorter::invalidate() {
  if (enabled_) {
    emit invalidated();
  }
}

// --- RoleSorter ---

void RoleSorter::setRoleName(const QString& roleName) {
  if (roleName == roleName_) {
    return;
  }
  roleName_ = roleName;
  emit roleNameChanged();
  invalidate();
}

QPair<QVariant, QVariant> RoleSorter::sourceData(const QModelIndex& left, const QModelIndex& right,
                                                 const SortFilterProxyModel& proxy) const {
  return {proxy.sourceData(left, roleName_), proxy.sourceData(right, roleName_)};
}

int RoleSorter::compare(const QModelIndex& left, const QModelIndex& right,
                        const SortFilterProxyModel& proxy) const {
  const auto [a, b] = sourceData(left, right, proxy);
  return compareVariants(a, b);
}

// --- StringSorter ---

void StringSorter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity) {
  // The collator itself holds the setting, so the check for a change reads it back from there
  // rather than from a second copy.
  if (caseSensitivity == collator_.caseSensitivity()) {
    return;
  }
  collator_.setCaseSensitivity(caseSensitivity);
  emit caseSensitivityChanged();
  invalidate();
}

void StringSorter::setIgnorePunctation(bool ignore) {
  if (ignore == collator_.ignorePunctuation()) {
    return;
  }
  collator_.setIgnorePunctuation(ignore);
  emit ignorePunctationChanged();
  invalidate();
}

void StringSorter::setLocale(const QLocale& locale) {
  if (locale == collator_.locale()) {
    return;
  }
  collator_.setLocale(locale);
  emit localeChanged();
  invalidate();
}

void StringSorter::setNumericMode(bool numericMode) {
  if (numericMode == collator_.numericMode()) {
    return;
  }
  collator_.setNumericMode(numericMode);
  emit numericModeChanged();
  invalidate();
}

int StringSorter::compare(const QModelIndex& left, const QModelIndex& right,
                          const SortFilterProxyModel& proxy) const {
  const auto [a, b] = sourceData(left, right, proxy);
  // Values are compared as text whatever their type. An invalid variant turns into an empty
  // string, so it does not get the special place compareVariants gives it.
  return collator_.compare(a.toString(), b.toString());
}

// --- FilterSorter ---

FilterSorter::FilterSorter(QObject* parent) : Sorter(parent), FilterContainer(this) {}

void FilterSorter::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  for (Filter* filter : filters()) {
    filter->proxyModelCompleted(proxy);
  }
}

bool FilterSorter::keeps(const QModelIndex& index, const SortFilterProxyModel& proxy) const {
  // Stops at the first filter that rejects the row; with no filters each row is kept, and all
  // pairs tie.
  for (const Filter* filter : filters()) {
    if (!filter->filterAcceptsRow(index, proxy)) {
      return false;
    }
  }
  return true;
}

int FilterSorter::compare(const QModelIndex& left, const QModelIndex& right,
                          const SortFilterProxyModel& proxy) const {
  const bool leftKept = keeps(left, proxy);
  const bool rightKept = keeps(right, proxy);
  if (leftKept == rightKept) {
    return 0;
  }
  // A kept row goes before a rejected one, so descending order puts the kept rows last.
  return leftKept ? -1 : 1;
}

void FilterSorter::onFilterAppended(Filter* filter) {
  // A change inside the filter passes through this sorter's invalidate(), so it causes no signal
  // while the sorter is disabled.
  connect(filter, &Filter::invalidated, this, &FilterSorter::invalidate);
  invalidate();
}

void FilterSorter::onFilterRemoved(Filter*) { invalidate(); }

void FilterSorter::onFiltersCleared() { invalidate(); }

// --- ExpressionSorter ---

ExpressionSorter::ExpressionSorter(QObject* parent) : Sorter(parent) {}

ExpressionSorter::~ExpressionSorter() = default;

void ExpressionSorter::setExpression(const QQmlScriptString& expression) {
  // A false result from setScript ends the call with no signal and no new sort.
  if (!expression_.setScript(expression)) {
    return;
  }
  emit expressionChanged();
  invalidate();
}

void ExpressionSorter::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  expression_.rebuild(&proxy);
}

bool ExpressionSorter::lessThan(const QModelIndex& left, const QModelIndex& right,
                                const SortFilterProxyModel& proxy) const {
  const auto withIndex = [&proxy](const QModelIndex& sourceIndex) {
    QVariantMap row = rowValues(sourceIndex, proxy);
    // Inserted after the roles, so it replaces a role that is also named "index". The number is
    // the row in the source model, not in the proxy.
    row.insert(QStringLiteral("index"), sourceIndex.row());
    return row;
  };
  // The callback sets both rows on the context for this one comparison. compare() may call this
  // twice per pair with the rows swapped, so the expression should give consistent answers and
  // have no side effects.
  const auto result = expression_.evaluate([&](QQmlContext& context) {
    context.setContextProperty(QStringLiteral("modelLeft"), withIndex(left));
    context.setContextProperty(QStringLiteral("modelRight"), withIndex(right));
  });
  // No result counts as "not less"; when that happens both ways round, the rows tie.
  return result ? result->toBool() : false;
}

}  // namespace velkorq::kit
