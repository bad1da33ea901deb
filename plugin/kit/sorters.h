/*
 * The sorter classes share one base that holds the enabled flag, direction and priority and
 * exposes compareRows as the entry point. Subclasses supply only an ascending comparison: by a
 * role's value, by collated text, by whether filters keep the row, or by an expression. Property
 * changes travel outward as signals, with invalidated telling listeners that rows may need sorting
 * again. A proxy passes itself to proxyModelCompleted so that sorters depending on it can prepare,
 * and again to each comparison as the source of row data.
 */
#pragma once

#include <QCollator>
#include <QLocale>
#include <QModelIndex>
#include <QObject>
#include <QQmlScriptString>
#include <memory>

#include "kit/filter_container.h"
#include "kit/row_expression.h"

namespace velkorq::kit {

// A forward declaration is enough, as this header uses the proxy only by reference.
class SortFilterProxyModel;

// Base of every sorter: orders two source rows. Sorters of higher `priority`
// decide first; a disabled sorter has no say. Emits `invalidated` when its
// order may have changed.
class Sorter : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
  Q_PROPERTY(
      bool ascendingOrder READ ascendingOrder WRITE setAscendingOrder NOTIFY sortOrderChanged)
  Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder WRITE setSortOrder NOTIFY sortOrderChanged)
  Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)

 public:
  explicit Sorter(QObject* parent = nullptr);

  [[nodiscard]] bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Derived from sortOrder_ rather than stored, so the two properties cannot disagree and share
  // one change signal.
  [[nodiscard]] bool ascendingOrder() const { return sortOrder_ == Qt::AscendingOrder; }
  void setAscendingOrder(bool ascending);
  [[nodiscard]] Qt::SortOrder sortOrder() const { return sortOrder_; }
  void setSortOrder(Qt::SortOrder order);
  [[nodiscard]] int priority() const { return priority_; }
  void setPriority(int priority);

  // Negative when the left row comes first in this sorter's order.
  [[nodiscard]] int compareRows(const QModelIndex& left, const QModelIndex& right,
                                const SortFilterProxyModel& proxy) const;
  // Does nothing in the base. FilterSorter passes the call on to its filters, and ExpressionSorter
  // rebuilds its expression with the proxy.
  virtual void proxyModelCompleted(const SortFilterProxyModel& proxy);

 signals:
  void enabledChanged();
  void sortOrderChanged();
  void priorityChanged();
  // Sent for changes of direction, priority or a subclass's settings only while enabled, but for a
  // change of enabled_ in either direction.
  void invalidated();

 protected:
  // Ascending comparison; the default asks lessThan both ways.
  [[nodiscard]] virtual int compare(const QModelIndex& left, const QModelIndex& right,
                                    const SortFilterProxyModel& proxy) const;
  // Enough on its own for a subclass with a yes-or-no order: it must be strict, false for equal
  // rows, or compare would report both of two equal rows as coming first. A subclass that
  // overrides compare without calling the base version never reaches it.
  [[nodiscard]] virtual bool lessThan(const QModelIndex& left, const QModelIndex& right,
                                      const SortFilterProxyModel& proxy) const;
  // The gate for new sort requests: subclasses call this instead of emitting invalidated, so that
  // changes to a disabled sorter cost no sorting.
  void invalidate();

 private:
  // Starts true, so a sorter takes part as soon as it is created.
  bool enabled_ = true;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  // Equal by default, so sorters without a set priority are not ranked against each other by this
  // value.
  int priority_ = 0;
};

// Orders by the value of one role.
class RoleSorter : public Sorter {
  Q_OBJECT
  Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)

 public:
  using Sorter::Sorter;

  [[nodiscard]] const QString& roleName() const { return roleName_; }
  void setRoleName(const QString& roleName);

 signals:
  void roleNameChanged();

 protected:
  // Uses compareVariants, so numbers and dates keep their natural order instead of being compared
  // as text.
  int compare(const QModelIndex& left, const QModelIndex& right,
              const SortFilterProxyModel& proxy) const override;
  // Protected so that StringSorter can read the same pair and replace only the comparison. The
  // first value belongs to the left row, the second to the right.
  [[nodiscard]] QPair<QVariant, QVariant> sourceData(const QModelIndex& left,
                                                     const QModelIndex& right,
                                                     const SortFilterProxyModel& proxy) const;

 private:
  // Looked up by name through the proxy at each comparison, so a new name takes effect without any
  // other state to refresh.
  QString roleName_;
};

