/*
 * Computes the extra roles that a proxy adds to its rows. A read enters at roleData, which guards
 * against re-entry and calls the data of the concrete role; single-name roles go on to an overload
 * without the name. Source values come back through the proxy, and SwitchRole and FilterRole ask
 * their held filters. Changes travel the other way: most setters and the filter signals end in
 * invalidated, while a change of names is wrapped in a pair of signals.
 */
#include "kit/proxy_roles.h"

#include <QQmlContext>
#include <QtQml>

#include "kit/filters.h"
#include "kit/sort_filter_proxy_model.h"

namespace velkorq::kit {

// --- ProxyRole ---

QVariant ProxyRole::roleData(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                             const QString& name) {
  // The flag belongs to the role object, not to a row or name, so a nested read of another row is
  // answered with an empty QVariant too.
  if (computing_) {
    return {};
  }
  computing_ = true;
  const QVariant result = data(sourceIndex, proxy, name);
  computing_ = false;
  return result;
}

void ProxyRole::proxyModelCompleted(const SortFilterProxyModel&) {}

// --- SingleRole ---

void SingleRole::setName(const QString& name) {
  if (name == name_) {
    return;
  }
  // Must precede the write, so that a listener can still read the old names.
  emit namesAboutToBeChanged();
  name_ = name;
  emit nameChanged();
  emit namesChanged();
}

QVariant SingleRole::data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                          const QString&) {
  return data(sourceIndex, proxy);
}

// --- JoinRole ---

void JoinRole::setRoleNames(const QStringList& roleNames) {
  if (roleNames == roleNames_) {
    return;
  }
  roleNames_ = roleNames;
  emit roleNamesChanged();
  invalidate();
}

void JoinRole::setSeparator(const QString& separator) {
  if (separator == separator_) {
    return;
  }
  separator_ = separator;
  emit separatorChanged();
  invalidate();
}

QVariant JoinRole::data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) {
  QStringList parts;
  for (const QString& roleName : qAsConst(roleNames_)) {
    // A value without text still takes its place: the parts a, nothing and c joined by - give
    // a--c.
    parts.append(proxy.sourceData(sourceIndex, roleName).toString());
  }
  return parts.join(separator_);
}

// --- SwitchRole ---

void SwitchRoleAttached::setValue(const QVariant& value) {
  if (value == value_) {
    return;
  }
  value_ = value;
  emit valueChanged();
}

SwitchRole::SwitchRole(QObject* parent) : SingleRole(parent), FilterContainer(this) {}

void SwitchRole::setDefaultRoleName(const QString& roleName) {
  if (roleName == defaultRoleName_) {
    return;
  }
  defaultRoleName_ = roleName;
  emit defaultRoleNameChanged();
  invalidate();
}

void SwitchRole::setDefaultValue(const QVariant& value) {
  if (value == defaultValue_) {
    return;
  }
  defaultValue_ = value;
  emit defaultValueChanged();
  invalidate();
}

void SwitchRole::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  for (Filter* filter : filters()) {
    filter->proxyModelCompleted(proxy);
  }
}

SwitchRoleAttached* SwitchRole::qmlAttachedProperties(QObject* object) {
  return new SwitchRoleAttached(object);
}

QVariant SwitchRole::data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) {
  for (const Filter* filter : filters()) {
    // The enabled flag is tested apart, since filterAcceptsRow says true for a disabled filter,
    // which would then win for each row.
    if (!filter->enabled() || !filter->filterAcceptsRow(sourceIndex, proxy)) {
      continue;
    }
    // Passing false only looks up the attached object and never creates one during a read.
    const auto* attached =
        qobject_cast<SwitchRoleAttached*>(qmlAttachedPropertiesObject<SwitchRole>(filter, false));
    if (attached == nullptr) {
      qmlWarning(filter) << "the filter of a SwitchRole has no SwitchRole.value";
      continue;
    }
    return attached->value();
  }
  // A named default role takes precedence over defaultValue, even if that role yields nothing for
  // the row.
  if (!defaultRoleName_.isEmpty()) {
    return proxy.sourceData(sourceIndex, defaultRoleName_);
  }
  return defaultValue_;
}

