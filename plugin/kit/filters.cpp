/*
 * Decides row by row what a proxy model keeps. The question enters at filterAcceptsRow, which
 * applies the enabled and inverted switches around the filterRow of the concrete filter;
 * role-based filters fetch their value back through the proxy. Setters store the new state, emit
 * their own change signal and then report through invalidated, which groups pass on from their
 * members to their own listeners. Expressions also need proxyModelCompleted, which hands them the
 * proxy, and groups forward that call to their members.
 */
#include "kit/filters.h"

#include <QQmlContext>
#include <QtQml>

#include "kit/sort_filter_proxy_model.h"
#include "kit/variant_compare.h"

namespace velkorq::kit {

// --- Filter ---

Filter::Filter(QObject* parent) : QObject(parent) {}

void Filter::setEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  emit enabledChanged();
  // Emitted directly, because invalidate() stays silent while the filter is off and switching off
  // would then go unreported.
  emit invalidated();
}

void Filter::setInverted(bool inverted) {
  if (inverted == inverted_) {
    return;
  }
  inverted_ = inverted;
  emit invertedChanged();
  invalidate();
}

bool Filter::filterAcceptsRow(const QModelIndex& sourceIndex,
                              const SortFilterProxyModel& proxy) const {
  // A disabled filter accepts even when inverted. Otherwise the two flags act as an exclusive or:
  // filterRow true with inverted true gives true != true, so the row is dropped.
  return !enabled_ || filterRow(sourceIndex, proxy) != inverted_;
}

void Filter::proxyModelCompleted(const SortFilterProxyModel&) {}

void Filter::invalidate() {
  // Changes to a disabled filter can't alter its answer, so they are held back; setEnabled reports
  // once when it is switched on again.
  if (enabled_) {
    emit invalidated();
  }
}

// --- RoleFilter ---

void RoleFilter::setRoleName(const QString& roleName) {
  if (roleName == roleName_) {
    return;
  }
  roleName_ = roleName;
  emit roleNameChanged();
  invalidate();
}

QVariant RoleFilter::sourceData(const QModelIndex& sourceIndex,
                                const SortFilterProxyModel& proxy) const {
  return proxy.sourceData(sourceIndex, roleName_);
}

// --- ValueFilter ---

void ValueFilter::setValue(const QVariant& value) {
  if (value == value_) {
    return;
  }
  value_ = value;
  emit valueChanged();
  invalidate();
}

bool ValueFilter::filterRow(const QModelIndex& sourceIndex,
                            const SortFilterProxyModel& proxy) const {
  // An invalid variant means no condition. With inverted set, an enabled filter without a value
  // therefore drops every row.
  return !value_.isValid() || sourceData(sourceIndex, proxy) == value_;
}

// --- IndexFilter ---

void IndexFilter::setMinimumIndex(const QVariant& index) {
  if (index == minimumIndex_) {
    return;
  }
  minimumIndex_ = index;
  emit minimumIndexChanged();
  invalidate();
}

void IndexFilter::setMaximumIndex(const QVariant& index) {
  if (index == maximumIndex_) {
    return;
  }
  maximumIndex_ = index;
  emit maximumIndexChanged();
  invalidate();
}

// Bounds are worked out anew for each row from the current row count, so negative ones follow the
// model as it grows. With 10 rows a minimum of -3 becomes 7: row 6 is dropped and row 7 kept. A
// bound that won't convert to int is ignored.
bool IndexFilter::filterRow(const QModelIndex& sourceIndex,
                            const SortFilterProxyModel& proxy) const {
  const int rows = proxy.sourceModel() != nullptr ? proxy.sourceModel()->rowCount() : 0;
  const int row = sourceIndex.row();
  bool ok = false;
  if (minimumIndex_.isValid()) {
    int minimum = minimumIndex_.toInt(&ok);
    if (ok) {
      minimum = minimum < 0 ? rows + minimum : minimum;
      if (row < minimum) {
        return false;
      }
    }
  }
  if (maximumIndex_.isValid()) {
    int maximum = maximumIndex_.toInt(&ok);
    if (ok) {
      // With 10 rows a maximum of -11 becomes -1, which is below every row, so nothing passes.
      maximum = maximum < 0 ? rows + maximum : maximum;
      if (row > maximum) {
        return false;
      }
    }
  }
  return true;
}

// --- RegExpFilter ---

RegExpFilter::RegExpFilter(QObject* parent) : RoleFilter(parent) { rebuild(); }

void RegExpFilter::setPattern(const QString& pattern) {
  if (pattern == pattern_) {
    return;
  }
  pattern_ = pattern;
  rebuild();
  emit patternChanged();
  invalidate();
}

void RegExpFilter::setSyntax(PatternSyntax syntax) {
  if (syntax == syntax_) {
    return;
  }
  syntax_ = syntax;
  rebuild();
  emit syntaxChanged();
  invalidate();
}

void RegExpFilter::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity) {
  if (caseSensitivity == caseSensitivity_) {
    return;
  }
  caseSensitivity_ = caseSensitivity;
  rebuild();
  emit caseSensitivityChanged();
  invalidate();
}

