#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/modules/shared_models/token_criteria_model.h"
#include "app/modules/shared_models/token_permission_chat_list_model.h"
#include "codecs/community/community_token_permission_dto.h"

namespace velkor::shared_models {

// One community token permission as a row. Copies share the two sub-models,
// so QML delegates bound to them survive row updates. The empty record (no
// permission) has an empty id and no sub-models.
class TokenPermissionItem {
 public:
  TokenPermissionItem() = default;

  [[nodiscard]] const std::string& getId() const { return id_; }
  [[nodiscard]] std::int64_t getType() const { return type_; }
  [[nodiscard]] const std::shared_ptr<TokenCriteriaModel>& getTokenCriteria() const {
    return tokenCriteria_;
  }
  [[nodiscard]] const std::shared_ptr<TokenPermissionChatListModel>& getChatList() const {
    return chatList_;
  }
  [[nodiscard]] bool getIsPrivate() const { return isPrivate_; }
  [[nodiscard]] bool getTokenCriteriaMet() const { return tokenCriteriaMet_; }

 private:
  friend TokenPermissionItem initTokenPermissionItem(
      std::string id, std::int64_t type, const std::vector<TokenCriteriaItem>& tokenCriteria,
      const std::vector<TokenPermissionChatListItem>& chatList, bool isPrivate,
      bool tokenCriteriaMet);
  friend class TokenPermissionsModel;

  std::string id_;
  std::int64_t type_ = 0;  // community::TokenPermissionType as an integer
  std::shared_ptr<TokenCriteriaModel> tokenCriteria_;
  std::shared_ptr<TokenPermissionChatListModel> chatList_;
  bool isPrivate_ = false;
  bool tokenCriteriaMet_ = false;
};

// A new row with two new sub-models filled from the lists.
[[nodiscard]] TokenPermissionItem initTokenPermissionItem(
    std::string id, std::int64_t type, const std::vector<TokenCriteriaItem>& tokenCriteria,
    const std::vector<TokenPermissionChatListItem>& chatList, bool isPrivate,
    bool tokenCriteriaMet);

// A community's permission record as a row, nothing met yet. Throws
// std::invalid_argument "invalid float: <text>" when a criterion's amount is
// not a decimal number (then nothing is built).
[[nodiscard]] TokenPermissionItem buildTokenPermissionItem(
    const community::CommunityTokenPermissionDto& tokenPermission);

// The whole text as one decimal number (sign, digits, fraction, exponent;
// underscores between digits skipped; nan and inf accepted); nothing else.
// Throws std::invalid_argument "invalid float: <text>".
[[nodiscard]] double parseCriterionAmount(const std::string& text);

}  // namespace velkor::shared_models