// Orders a role's text the way a person reads it (locale collation).
class StringSorter : public RoleSorter {
  Q_OBJECT
  Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                 NOTIFY caseSensitivityChanged)
  Q_PROPERTY(bool ignorePunctation READ ignorePunctation WRITE setIgnorePunctation NOTIFY
                 ignorePunctationChanged)
  Q_PROPERTY(QLocale locale READ locale WRITE setLocale NOTIFY localeChanged)
  Q_PROPERTY(bool numericMode READ numericMode WRITE setNumericMode NOTIFY numericModeChanged)

 public:
  using RoleSorter::RoleSorter;

  [[nodiscard]] Qt::CaseSensitivity caseSensitivity() const { return collator_.caseSensitivity(); }
  void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
  [[nodiscard]] bool ignorePunctation() const { return collator_.ignorePunctuation(); }
  void setIgnorePunctation(bool ignore);
  [[nodiscard]] QLocale locale() const { return collator_.locale(); }
  void setLocale(const QLocale& locale);
  [[nodiscard]] bool numericMode() const { return collator_.numericMode(); }
  void setNumericMode(bool numericMode);

 signals:
  void caseSensitivityChanged();
  void ignorePunctationChanged();
  void localeChanged();
  void numericModeChanged();

 protected:
  // Replaces the typed comparison of RoleSorter, so numbers too are ordered as text here unless
  // numericMode is on: without it "file10" comes before "file2", with it after.
  int compare(const QModelIndex& left, const QModelIndex& right,
              const SortFilterProxyModel& proxy) const override;

 private:
  // Holds all four text settings; the getters read them from here, and compare uses the same
  // object.
  QCollator collator_;
};

// Puts the rows that all its filters keep first.
class FilterSorter : public Sorter, public FilterContainer {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<velkorq::kit::Filter> filters READ filtersProperty)
  Q_CLASSINFO("DefaultProperty", "filters")

 public:
  // The object is both the QObject sorter and the container of its filters, so it hands itself to
  // FilterContainer as well.
  explicit FilterSorter(QObject* parent = nullptr);

  QQmlListProperty<Filter> filtersProperty() { return filtersListProperty(this); }
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

 protected:
  // Has just two groups, kept and rejected; rows within a group tie.
  int compare(const QModelIndex& left, const QModelIndex& right,
              const SortFilterProxyModel& proxy) const override;
  // These three hooks turn a change in the filter list into a request for a new sort, since each
  // can move rows between the two groups.
  void onFilterAppended(Filter* filter) override;
  void onFilterRemoved(Filter* filter) override;
  void onFiltersCleared() override;

 private:
  // True only when each filter accepts the row, so adding a filter can shrink the leading group
  // but never widen it.
  [[nodiscard]] bool keeps(const QModelIndex& index, const SortFilterProxyModel& proxy) const;
};

// Orders by a QML expression that sees `modelLeft` and `modelRight` (the two
// rows' roles, with `index`) and is true when the left row comes first.
class ExpressionSorter : public Sorter {
  Q_OBJECT
  Q_PROPERTY(
      QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

 public:
  explicit ExpressionSorter(QObject* parent = nullptr);
  ~ExpressionSorter() override;

  [[nodiscard]] const QQmlScriptString& expression() const { return expression_.script(); }
  void setExpression(const QQmlScriptString& expression);
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

 signals:
  void expressionChanged();

 protected:
  // Supplies only "less"; the base compare asks it both ways to find ties, which can cost two
  // evaluations for a pair.
  bool lessThan(const QModelIndex& left, const QModelIndex& right,
                const SortFilterProxyModel& proxy) const override;

 private:
  // The callback goes through invalidate(), so it too is silent while the sorter is disabled. It
  // captures this, which holds because the member lives and dies with the sorter.
  RowExpression expression_{*this, [this] { invalidate(); }};
};

}  // namespace velkorq::kit