void SwitchRole::onFilterAppended(Filter* filter) {
  connect(filter, &Filter::invalidated, this, &SwitchRole::invalidate);
  // Passing true creates the attached object if QML hasn't yet, so a value set later still reaches
  // the connection below.
  if (auto* attached = qobject_cast<SwitchRoleAttached*>(
          qmlAttachedPropertiesObject<SwitchRole>(filter, true))) {
    connect(attached, &SwitchRoleAttached::valueChanged, this, &SwitchRole::invalidate);
  }
  invalidate();
}

void SwitchRole::onFilterRemoved(Filter* filter) {
  // The filter's own connections were cut by removeFilter, but the attached object is a separate
  // sender and must be disconnected here.
  if (auto* attached = qobject_cast<SwitchRoleAttached*>(
          qmlAttachedPropertiesObject<SwitchRole>(filter, false))) {
    disconnect(attached, nullptr, this, nullptr);
  }
  invalidate();
}

void SwitchRole::onFiltersCleared() { invalidate(); }

// --- ExpressionRole ---

ExpressionRole::ExpressionRole(QObject* parent) : SingleRole(parent) {}

ExpressionRole::~ExpressionRole() = default;

void ExpressionRole::setExpression(const QQmlScriptString& expression) {
  if (!expression_.setScript(expression)) {
    return;
  }
  emit expressionChanged();
  invalidate();
}

void ExpressionRole::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  expression_.rebuild(&proxy);
}

QVariant ExpressionRole::data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) {
  const auto result = expression_.evaluate(
      [&](QQmlContext& context) { exposeRow(context, sourceIndex, proxy, name()); });
  return result.value_or(QVariant());
}

// --- RegExpRole ---

void RegExpRole::setRoleName(const QString& roleName) {
  if (roleName == roleName_) {
    return;
  }
  roleName_ = roleName;
  emit roleNameChanged();
  invalidate();
}

void RegExpRole::setPattern(const QString& pattern) {
  if (pattern == expression_.pattern()) {
    return;
  }
  // The pattern's named groups are the role names, so a new pattern is announced as a change of
  // names instead of through invalidate().
  emit namesAboutToBeChanged();
  expression_.setPattern(pattern);
  emit patternChanged();
  emit namesChanged();
}

Qt::CaseSensitivity RegExpRole::caseSensitivity() const {
  return expression_.patternOptions().testFlag(QRegularExpression::CaseInsensitiveOption)
             ? Qt::CaseInsensitive
             : Qt::CaseSensitive;
}

void RegExpRole::setCaseSensitivity(Qt::CaseSensitivity caseSensitivity) {
  if (caseSensitivity == this->caseSensitivity()) {
    return;
  }
  // The check above has shown that the setting differs, so flipping the one bit gives the wanted
  // state and leaves other options alone.
  expression_.setPatternOptions(expression_.patternOptions() ^
                                QRegularExpression::CaseInsensitiveOption);
  emit caseSensitivityChanged();
  invalidate();
}

QStringList RegExpRole::names() const {
  QStringList result = expression_.namedCaptureGroups();
  // Qt lists unnamed groups, the whole match included, as empty strings: a pattern with a group w
  // followed by an unnamed one gives empty, w, empty, and only w remains.
  result.removeAll(QString());
  return result;
}

QVariant RegExpRole::data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                          const QString& name) {
  const QString text = proxy.sourceData(sourceIndex, roleName_).toString();
  const QRegularExpressionMatch match = expression_.match(text);
  // No match yields an invalid QVariant. A match in which this group took no part yields an empty
  // string.
  return match.hasMatch() ? QVariant(match.captured(name)) : QVariant();
}

// --- FilterRole ---

FilterRole::FilterRole(QObject* parent) : SingleRole(parent), FilterContainer(this) {}

void FilterRole::proxyModelCompleted(const SortFilterProxyModel& proxy) {
  for (Filter* filter : filters()) {
    filter->proxyModelCompleted(proxy);
  }
}

QVariant FilterRole::data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) {
  // Disabled filters answer true, so with none enabled, or none held, the role is true.
  for (const Filter* filter : filters()) {
    if (!filter->filterAcceptsRow(sourceIndex, proxy)) {
      return false;
    }
  }
  return true;
}

void FilterRole::onFilterAppended(Filter* filter) {
  connect(filter, &Filter::invalidated, this, &FilterRole::invalidate);
  invalidate();
}

void FilterRole::onFilterRemoved(Filter*) { invalidate(); }

void FilterRole::onFiltersCleared() { invalidate(); }

}  // namespace velkorq::kit
