#pragma once

#include <QHash>
#include <QPair>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QSortFilterProxyModel>
#include <QVariantMap>

#include "kit/filter_container.h"
#include "kit/sorter_container.h"

namespace velkorq::kit {

class ProxyRole;

// A sort-and-filter proxy for QML lists (QML `SortFilterProxyModel` 0.2).
// Rows are kept when every enabled filter keeps them and ordered by the
// enabled sorters, highest priority first, source order last; proxy roles add
// computed roles to every row. Rows the source changes are filtered and
// placed again one by one, at once. With `delayed`, the pass over every row
// that a change of a filter, sorter or proxy role asks for waits for the
// event loop, so a burst of such changes costs one pass. GUI thread only.
class SortFilterProxyModel : public QSortFilterProxyModel,
                             public QQmlParserStatus,
                             public FilterContainer,
                             public SorterContainer {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(bool delayed READ delayed WRITE setDelayed NOTIFY delayedChanged)
  Q_PROPERTY(QQmlListProperty<velkorq::kit::Filter> filters READ filtersProperty)
  Q_PROPERTY(QQmlListProperty<velkorq::kit::Sorter> sorters READ sortersProperty)
  Q_PROPERTY(QQmlListProperty<velkorq::kit::ProxyRole> proxyRoles READ proxyRolesProperty)

 public:
  explicit SortFilterProxyModel(QObject* parent = nullptr);
  ~SortFilterProxyModel() override;

  [[nodiscard]] int count() const { return rowCount(); }
  [[nodiscard]] bool delayed() const { return delayed_; }
  void setDelayed(bool delayed);

  QQmlListProperty<Filter> filtersProperty() { return filtersListProperty(this); }
  QQmlListProperty<Sorter> sortersProperty() { return sortersListProperty(this); }
  QQmlListProperty<ProxyRole> proxyRolesProperty();

  void appendProxyRole(ProxyRole* role);
  void removeProxyRole(ProxyRole* role);
  void clearProxyRoles();

  void classBegin() override;
  void componentComplete() override;

  // A role's value for a source row, proxy roles included.
  [[nodiscard]] QVariant sourceData(const QModelIndex& sourceIndex, const QString& roleName) const;
  [[nodiscard]] QVariant sourceData(const QModelIndex& sourceIndex, int role) const;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  void setSourceModel(QAbstractItemModel* sourceModel) override;

  Q_INVOKABLE int roleForName(const QString& roleName) const;
  Q_INVOKABLE QVariantMap get(int row) const;
  Q_INVOKABLE QVariant get(int row, const QString& roleName) const;
  Q_INVOKABLE QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
  Q_INVOKABLE int mapToSource(int proxyRow) const;
  Q_INVOKABLE QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
  Q_INVOKABLE int mapFromSource(int sourceRow) const;

 signals:
  void countChanged();
  void delayedChanged();

 protected:
  bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

  void onFilterAppended(Filter* filter) override;
  void onFilterRemoved(Filter* filter) override;
  void onFiltersCleared() override;
  void onSorterAppended(Sorter* sorter) override;
  void onSorterRemoved(Sorter* sorter) override;
  void onSortersCleared() override;

 private:
  enum Pending { kNothing = 0, kFilter = 1, kSort = 2, kProxyRoles = 4 };

  void request(int what);
  void runPending();
  void applySorting();
  void ensureRoleNames() const;
  void resetRoles();
  void proxyRoleValuesChanged();
  // Announces the proxy roles of source rows that changed.
  void sourceRowsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
  void updateCount();

  static void appendRole(QQmlListProperty<ProxyRole>* list, ProxyRole* role);
  static int roleCount(QQmlListProperty<ProxyRole>* list);
  static ProxyRole* roleAt(QQmlListProperty<ProxyRole>* list, int index);
  static void clearRoles(QQmlListProperty<ProxyRole>* list);

  bool completed_ = true;
  bool delayed_ = false;
  bool runQueued_ = false;
  int pending_ = kNothing;
  int lastCount_ = 0;
  QList<ProxyRole*> proxyRoles_;
  QList<Sorter*> orderedSorters_;
  // Role tables, rebuilt on first use after the source or a proxy role
  // changed them.
  mutable bool rolesDirty_ = true;
  mutable QHash<int, QByteArray> roleNames_;
  mutable QHash<QString, int> roleByName_;
  // Role number -> the proxy role that computes it, with the name it asks.
  mutable QHash<int, QPair<ProxyRole*, QString>> proxyRoleByRole_;
};

}  // namespace velkorq::kit
