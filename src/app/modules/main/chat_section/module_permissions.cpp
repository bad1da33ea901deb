// A community's token permissions in its section: the models the permission
// screens show, the editor's input turned into a permission record, the
// toasts for each outcome, and the permission checks' answers turned into met
// flags, the section's join flags and the channels' locks.
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/global/global_events.h"
#include "app/global/global_singleton.h"
#include "app/modules/main/chat_section/criterion_amount.h"
#include "app/modules/main/chat_section/module.h"
#include "logging/logger.h"

namespace velkor::chat_section {

namespace {

const logging::Logger kLog{"chat-section-module"};

using community::TokenPermissionType;
using shared_models::TokenListItem;
using shared_models::TokenPermissionItem;

// Category values written into the token rows: the first for tokens of the controller's list, the
// second for rows made from a community's token metadata.
constexpr std::int64_t kTokenCategory = 2;
constexpr std::int64_t kCollectibleCategory = 0;
constexpr std::string_view kSomethingWentWrong = "Something went wrong";

// The symbol serves as the row's key as well as its label, which is why the checks for an existing
// row ask by symbol. These rows carry an image and no colour; those of the controller's tokens are
// the other way round.
TokenListItem communityTokenRow(const community::CommunityTokensMetadataDto& metadata) {
  return shared_models::initTokenListItem(metadata.symbol, metadata.name, metadata.symbol, "",
                                          metadata.image, kCollectibleCategory);
}

// Tells whether a permission governs joining. Those for viewing or posting in a channel do not.
// The type is an integer here, so callers cast the enum first.
bool isJoinPermission(std::int64_t type) {
  return type == static_cast<std::int64_t>(TokenPermissionType::BecomeAdmin) ||
         type == static_cast<std::int64_t>(TokenPermissionType::BecomeMember);
}

global::GlobalEvents& globalEvents() { return global::GlobalSingleton::globalEvents(); }

}  // namespace

// ---- the models ------------------------------------------------------------------------

void ChatSectionModule::buildTokenList() {
  const community::CommunityDto community = controller_->getMyCommunity();
  std::vector<TokenListItem> tokens;
  for (const token::TokenDtoPtr& token : controller_->getTokenList()) {
    // The list holds pointers and may contain empty ones, which have to be passed over before the
    // symbol is read.
    if (token == nullptr) continue;
    tokens.push_back(shared_models::initTokenListItem(token->symbol, token->name, token->symbol,
                                                      token->color, "", kTokenCategory));
  }
  std::vector<TokenListItem> collectibles;
  for (const auto& metadata : community.communityTokensMetadata) {
    collectibles.push_back(communityTokenRow(metadata));
  }
  // Both lists are complete before either model is set, and setItems replaces the old rows, so a
  // rebuild leaves no duplicates.
  view_->tokenListModel().setItems(tokens);
  view_->collectiblesListModel().setItems(collectibles);
}

// Looks at the community's record and not at the rows shown. A join permission whose row could not
// be built therefore still makes the section gated, and a community without permissions comes out
// as not gated.
void ChatSectionModule::reevaluateRequiresTokenPermissionToJoin() {
  bool gated = false;
  for (const auto& [id, permission] : controller_->getMyCommunity().tokenPermissions) {
    gated = gated || isJoinPermission(static_cast<std::int64_t>(permission.type));
  }
  view_->setRequiresTokenPermissionToJoin(gated);
}

// Turns a failure to build the row into an empty result and a log entry. One unreadable permission
// then costs its own row and does not stop the rebuild of the others. Callers must test the result
// before using it.
std::optional<TokenPermissionItem> ChatSectionModule::permissionRow(
    const community::CommunityTokenPermissionDto& permission) {
  try {
    return shared_models::buildTokenPermissionItem(permission);
  } catch (const std::exception& error) {
    kLog.warn("token permission skipped", {{"permissionId", permission.id},
                                           {"reason", error.what()},
                                           {"methodName", "buildTokenPermissionItem"}});
    return std::nullopt;
  }
}

// Reads everything anew: token lists, then permission rows, then the join flag. It is the common
// path for first fill, token changes and deletions, so each of them leaves the models in step with
// the community's record.
void ChatSectionModule::rebuildCommunityTokenPermissionsModel() {
  buildTokenList();
  std::vector<TokenPermissionItem> rows;
  for (const auto& [id, permission] : controller_->getMyCommunity().tokenPermissions) {
    if (auto row = permissionRow(permission); row.has_value()) rows.push_back(std::move(*row));
  }
  view_->tokenPermissionsModel().setItems(rows);
  reevaluateRequiresTokenPermissionToJoin();
}

void ChatSectionModule::initCommunityTokenPermissionsModel() {
  rebuildCommunityTokenPermissionsModel();
}

// A change in the tokens can affect the token lists as well as the permission rows, so both are
// rebuilt and nothing is patched.
void ChatSectionModule::onWalletAccountTokensRebuilt() { rebuildCommunityTokenPermissionsModel(); }

void ChatSectionModule::onOwnedcollectiblesUpdated() { rebuildCommunityTokenPermissionsModel(); }

// ---- permission changes ----------------------------------------------------------------

void ChatSectionModule::onCommunityTokenPermissionCreated(
    const std::string& communityId, const community::CommunityTokenPermissionDto& permission) {
  // If no row can be built, the model is left alone, but the join flag and the toast below still
  // follow, as the permission exists all the same.
  if (auto row = permissionRow(permission); row.has_value()) {
    view_->tokenPermissionsModel().addItem(*row);
  }
  // The flag is computed from the community's record, so that record must already hold the new
  // permission when this event arrives.
  reevaluateRequiresTokenPermissionToJoin();
  globalEvents().showCommunityTokenPermissionCreatedNotification(
      communityId, "Community permission created", "A token permission has been added");
}

void ChatSectionModule::onCommunityTokenPermissionUpdated(
    const std::string& communityId, const community::CommunityTokenPermissionDto& permission) {
  if (auto row = permissionRow(permission); row.has_value()) {
    // Replaces the row of the same id, so the met flags earlier check answers left in it give way
    // to those of the new row.
    view_->tokenPermissionsModel().updateItem(permission.id, *row);
  }
  reevaluateRequiresTokenPermissionToJoin();
  globalEvents().showCommunityTokenPermissionUpdatedNotification(
      communityId, "Community permission updated", "A token permission has been updated");
}

// The permission's id is not needed, because the rows are rebuilt as a whole and the deleted one
// simply does not return.
void ChatSectionModule::onCommunityTokenPermissionDeleted(const std::string& communityId,
                                                          const std::string& /*permissionId*/) {
  // The community record no longer holds it.
  rebuildCommunityTokenPermissionsModel();
  globalEvents().showCommunityTokenPermissionDeletedNotification(
      communityId, "Community permission deleted", "A token permission has been removed");
}

// Changes no model, since nothing was created. Besides the failure event, the editor below calls
// it when it refuses the input of a new permission, so the user sees the same toast in both cases.
void ChatSectionModule::onCommunityTokenPermissionCreationFailed(const std::string& communityId) {
  globalEvents().showCommunityTokenPermissionCreationFailedNotification(
      communityId, "Failed to create community permission", std::string(kSomethingWentWrong));
}

void ChatSectionModule::onCommunityTokenPermissionUpdateFailed(const std::string& communityId) {
  globalEvents().showCommunityTokenPermissionUpdateFailedNotification(
      communityId, "Failed to update community permission", std::string(kSomethingWentWrong));
}

void ChatSectionModule::onCommunityTokenPermissionDeletionFailed(const std::string& communityId) {
  globalEvents().showCommunityTokenPermissionDeletionFailedNotification(
      communityId, "Failed to delete community permission", std::string(kSomethingWentWrong));
}

// Adds a token that appeared after the lists were built. The symbol check keeps a token already
// listed from showing twice, and a type other than the two below adds nothing.
void ChatSectionModule::onCommunityTokenMetadataAdded(
    const std::string& /*communityId*/, const community::CommunityTokensMetadataDto& metadata) {
  const TokenListItem row = communityTokenRow(metadata);
  if (metadata.tokenType == community::TokenType::ERC721) {
    if (!view_->collectiblesListModel().hasItem(metadata.symbol)) {
      view_->collectiblesListModel().addItems({row});
    }
  } else if (metadata.tokenType == community::TokenType::ERC20) {
    if (!view_->tokenListModel().hasItem(metadata.symbol)) view_->tokenListModel().addItems({row});
  }
}

// ---- the permission editor ---------------------------------------------------------------

void ChatSectionModule::createOrEditCommunityTokenPermission(
    const std::string& communityId, const std::string& permissionId, std::int64_t permissionType,
    const std::string& tokenCriteriaJson, const std::vector<std::string>& channelIDs,
    bool isPrivate) {
  // Common exit for refused input: the exact reason goes to the log, the user gets the general
  // toast. An empty permission id means a new permission, so it decides between the creation and
  // the update message.
  const auto fail = [&](std::string_view reason) {
    kLog.error("token permission not sent",
               {{"communityId", communityId},
                {"reason", std::string(reason)},
                {"methodName", "createOrEditCommunityTokenPermission"}});
    if (permissionId.empty()) {
      onCommunityTokenPermissionCreationFailed(communityId);
    } else {
      onCommunityTokenPermissionUpdateFailed(communityId);
    }
  };
  // Checked before the cast, so the enum never holds a number outside its range. The test relies
  // on Unknown being the lowest value and ViewAndPost the highest; a type added beyond them would
  // be refused until the bounds are moved.
  if (permissionType < static_cast<std::int64_t>(TokenPermissionType::Unknown) ||
      permissionType > static_cast<std::int64_t>(TokenPermissionType::ViewAndPost)) {
    fail("permission type out of range");
    return;
  }
  community::CommunityTokenPermissionDto permission;
  permission.id = permissionId;
  permission.isPrivate = isPrivate;
  permission.type = static_cast<TokenPermissionType>(permissionType);
  // Only channel permissions name channels.
  if (permission.type == TokenPermissionType::View ||
      permission.type == TokenPermissionType::ViewAndPost) {
    permission.chatIds = channelIDs;
  }
  // With exceptions switched off, broken JSON yields a discarded value. That is no array either,
  // so one test covers both bad text and JSON of the wrong shape.
  const auto criteria = nlohmann::ordered_json::parse(tokenCriteriaJson, nullptr, false);
  if (!criteria.is_array()) {
    fail("criteria are not a JSON array");
    return;
  }
  // All or nothing: the first criterion that fails ends the method before anything is sent. An
  // empty array passes, which gives a permission without criteria.
  for (const auto& element : criteria) {
    community::TokenCriteriaDto criterion;
    try {
      criterion = codecs::toTokenCriteriaDto(element);
    } catch (const std::exception& error) {
      fail(error.what());
      return;
    }
    // Decimals are looked up for ERC20 tokens; for other types the value from the conversion
    // stands.
    if (criterion.type == community::TokenType::ERC20) {
      criterion.decimals = controller_->getTokenDecimals(criterion.symbol);
    }
    const std::map<std::int64_t, std::string> addresses =
        controller_->getContractAddressesForToken(criterion.symbol);
    // An ENS criterion may do without a contract address. For other types a missing address means
    // the token is not known well enough to be checked, so the whole permission is refused.
    if (addresses.empty() && criterion.type != community::TokenType::ENS) {
      fail("no contract address for the criterion's token");
      return;
    }
    // The element must be known to contain the key first, since indexing a constant JSON object
    // with a missing key is undefined. An absent amount is passed on as a JSON null, and
    // criterionAmountText decides whether that will do.
    const std::optional<std::string> amount = criterionAmountText(
        element.is_object() && element.contains("amount") ? element["amount"]
                                                          : nlohmann::ordered_json());
    if (!amount) {
      fail("the criterion's amount is no plain decimal of at most 16 fraction digits");
      return;
    }
    // The text that passed the check replaces the amount read by the conversion, so what is sent
    // is what was checked.
    criterion.amount = *amount;
    criterion.contractAddresses = addresses;
    permission.tokenCriteria.push_back(std::move(criterion));
  }
  // Reached when each criterion has passed. Creating and editing share this call, and the id in
  // the record is empty for a new permission.
  controller_->createOrEditCommunityTokenPermission(communityId, permission);
}

// The row stays in the model for now; onCommunityTokenPermissionDeleted rebuilds the rows once the
// deletion is reported.
void ChatSectionModule::deleteCommunityTokenPermission(const std::string& communityId,
                                                       const std::string& permissionId) {
  controller_->deleteCommunityTokenPermission(communityId, permissionId);
}

// ---- check answers -----------------------------------------------------------------------

void ChatSectionModule::updateTokenPermissionModel(
    const std::unordered_map<std::string, community::CheckPermissionsResultDto>& results,
    const community::CommunityDto& community) {
  // Works in two steps: the rows named in the answer get new met flags, then the section's join
  // flags are derived from all rows. The second step runs even if the answer matched no row.
  shared_models::TokenPermissionsModel& permissions = view_->tokenPermissionsModel();
  for (const auto& [permissionId, result] : results) {
    // An answer can arrive after its permission was deleted, so the id must be in the community's
    // record and, just below, have a row in the model. A row with an empty id stands for not
    // found.
    if (!community.tokenPermissions.contains(permissionId)) continue;
    const TokenPermissionItem row = permissions.getItemById(permissionId);
    if (row.getId().empty()) continue;
    std::vector<shared_models::TokenCriteriaItem> criteria;
    // Starts as true and is lowered by each unmet criterion, so a permission without criteria
    // counts as met. With three criteria and an answer of two trues, the third is taken as false
    // and the permission is not met.
    bool met = true;
    const std::vector<shared_models::TokenCriteriaItem> old = row.getTokenCriteria()->getItems();
    for (std::size_t i = 0; i < old.size(); ++i) {
      // A criterion the answer does not cover is not met.
      const bool criterionMet = i < result.criteria.size() && result.criteria[i];
      met = met && criterionMet;
      criteria.push_back(shared_models::initTokenCriteriaItem(
          old[i].symbol, old[i].name, old[i].amount, old[i].type, old[i].ensPattern, criterionMet));
      // The text of the amount is not among the arguments above, so it is copied over separately;
      // without this line each check answer would drop it from the row.
      criteria.back().amountText = old[i].amountText;
    }
    // The update takes a whole row, so type, channels and privacy are carried over from the old
    // one and just the criteria and the met flag are new.
    permissions.updateItem(
        permissionId, shared_models::initTokenPermissionItem(row.getId(), row.getType(), criteria,
                                                             row.getChatList()->getItems(),
                                                             row.getIsPrivate(), met));
  }
  // Goes over all rows and not just the ones in the answer, because an answer for one channel says
  // nothing of the join permissions. Their flags from earlier answers still count.
  bool anyMember = false;
  bool memberMet = false;
  bool adminMet = false;
  for (const TokenPermissionItem& row : permissions.getItems()) {
    if (row.getType() == static_cast<std::int64_t>(TokenPermissionType::BecomeMember)) {
      anyMember = true;
      memberMet = memberMet || row.getTokenCriteriaMet();
    } else if (row.getType() == static_cast<std::int64_t>(TokenPermissionType::BecomeAdmin)) {
      adminMet = adminMet || row.getTokenCriteriaMet();
    }
  }
  // Join permissions are alternatives, so one that is met is enough. An unmet member permission
  // beside a met admin one gives gated and met. An unmet admin permission alone gives neither,
  // since admin rows count here only when met.
  const bool gated = adminMet || anyMember;
  view_->setAllTokenRequirementsMet(gated && (adminMet || memberMet));
  view_->setRequiresTokenPermissionToJoin(gated);
}

void ChatSectionModule::onCommunityCheckPermissionsToJoinResponse(
    const community::CheckPermissionsToJoinResponseDto& response) {
  const community::CommunityDto community = controller_->getMyCommunity();
  view_->setAllTokenRequirementsMet(response.satisfied);
  updateTokenPermissionModel(response.permissions, community);
}

// Shared by the answers for one channel and for all channels. The permission rows are updated
// first, then the channel's row in the chat list, and last its content module, which gets the two
// verdicts separately.
void ChatSectionModule::updateChannelPermissionViewData(
    const std::string& chatId,
    const community::ViewOnlyOrViewAndPostPermissionsResponseDto& viewOnly,
    const community::ViewOnlyOrViewAndPostPermissionsResponseDto& viewAndPost,
    const community::CommunityDto& community) {
  updateTokenPermissionModel(viewOnly.permissions, community);
  updateTokenPermissionModel(viewAndPost.permissions, community);
  // This call and the next take their values from the controller and not from the answer passed
  // in, so the controller's state must be current by then.
  updateChatRequiresPermissions(chatId);
  updateChatLocked(chatId);
  // A channel without a content module here has no view to tell.
  if (ChatContentModule* module = chatContentModule(chatId); module != nullptr) {
    module->onUpdateViewOnlyPermissionsSatisfied(viewOnly.satisfied);
    module->onUpdateViewAndPostPermissionsSatisfied(viewAndPost.satisfied);
  }
}

void ChatSectionModule::onCommunityCheckChannelPermissionsResponse(
    const std::string& chatId, const community::CheckChannelPermissionsResponseDto& response) {
  updateChannelPermissionViewData(chatId, response.viewOnlyPermissions,
                                  response.viewAndPostPermissions, controller_->getMyCommunity());
}

void ChatSectionModule::onCommunityCheckAllChannelsPermissionsResponse(
    const community::CheckAllChannelsPermissionsResponseDto& response) {
  // Fetched once before the loop, so all channels of the answer are judged against the same record
  // of the community.
  const community::CommunityDto community = controller_->getMyCommunity();
  for (const auto& [chatId, channel] : response.channels) {
    updateChannelPermissionViewData(chatId, channel.viewOnlyPermissions,
                                    channel.viewAndPostPermissions, community);
  }
}

}  // namespace velkor::chat_section
