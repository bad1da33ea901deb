/*
 * Builds the chat service and the services it depends on for each test, with the user's key taken
 * from the logged-in backend, and takes them down in reverse. Resized images go to a tmp folder
 * below images_, which tmpFiles() lists. load() turns the two outcome events of a load into a
 * bool, and recordNames() keeps one list of event names, so a test can check the order across
 * different kinds of event.
 */
#include "app_service/service/chat/chat_service_fixture.h"

#include <libvelkor.h>

#include <filesystem>

#include "app/global/global_singleton.h"
#include "app/global/user_profile.h"
#include "app_service/service/message/message_deleted_args.h"
#include "support/event_names.h"

namespace velkor::chat::test {

void ChatServiceTest::SetUp() {
  LoggedInTest::SetUp();
  myKey_ = backendResult("settings_getSettings").value("public-key", "");
  ASSERT_FALSE(myKey_.empty());
  global::GlobalSingleton::userProfile().setFixedData("Alias Name", "uid", myKey_, false);
  // Process values are shared by the whole process, so the old ones are kept for TearDown to put
  // back.
  savedValues_ = constants::processValues();
  constants::ProcessValues values = savedValues_;
  values.paths.tmpDir = (images_.path() / "tmp").string() + "/";
  constants::setProcessValues(values);
  settings_ = qml::makeBridged<settings::SettingsService>(events_);
  settings_->init();
  network_ = std::make_unique<network::NetworkService>(events_, *settings_);
  activity_ = activity_center::ActivityCenterService::newService(events_, *pool_);
  contacts_ = qml::makeBridged<contacts::ContactsService>(events_, *pool_, *network_, *settings_,
                                                          *activity_);
  service_ = ChatService::newService(events_, *pool_, *contacts_);
}

void ChatServiceTest::TearDown() {
  // The pool stops first, so no job runs on a service that is being released. The services then go
  // in reverse order, as later ones were built from earlier ones.
  pool_->teardown();
  service_.reset();
  contacts_.reset();
  activity_.reset();
  network_.reset();
  settings_.reset();
  constants::setProcessValues(savedValues_);
  LoggedInTest::TearDown();
}

std::string ChatServiceTest::newChatKey() {
  const std::string request = Json{{"n", 1},
                                   {"mnemonicPhraseLength", 12},
                                   {"bip39Passphrase", ""},
                                   {"paths", Json::array({"m/43'/60'/1581'/0'/0"})}}
                                  .dump();
  std::string text = request;
  char* answer = MultiAccountGenerateAndDeriveAddresses(text.data());
  // Parsing without exceptions yields a discarded value for bad text, so Free() is reached before
  // at() can throw.
  const Json generated = Json::parse(answer == nullptr ? "null" : answer, nullptr, false);
  Free(answer);
  return generated.at(0).at("derived").at("m/43'/60'/1581'/0'/0").at("publicKey");
}

bool ChatServiceTest::load() {
  auto& loaded = record(kEventChannelGroupsLoaded);
  auto& failed = record(kEventChannelGroupsLoadingFailed);
  service_->asyncGetChannelGroups();
  // Waiting for either event lets a failed load return at once instead of running into the time
  // limit.
  return waitFor([&] { return !loaded.empty() || !failed.empty(); }) && !loaded.empty();
}

std::vector<std::string>& ChatServiceTest::recordNames() {
  names_ = std::make_unique<std::vector<std::string>>();
  auto* names = names_.get();
  velkor::test::onEach(
      events_, [names](const std::string& name, const core::ArgsPtr&) { names->push_back(name); },
      kEventChannelGroupsLoaded, kEventChannelGroupsLoadingFailed, kEventChatAddedOrUpdated,
      kEventChatUpdate, kEventChatMembersChanged, kEventChatHistoryCleared, kEventChatCreated,
      kEventMessageSendingSuccess, kEventMessageSendingFailed, kEventSwitchToOrCreateOneToOneChat,
      kEventChannelLeft, kEventChatMuted, kEventChatUnmuted, kEventChatRenamed,
      kEventGroupChatDetailsUpdated, kEventChatMemberAdded, kEventChatMemberRemoved,
      kEventChatMemberUpdated, message::kEventMessageDeleted);
  return *names;
}

std::vector<std::string> ChatServiceTest::tmpFiles() const {
  std::vector<std::string> files;
  const auto folder = images_.path() / "tmp";
  // The folder may not exist yet, and directory_iterator would throw.
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    files.push_back(entry.path().string());
  return files;
}

}  // namespace velkor::chat::test
