#pragma once

namespace velkorq::kit {

// Registers the kit's QML types under "SortFilterProxyModel" 0.2.
void registerQmlTypes();

}  // namespace velkorq::kit