void RegExpFilter::rebuild() {
  QString pattern;
  switch (syntax_) {
    case Wildcard:
    case WildcardUnix:
      // Unanchored like the other syntaxes: a wildcard matches anywhere.
      pattern = QRegularExpression::wildcardToRegularExpression(pattern_);
      // The prefix has 5 characters and the suffix 3, hence 8 in all: \A(?:ab)\z is 10 long, and
      // mid(5, 2) leaves ab.
      pattern = pattern.mid(5, pattern.size() - 8);  // drops \A(?: ... )\z
      break;
    case FixedString:
      pattern = QRegularExpression::escape(pattern_);
      break;
    case RegExp:
    case RegExp2:
      pattern = pattern_;
      break;
  }
  expression_.setPattern(pattern);
  expression_.setPatternOptions(caseSensitivity_ == Qt::CaseInsensitive
                                    ? QRegularExpression::CaseInsensitiveOption
                                    : QRegularExpression::NoPatternOption);
}

bool RegExpFilter::filterRow(const QModelIndex& sourceIndex,
                             const SortFilterProxyModel& proxy) const {
  // The match may lie anywhere in the text. An invalid pattern never matches, so the result is
  // then false for each row.
  return expression_.match(sourceData(sourceIndex, proxy).toString()).hasMatch();
}

// --- RangeFilter ---

void RangeFilter::setMinimumValue(const QVariant& value) {
  if (value == minimumValue_) {
    return;
  }
  minimumValue_ = value;
  emit minimumValueChanged();
  invalidate();
}

void RangeFilter::setMinimumInclusive(bool inclusive) {
  if (inclusive == minimumInclusive_) {
    return;
  }
  minimumInclusive_ = inclusive;
  emit minimumInclusiveChanged();
  invalidate();
}

void RangeFilter::setMaximumValue(const QVariant& value) {
  if (value == maximumValue_) {
    return;
  }
  maximumValue_ = value;
  emit maximumValueChanged();
  invalidate();
}

void RangeFilter::setMaximumInclusive(bool inclusive) {
  if (inclusive == maximumInclusive_) {
    return;
  }
  maximumInclusive_ = inclusive;
  emit maximumInclusiveChanged();
  invalidate();
}

// The result of compareVariants is read by sign: below zero puts the value under the bound. With a
// minimum of 5, the value 5 gives 0, which passes when inclusive (0 < 0 is false) and fails when
// exclusive (0 <= 0 is true).
bool RangeFilter::filterRow(const QModelIndex& sourceIndex,
                            const SortFilterProxyModel& proxy) const {
  const QVariant value = sourceData(sourceIndex, proxy);
  if (minimumValue_.isValid()) {
    const int side = compareVariants(value, minimumValue_);
    if (minimumInclusive_ ? side < 0 : side <= 0) {
      return false;
    }
  }
  if (maximumValue_.isValid()) {
    const int side = compareVariants(value, maximumValue_);
    if (maximumInclusive_ ? side > 0 : side >= 0) {
      return false;
    }
  }
  return true;
}

// --- ExpressionFilter ---

ExpressionFilter::ExpressionFilter(QObject* parent) : Filter(parent) {}

ExpressionFilter::~ExpressionFilter() = default;

void ExpressionFilter::setExpression(const QQmlScriptString& expression) {
  if (!expression_.setScript(expression)) {
    return;
  }
  emit expressionChanged();
  invalidate();
}

void ExpressionFilter::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  expression_.rebuild(&proxy);
}

bool ExpressionFilter::filterRow(const QModelIndex& sourceIndex,
                                 const SortFilterProxyModel& proxy) const {
  const auto result =
      expression_.evaluate([&](QQmlContext& context) { exposeRow(context, sourceIndex, proxy); });
  // No result means no verdict, and the row stays; inversion in filterAcceptsRow still applies to
  // that true.
  return result ? result->toBool() : true;
}

// --- AnyOf / AllOf ---

FilterContainerFilter::FilterContainerFilter(QObject* parent)
    : Filter(parent), FilterContainer(this) {}

void FilterContainerFilter::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  for (Filter* filter : filters()) {
    filter->proxyModelCompleted(proxy);
  }
}

void FilterContainerFilter::onFilterAppended(Filter* filter) {
  // A change in a member becomes a change of the group, so it climbs level by level and stops at a
  // disabled group.
  connect(filter, &Filter::invalidated, this, &FilterContainerFilter::invalidate);
  invalidate();
}

void FilterContainerFilter::onFilterRemoved(Filter*) { invalidate(); }

void FilterContainerFilter::onFiltersCleared() { invalidate(); }

bool AnyOfFilter::filterRow(const QModelIndex& sourceIndex,
                            const SortFilterProxyModel& proxy) const {
  // Disabled members have no say; with none left the row stays.
  bool anyEnabled = false;
  for (const Filter* filter : filters()) {
    // Must be skipped here: filterAcceptsRow answers true for a disabled filter, which would make
    // the whole group accept each row.
    if (!filter->enabled()) {
      continue;
    }
    anyEnabled = true;
    if (filter->filterAcceptsRow(sourceIndex, proxy)) {
      return true;
    }
  }
  return !anyEnabled;
}

bool AllOfFilter::filterRow(const QModelIndex& sourceIndex,
                            const SortFilterProxyModel& proxy) const {
  // Disabled members answer true and so don't affect the result; an empty group keeps the row.
  for (const Filter* filter : filters()) {
    if (!filter->filterAcceptsRow(sourceIndex, proxy)) {
      return false;
    }
  }
  return true;
}

}  // namespace velkorq::kit
