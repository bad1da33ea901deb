#pragma once

#include <QModelIndex>
#include <QObject>
#include <QQmlScriptString>
#include <QRegularExpression>
#include <QVariant>
#include <memory>

#include "kit/filter_container.h"
#include "kit/row_expression.h"

namespace velkorq::kit {

class SortFilterProxyModel;

// Base of every filter: decides whether a source row is kept. A disabled
// filter keeps every row; `inverted` turns the decision round. Emits
// `invalidated` when its decision may have changed.
class Filter : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)

 public:
  explicit Filter(QObject* parent = nullptr);

  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  [[nodiscard]] bool inverted() const { return inverted_; }
  void setInverted(bool inverted);

  [[nodiscard]] bool filterAcceptsRow(const QModelIndex& sourceIndex,
                                      const SortFilterProxyModel& proxy) const;
  // Called once the proxy that holds the filter has completed.
  virtual void proxyModelCompleted(const SortFilterProxyModel& proxy);

 signals:
  void enabledChanged();
  void invertedChanged();
  void invalidated();

 protected:
  [[nodiscard]] virtual bool filterRow(const QModelIndex& sourceIndex,
                                       const SortFilterProxyModel& proxy) const = 0;
  void invalidate();

 private:
  bool enabled_ = true;
  bool inverted_ = false;
};

// A filter over one role, named by `roleName`.
class RoleFilter : public Filter {
  Q_OBJECT
  Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

 public:
  using Filter::Filter;

  [[nodiscard]] const QString& roleName() const { return roleName_; }
  void setRoleName(const QString& roleName);

 signals:
  void roleNameChanged();

 protected:
  [[nodiscard]] QVariant sourceData(const QModelIndex& sourceIndex,
                                    const SortFilterProxyModel& proxy) const;

 private:
  QString roleName_;
};

// Keeps rows whose role equals `value`; without a value every row.
class ValueFilter : public RoleFilter {
  Q_OBJECT
  Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

 public:
  using RoleFilter::RoleFilter;

  [[nodiscard]] const QVariant& value() const { return value_; }
  void setValue(const QVariant& value);

 signals:
  void valueChanged();

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;

 private:
  QVariant value_;
};

// Keeps rows whose source row lies between the two bounds (inclusive); a
// negative bound counts from the end (-1 is the last row).
class IndexFilter : public Filter {
  Q_OBJECT
  Q_PROPERTY(
      QVariant minimumIndex READ minimumIndex WRITE setMinimumIndex NOTIFY minimumIndexChanged)
  Q_PROPERTY(
      QVariant maximumIndex READ maximumIndex WRITE setMaximumIndex NOTIFY maximumIndexChanged)

 public:
  using Filter::Filter;

  [[nodiscard]] const QVariant& minimumIndex() const { return minimumIndex_; }
  void setMinimumIndex(const QVariant& index);
  [[nodiscard]] const QVariant& maximumIndex() const { return maximumIndex_; }
  void setMaximumIndex(const QVariant& index);

 signals:
  void minimumIndexChanged();
  void maximumIndexChanged();

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;

 private:
  QVariant minimumIndex_;
  QVariant maximumIndex_;
};

// Keeps rows whose role, as text, contains a match of `pattern`.
class RegExpFilter : public RoleFilter {
  Q_OBJECT
  Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
  Q_PROPERTY(PatternSyntax syntax READ syntax WRITE setSyntax NOTIFY syntaxChanged)
  Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                 NOTIFY caseSensitivityChanged)

 public:
  enum PatternSyntax { RegExp = 0, Wildcard = 1, FixedString = 2, RegExp2 = 3, WildcardUnix = 4 };
  Q_ENUM(PatternSyntax)

  explicit RegExpFilter(QObject* parent = nullptr);

  [[nodiscard]] const QString& pattern() const { return pattern_; }
  void setPattern(const QString& pattern);
  [[nodiscard]] PatternSyntax syntax() const { return syntax_; }
  void setSyntax(PatternSyntax syntax);
  [[nodiscard]] Qt::CaseSensitivity caseSensitivity() const { return caseSensitivity_; }
  void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);

 signals:
  void patternChanged();
  void syntaxChanged();
  void caseSensitivityChanged();

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;

 private:
  void rebuild();

  QString pattern_;
  PatternSyntax syntax_ = RegExp;
  Qt::CaseSensitivity caseSensitivity_ = Qt::CaseSensitive;
  QRegularExpression expression_;
};

