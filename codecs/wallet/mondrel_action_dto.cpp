/*
 * Reads a card change from JSON, passing the nested card to toMondrelDto.
 */
#include "codecs/wallet/mondrel_action_dto.h"

#include "codecs/accounts/lenient_json.h"

namespace velkor::wallet_account {

MondrelActionDto toMondrelActionDto(const nlohmann::ordered_json& value) {
  namespace lenient = accounts::lenient;
  MondrelActionDto action;
  action.action = lenient::text(value, "action");
  action.oldMondrelUid = lenient::text(value, "old-mondrel-uid");
  // Without this member the card keeps its defaults: empty texts, unlocked and no addresses.
  if (const auto* mondrel = lenient::member(value, "mondrel"))
    action.mondrel = toMondrelDto(*mondrel);
  return action;
}

}  // namespace velkor::wallet_account
