/*
 * Keeps a list of unowned Filter pointers for a holder and tells the holder of each change through
 * its virtual hooks. Two routes lead in: a QML list property, whose static callbacks find the
 * container through the property's data pointer, and an attached object that moves its filter
 * between holders. Both work through the same append, remove and clear methods, which keep the
 * list and the signal connections in step.
 */
#include "kit/filter_container.h"

#include "kit/filters.h"

namespace velkorq::kit {

void FilterContainer::appendFilter(Filter* filter) {
  // Null and repeated filters are dropped without a hook call, so a filter stands in the list at
  // most once.
  if (filter == nullptr || filters_.contains(filter)) {
    return;
  }
  filters_.append(filter);
  // A held object that goes leaves the list first.
  QObject::connect(filter, &QObject::destroyed, self_, [this, filter] { removeFilter(filter); });
  onFilterAppended(filter);
}

void FilterContainer::removeFilter(Filter* filter) {
  if (filters_.removeAll(filter) > 0) {
    // Cuts what the hooks connected to the holder as well as the destroyed connection.
    QObject::disconnect(filter, nullptr, self_, nullptr);
    onFilterRemoved(filter);
  }
}

void FilterContainer::clearFilters() {
  for (Filter* filter : qAsConst(filters_)) {
    QObject::disconnect(filter, nullptr, self_, nullptr);
  }
  filters_.clear();
  onFiltersCleared();
}

QQmlListProperty<Filter> FilterContainer::filtersListProperty(QObject* owner) {
  // The data pointer must be a FilterContainer, since the callbacks cast back to just that type
  // and a holder's QObject base may lie at another address.
  return QQmlListProperty<Filter>(owner, static_cast<void*>(this), &FilterContainer::append,
                                  &FilterContainer::count, &FilterContainer::at,
                                  &FilterContainer::clear);
}

void FilterContainer::append(QQmlListProperty<Filter>* list, Filter* filter) {
  static_cast<FilterContainer*>(list->data)->appendFilter(filter);
}

int FilterContainer::count(QQmlListProperty<Filter>* list) {
  return static_cast<FilterContainer*>(list->data)->filters_.size();
}

Filter* FilterContainer::at(QQmlListProperty<Filter>* list, int index) {
  return static_cast<FilterContainer*>(list->data)->filters_.value(index);
}

void FilterContainer::clear(QQmlListProperty<Filter>* list) {
  static_cast<FilterContainer*>(list->data)->clearFilters();
}

FilterContainerAttached::FilterContainerAttached(QObject* object)
    : QObject(object), filter_(qobject_cast<Filter*>(object)) {
  if (filter_ == nullptr) {
    qmlWarning(object) << "FilterContainer must be attached to a Filter";
  }
}

FilterContainerAttached::~FilterContainerAttached() { setContainer(nullptr); }

void FilterContainerAttached::setContainer(QObject* container) {
  if (container == container_) {
    return;
  }
  if (container != nullptr && dynamic_cast<FilterContainer*>(container) == nullptr) {
    qmlWarning(parent()) << "container must be a filter container";
    return;
  }
  // The old holder lets go before the new one takes the filter; a holder already destroyed reads
  // as null through the QPointer and is skipped.
  if (auto* old = dynamic_cast<FilterContainer*>(container_.data()); old && filter_) {
    old->removeFilter(filter_);
  }
  container_ = container;
  if (auto* now = dynamic_cast<FilterContainer*>(container); now && filter_) {
    now->appendFilter(filter_);
  }
  emit containerChanged();
}

FilterContainerAttached* FilterContainerAttached::qmlAttachedProperties(QObject* object) {
  return new FilterContainerAttached(object);
}

}  // namespace velkorq::kit