// Keeps rows whose role lies between the bounds; a missing bound is open.
class RangeFilter : public RoleFilter {
  Q_OBJECT
  Q_PROPERTY(
      QVariant minimumValue READ minimumValue WRITE setMinimumValue NOTIFY minimumValueChanged)
  Q_PROPERTY(bool minimumInclusive READ minimumInclusive WRITE setMinimumInclusive NOTIFY
                 minimumInclusiveChanged)
  Q_PROPERTY(
      QVariant maximumValue READ maximumValue WRITE setMaximumValue NOTIFY maximumValueChanged)
  Q_PROPERTY(bool maximumInclusive READ maximumInclusive WRITE setMaximumInclusive NOTIFY
                 maximumInclusiveChanged)

 public:
  using RoleFilter::RoleFilter;

  [[nodiscard]] const QVariant& minimumValue() const { return minimumValue_; }
  void setMinimumValue(const QVariant& value);
  [[nodiscard]] bool minimumInclusive() const { return minimumInclusive_; }
  void setMinimumInclusive(bool inclusive);
  [[nodiscard]] const QVariant& maximumValue() const { return maximumValue_; }
  void setMaximumValue(const QVariant& value);
  [[nodiscard]] bool maximumInclusive() const { return maximumInclusive_; }
  void setMaximumInclusive(bool inclusive);

 signals:
  void minimumValueChanged();
  void minimumInclusiveChanged();
  void maximumValueChanged();
  void maximumInclusiveChanged();

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;

 private:
  QVariant minimumValue_;
  bool minimumInclusive_ = true;
  QVariant maximumValue_;
  bool maximumInclusive_ = true;
};

// Keeps rows for which a QML expression is true. The expression sees `index`
// (the source row), `model` (the row's roles) and every role by its name,
// and is evaluated again when what it read changes.
class ExpressionFilter : public Filter {
  Q_OBJECT
  Q_PROPERTY(
      QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

 public:
  explicit ExpressionFilter(QObject* parent = nullptr);
  ~ExpressionFilter() override;

  [[nodiscard]] const QQmlScriptString& expression() const { return expression_.script(); }
  void setExpression(const QQmlScriptString& expression);
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

 signals:
  void expressionChanged();

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;

 private:
  RowExpression expression_{*this, [this] { invalidate(); }};
};

// Holds filters of its own: AnyOf keeps a row when one of them does, AllOf
// when all of them do.
class FilterContainerFilter : public Filter, public FilterContainer {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<velkorq::kit::Filter> filters READ filtersProperty)
  Q_CLASSINFO("DefaultProperty", "filters")

 public:
  explicit FilterContainerFilter(QObject* parent = nullptr);

  QQmlListProperty<Filter> filtersProperty() { return filtersListProperty(this); }
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

 protected:
  void onFilterAppended(Filter* filter) override;
  void onFilterRemoved(Filter* filter) override;
  void onFiltersCleared() override;
};

class AnyOfFilter : public FilterContainerFilter {
  Q_OBJECT

 public:
  using FilterContainerFilter::FilterContainerFilter;

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;
};

class AllOfFilter : public FilterContainerFilter {
  Q_OBJECT

 public:
  using FilterContainerFilter::FilterContainerFilter;

 protected:
  bool filterRow(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) const override;
};

}  // namespace velkorq::kit
