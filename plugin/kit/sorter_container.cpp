/*
 * Keeps a list of sorters it does not own and tells the holder about changes through virtual
 * hooks. QML reaches the list either through a list property, whose static callbacks lead to the
 * same methods as C++ calls, or through the attached object, which moves its sorter from one
 * container to another. A destroyed sorter takes itself off the list.
 */
#include "kit/sorter_container.h"

#include "kit/sorters.h"

namespace velkorq::kit {

void SorterContainer::appendSorter(Sorter* sorter) {
  if (sorter == nullptr || sorters_.contains(sorter)) {
    return;
  }
  sorters_.append(sorter);
  // A held object that goes leaves the list first.
  QObject::connect(sorter, &QObject::destroyed, self_, [this, sorter] { removeSorter(sorter); });
  onSorterAppended(sorter);
}

void SorterContainer::removeSorter(Sorter* sorter) {
  // The hook runs only if the sorter was really held, so removing it again does nothing.
  if (sorters_.removeAll(sorter) > 0) {
    // This also ends connections the holder made in onSorterAppended with itself as receiver.
    QObject::disconnect(sorter, nullptr, self_, nullptr);
    onSorterRemoved(sorter);
  }
}

void SorterContainer::clearSorters() {
  for (Sorter* sorter : qAsConst(sorters_)) {
    QObject::disconnect(sorter, nullptr, self_, nullptr);
  }
  sorters_.clear();
  onSortersCleared();
}

QQmlListProperty<Sorter> SorterContainer::sortersListProperty(QObject* owner) {
  // The data pointer is this container, not the owner: with multiple inheritance their addresses
  // can differ, and the callbacks cast back to SorterContainer.
  return QQmlListProperty<Sorter>(owner, static_cast<void*>(this), &SorterContainer::append,
                                  &SorterContainer::count, &SorterContainer::at,
                                  &SorterContainer::clear);
}

void SorterContainer::append(QQmlListProperty<Sorter>* list, Sorter* sorter) {
  static_cast<SorterContainer*>(list->data)->appendSorter(sorter);
}

int SorterContainer::count(QQmlListProperty<Sorter>* list) {
  return static_cast<SorterContainer*>(list->data)->sorters_.size();
}

Sorter* SorterContainer::at(QQmlListProperty<Sorter>* list, int index) {
  return static_cast<SorterContainer*>(list->data)->sorters_.value(index);
}

void SorterContainer::clear(QQmlListProperty<Sorter>* list) {
  static_cast<SorterContainer*>(list->data)->clearSorters();
}

SorterContainerAttached::SorterContainerAttached(QObject* object)
    : QObject(object), sorter_(qobject_cast<Sorter*>(object)) {
  if (sorter_ == nullptr) {
    qmlWarning(object) << "SorterContainer must be attached to a Sorter";
  }
}

// Takes a living sorter off its container; if the sorter itself is going, its pointer is already
// null and the destroyed signal has done the removal.
SorterContainerAttached::~SorterContainerAttached() { setContainer(nullptr); }

void SorterContainerAttached::setContainer(QObject* container) {
  if (container == container_) {
    return;
  }
  // SorterContainer is not a QObject, so only dynamic_cast can get to it. A wrong object is
  // refused before anything changes, and the old container stays.
  if (container != nullptr && dynamic_cast<SorterContainer*>(container) == nullptr) {
    qmlWarning(parent()) << "container must be a sorter container";
    return;
  }
  if (auto* old = dynamic_cast<SorterContainer*>(container_.data()); old && sorter_) {
    old->removeSorter(sorter_);
  }
  container_ = container;
  if (auto* now = dynamic_cast<SorterContainer*>(container); now && sorter_) {
    now->appendSorter(sorter_);
  }
  emit containerChanged();
}

SorterContainerAttached* SorterContainerAttached::qmlAttachedProperties(QObject* object) {
  // The new object becomes a child of the one it is attached to and is deleted with it.
  return new SorterContainerAttached(object);
}

}  // namespace velkorq::kit
