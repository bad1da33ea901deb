#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml>

namespace velkorq::kit {

class Sorter;

// Anything that holds a list of sorters (the proxy model). Sorters are not
// owned; the holder is told when the list changes.
class SorterContainer {
 public:
  // `self` is the holder as a QObject: connections to the held objects use
  // it as their context, so they end with the holder.
  explicit SorterContainer(QObject* self) : self_(self) {}
  virtual ~SorterContainer() = default;

  [[nodiscard]] const QList<Sorter*>& sorters() const { return sorters_; }
  void appendSorter(Sorter* sorter);
  void removeSorter(Sorter* sorter);
  void clearSorters();

 protected:
  QQmlListProperty<Sorter> sortersListProperty(QObject* owner);

  virtual void onSorterAppended(Sorter* sorter) = 0;
  virtual void onSorterRemoved(Sorter* sorter) = 0;
  virtual void onSortersCleared() = 0;

 private:
  static void append(QQmlListProperty<Sorter>* list, Sorter* sorter);
  static int count(QQmlListProperty<Sorter>* list);
  static Sorter* at(QQmlListProperty<Sorter>* list, int index);
  static void clear(QQmlListProperty<Sorter>* list);

  QObject* self_;
  QList<Sorter*> sorters_;
};

// `SorterContainer.container: proxy` for sorters declared elsewhere.
class SorterContainerAttached : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* container READ container WRITE setContainer NOTIFY containerChanged)

 public:
  explicit SorterContainerAttached(QObject* object);
  ~SorterContainerAttached() override;

  [[nodiscard]] QObject* container() const { return container_; }
  void setContainer(QObject* container);

  static SorterContainerAttached* qmlAttachedProperties(QObject* object);

 signals:
  void containerChanged();

 private:
  QPointer<QObject> container_;
  QPointer<Sorter> sorter_;
};

}  // namespace velkorq::kit

QML_DECLARE_TYPEINFO(velkorq::kit::SorterContainerAttached, QML_HAS_ATTACHED_PROPERTIES)
