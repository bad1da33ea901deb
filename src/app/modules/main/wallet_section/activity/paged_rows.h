#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "logging/logger.h"

namespace velkor::wallet_section {

// The page rule both activity lists share: offset 0 replaces the rows, the
// offset where the list ends in the backend's numbering (`next`) appends,
// any other offset is a stale page (false).
template <class Model, class Row>
bool mergePage(Model& model, std::vector<Row>& rows, std::vector<Row> page, int offset, int next,
               std::string_view staleMessage) {
  if (offset == 0) {
    model.beginResetModel();
    rows = std::move(page);
    model.endResetModel();
    return true;
  }
  if (offset != next) {
    logging::Logger("wallet-activity").error(staleMessage);
    return false;
  }
  if (!page.empty()) {
    const int first = static_cast<int>(rows.size());
    model.beginInsertRows(qml::QModelIndex(), first, first + static_cast<int>(page.size()) - 1);
    rows.insert(rows.end(), std::make_move_iterator(page.begin()),
                std::make_move_iterator(page.end()));
    model.endInsertRows();
  }
  return true;
}

}  // namespace velkor::wallet_section
