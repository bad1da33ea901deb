/*
 * Makes the kit's classes known to the QML engine under one module name and version. It must run
 * before QML that imports the module is loaded. Abstract bases and attached-only types are
 * registered as uncreatable, with the message QML shows on an attempt to create one; the rest can
 * be declared directly.
 */
#include "kit/kit_registration.h"

#include <QtQml>

#include "kit/filters.h"
#include "kit/proxy_roles.h"
#include "kit/sort_filter_proxy_model.h"
#include "kit/sorters.h"

namespace velkorq::kit {

void registerQmlTypes() {
  // An import in QML must match this name and the version 0.2 formed by the two numbers below.
  const char* const uri = "SortFilterProxyModel";
  const int major = 0;
  const int minor = 2;
  qmlRegisterType<SortFilterProxyModel>(uri, major, minor, "SortFilterProxyModel");

  // No instance can be made because filterRow is pure virtual, yet QML must know the type to
  // accept it in the filters lists.
  qmlRegisterUncreatableType<Filter>(uri, major, minor, "Filter", "Filter is an abstract class");
  qmlRegisterType<ValueFilter>(uri, major, minor, "ValueFilter");
  qmlRegisterType<IndexFilter>(uri, major, minor, "IndexFilter");
  qmlRegisterType<RegExpFilter>(uri, major, minor, "RegExpFilter");
  qmlRegisterType<RangeFilter>(uri, major, minor, "RangeFilter");
  qmlRegisterType<ExpressionFilter>(uri, major, minor, "ExpressionFilter");
  qmlRegisterType<AnyOfFilter>(uri, major, minor, "AnyOf");
  qmlRegisterType<AllOfFilter>(uri, major, minor, "AllOf");
  // The QML name drops the Attached suffix, so a filter writes FilterContainer.container.
  qmlRegisterUncreatableType<FilterContainerAttached>(
      uri, major, minor, "FilterContainer",
      "FilterContainer can only be used as an attaching type");

  qmlRegisterUncreatableType<Sorter>(uri, major, minor, "Sorter", "Sorter is an abstract class");
  qmlRegisterType<RoleSorter>(uri, major, minor, "RoleSorter");
  qmlRegisterType<StringSorter>(uri, major, minor, "StringSorter");
  qmlRegisterType<FilterSorter>(uri, major, minor, "FilterSorter");
  qmlRegisterType<ExpressionSorter>(uri, major, minor, "ExpressionSorter");
  qmlRegisterUncreatableType<SorterContainerAttached>(
      uri, major, minor, "SorterContainer",
      "SorterContainer can only be used as an attaching type");

  qmlRegisterUncreatableType<ProxyRole>(uri, major, minor, "ProxyRole",
                                        "ProxyRole is an abstract class");
  qmlRegisterType<JoinRole>(uri, major, minor, "JoinRole");
  // Creatable and attaching at once: filters inside it set SwitchRole.value.
  qmlRegisterType<SwitchRole>(uri, major, minor, "SwitchRole");
  qmlRegisterType<ExpressionRole>(uri, major, minor, "ExpressionRole");
  qmlRegisterType<RegExpRole>(uri, major, minor, "RegExpRole");
  qmlRegisterType<FilterRole>(uri, major, minor, "FilterRole");
}

}  // namespace velkorq::kit
