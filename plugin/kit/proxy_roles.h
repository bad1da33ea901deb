/*
 * Declares the roles a proxy can add to its source rows, in two branches: roles with one name and
 * a role that takes its names from a pattern. Reading goes through the public roleData, which is
 * not virtual, while subclasses supply names and the protected data. Two of the roles also inherit
 * FilterContainer and so get a filter list whose hooks report changes as invalidated. Expression
 * roles depend on proxyModelCompleted to receive the proxy.
 */
#pragma once

#include <QModelIndex>
#include <QObject>
#include <QQmlScriptString>
#include <QRegularExpression>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "kit/filter_container.h"
#include "kit/row_expression.h"

namespace velkorq::kit {

class SortFilterProxyModel;

// Base of every proxy role: extra roles the proxy adds to each row, computed
// from the source row. Emits `invalidated` when its values may have changed
// and `namesAboutToBeChanged`/`namesChanged` around a change of its names.
class ProxyRole : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // May hold several names; roleData is then asked for one of them at a time.
  [[nodiscard]] virtual QStringList names() const = 0;
  // Not const, because it sets computing_ while data runs; a const role can't be read.
  [[nodiscard]] QVariant roleData(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                                  const QString& name);
  // Does nothing in the base. Roles that hold an expression or filters override it to pass the
  // proxy on.
  virtual void proxyModelCompleted(const SortFilterProxyModel& proxy);

 signals:
  void invalidated();
  // Sent before the names are written, with namesChanged after it, so the two must stay paired.
  void namesAboutToBeChanged();
  void namesChanged();

 protected:
  // Runs inside the guard of roleData; a direct call from a subclass would bypass it.
  [[nodiscard]] virtual QVariant data(const QModelIndex& sourceIndex,
                                      const SortFilterProxyModel& proxy, const QString& name) = 0;
  void invalidate() { emit invalidated(); }

 private:
  // A role whose value reads itself answers empty instead of recursing.
  bool computing_ = false;
};

// A proxy role with one name.
class SingleRole : public ProxyRole {
  Q_OBJECT
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

 public:
  using ProxyRole::ProxyRole;

  [[nodiscard]] const QString& name() const { return name_; }
  void setName(const QString& name);
  // An unset name still counts, as one empty string.
  [[nodiscard]] QStringList names() const override { return {name_}; }

 signals:
  void nameChanged();

 protected:
  QVariant data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                const QString& name) override;
  [[nodiscard]] virtual QVariant data(const QModelIndex& sourceIndex,
                                      const SortFilterProxyModel& proxy) = 0;

 private:
  QString name_;
};

// The texts of several roles joined with `separator` (a space by default).
class JoinRole : public SingleRole {
  Q_OBJECT
  Q_PROPERTY(QStringList roleNames READ roleNames WRITE setRoleNames NOTIFY roleNamesChanged)
  Q_PROPERTY(QString separator READ separator WRITE setSeparator NOTIFY separatorChanged)

 public:
  using SingleRole::SingleRole;

  [[nodiscard]] const QStringList& roleNames() const { return roleNames_; }
  void setRoleNames(const QStringList& roleNames);
  [[nodiscard]] const QString& separator() const { return separator_; }
  void setSeparator(const QString& separator);

 signals:
  void roleNamesChanged();
  void separatorChanged();

 protected:
  using SingleRole::data;
  // Overriding one data overload hides the other, which the using line above brings back into
  // view.
  QVariant data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) override;

 private:
  QStringList roleNames_;
  QString separator_ = QStringLiteral(" ");
};

// `SwitchRole.value` on a filter of a SwitchRole: the role's value for rows
// that filter keeps.
class SwitchRoleAttached : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

 public:
  // The parent is the filter the value is attached to, so the attached object is destroyed with
  // it.
  explicit SwitchRoleAttached(QObject* parent) : QObject(parent) {}

  [[nodiscard]] const QVariant& value() const { return value_; }
  void setValue(const QVariant& value);

 signals:
  void valueChanged();

 private:
  QVariant value_;
};

// The attached value of the first filter that keeps the row; otherwise the
// role `defaultRoleName` or, without one, `defaultValue`.
class SwitchRole : public SingleRole, public FilterContainer {
  Q_OBJECT
  Q_PROPERTY(QString defaultRoleName READ defaultRoleName WRITE setDefaultRoleName NOTIFY
                 defaultRoleNameChanged)
  Q_PROPERTY(
      QVariant defaultValue READ defaultValue WRITE setDefaultValue NOTIFY defaultValueChanged)
  Q_PROPERTY(QQmlListProperty<velkorq::kit::Filter> filters READ filtersProperty)
  Q_CLASSINFO("DefaultProperty", "filters")

