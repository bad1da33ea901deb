#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml>

namespace velkorq::kit {

class Filter;

// Anything that holds a list of filters: the proxy model, AnyOf and AllOf,
// FilterSorter, FilterRole and SwitchRole. Filters are not owned (QML owns
// them); the holder is told when the list changes.
class FilterContainer {
 public:
  // `self` is the holder as a QObject: connections to the held objects use
  // it as their context, so they end with the holder.
  explicit FilterContainer(QObject* self) : self_(self) {}
  virtual ~FilterContainer() = default;

  [[nodiscard]] const QList<Filter*>& filters() const { return filters_; }
  void appendFilter(Filter* filter);
  void removeFilter(Filter* filter);
  void clearFilters();

 protected:
  QQmlListProperty<Filter> filtersListProperty(QObject* owner);

  virtual void onFilterAppended(Filter* filter) = 0;
  virtual void onFilterRemoved(Filter* filter) = 0;
  virtual void onFiltersCleared() = 0;

 private:
  static void append(QQmlListProperty<Filter>* list, Filter* filter);
  static int count(QQmlListProperty<Filter>* list);
  static Filter* at(QQmlListProperty<Filter>* list, int index);
  static void clear(QQmlListProperty<Filter>* list);

  QObject* self_;
  QList<Filter*> filters_;
};

// `FilterContainer.container: holder` puts a filter declared elsewhere (for
// example by an Instantiator) into a holder's list, and takes it out again
// when the container changes or the filter goes.
class FilterContainerAttached : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* container READ container WRITE setContainer NOTIFY containerChanged)

 public:
  explicit FilterContainerAttached(QObject* object);
  ~FilterContainerAttached() override;

  [[nodiscard]] QObject* container() const { return container_; }
  void setContainer(QObject* container);

  static FilterContainerAttached* qmlAttachedProperties(QObject* object);

 signals:
  void containerChanged();

 private:
  QPointer<QObject> container_;
  QPointer<Filter> filter_;
};

}  // namespace velkorq::kit

QML_DECLARE_TYPEINFO(velkorq::kit::FilterContainerAttached, QML_HAS_ATTACHED_PROPERTIES)