 public:
  explicit SwitchRole(QObject* parent = nullptr);

  [[nodiscard]] const QString& defaultRoleName() const { return defaultRoleName_; }
  void setDefaultRoleName(const QString& roleName);
  [[nodiscard]] const QVariant& defaultValue() const { return defaultValue_; }
  void setDefaultValue(const QVariant& value);
  QQmlListProperty<Filter> filtersProperty() { return filtersListProperty(this); }
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

  // Found by the QML engine under this exact name and called to make the object behind
  // SwitchRole.value.
  static SwitchRoleAttached* qmlAttachedProperties(QObject* object);

 signals:
  void defaultRoleNameChanged();
  void defaultValueChanged();

 protected:
  using SingleRole::data;
  // List order decides: if two enabled filters keep a row, the value of the first is used.
  QVariant data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) override;
  // Also connects the attached object, so that a change of SwitchRole.value invalidates the role.
  void onFilterAppended(Filter* filter) override;
  void onFilterRemoved(Filter* filter) override;
  void onFiltersCleared() override;

 private:
  QString defaultRoleName_;
  // Used only when no filter supplies a value and defaultRoleName_ is empty.
  QVariant defaultValue_;
};

// The value of a QML expression that sees `index`, `model` and every role.
class ExpressionRole : public SingleRole {
  Q_OBJECT
  Q_PROPERTY(
      QQmlScriptString expression READ expression WRITE setExpression NOTIFY expressionChanged)

 public:
  explicit ExpressionRole(QObject* parent = nullptr);
  ~ExpressionRole() override;

  [[nodiscard]] const QQmlScriptString& expression() const { return expression_.script(); }
  void setExpression(const QQmlScriptString& expression);
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

 signals:
  void expressionChanged();

 protected:
  using SingleRole::data;
  QVariant data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) override;

 private:
  // Gets the role and a callback that captures this, through which the expression can invalidate
  // the role. As a member it ends with the role, so the captured pointer stays valid for its whole
  // life.
  RowExpression expression_{*this, [this] { invalidate(); }};
};

// One role per named group of `pattern`, captured from the text of
// `roleName`.
class RegExpRole : public ProxyRole {
  Q_OBJECT
  Q_PROPERTY(QString roleName READ roleName WRITE setRoleName NOTIFY roleNameChanged)
  Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
  Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity
                 NOTIFY caseSensitivityChanged)

 public:
  using ProxyRole::ProxyRole;

  [[nodiscard]] const QString& roleName() const { return roleName_; }
  void setRoleName(const QString& roleName);
  // Read from the expression itself, so there is no second copy to keep in step.
  [[nodiscard]] QString pattern() const { return expression_.pattern(); }
  void setPattern(const QString& pattern);
  [[nodiscard]] Qt::CaseSensitivity caseSensitivity() const;
  void setCaseSensitivity(Qt::CaseSensitivity caseSensitivity);
  // Derived from the pattern on each call; an empty pattern gives no names.
  [[nodiscard]] QStringList names() const override;

 signals:
  void roleNameChanged();
  void patternChanged();
  void caseSensitivityChanged();

 protected:
  // The name selects the capture group whose text is returned, and the match is run anew on each
  // read.
  QVariant data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy,
                const QString& name) override;

 private:
  QString roleName_;
  QRegularExpression expression_;
};

// True for rows that all its filters keep.
class FilterRole : public SingleRole, public FilterContainer {
  Q_OBJECT
  Q_PROPERTY(QQmlListProperty<velkorq::kit::Filter> filters READ filtersProperty)
  Q_CLASSINFO("DefaultProperty", "filters")

 public:
  explicit FilterRole(QObject* parent = nullptr);

  QQmlListProperty<Filter> filtersProperty() { return filtersListProperty(this); }
  void proxyModelCompleted(const SortFilterProxyModel& proxy) override;

 protected:
  using SingleRole::data;
  QVariant data(const QModelIndex& sourceIndex, const SortFilterProxyModel& proxy) override;
  void onFilterAppended(Filter* filter) override;
  void onFilterRemoved(Filter* filter) override;
  void onFiltersCleared() override;
};

}  // namespace velkorq::kit

// Marks SwitchRole as a type with attached properties. It specialises a Qt template of the global
// namespace, so it stands outside velkorq::kit.
QML_DECLARE_TYPEINFO(velkorq::kit::SwitchRole, QML_HAS_ATTACHED_PROPERTIES)
