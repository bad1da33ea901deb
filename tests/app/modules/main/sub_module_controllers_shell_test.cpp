// The controllers of the address book, the on-ramp providers and the
// messaging-node page over the logged-in app's services: what the services
// announce reaches the module while the controller is subscribed, and
// nothing after its dispose.
#include <gtest/gtest.h>
#include <libvelkor_testing.h>

#include <memory>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/profile_section/zuvo_nodes/controller.h"
#include "app/modules/main/profile_section/zuvo_nodes/io_interface.h"
#include "app/modules/main/wallet_section/buy_sell_crypto/controller.h"
#include "app/modules/main/wallet_section/saved_addresses/controller.h"
#include "app_service/service/node_configuration/service.h"
#include "app_service/service/saved_address/service.h"
#include "app_service/service/transaction/service.h"

namespace velkor::boot::test {
namespace {

// Stands in for the address book module and counts the reloads the controller asks for, so a test
// can tell one announcement from none or from two.
class RecordingAddressBook final : public wallet_section::SavedAddressesInterface {
 public:
  void loadSavedAddresses() override { ++reloads; }
  int reloads = 0;
};

// Keeps the length of each list handed over, in order of arrival. An entry of 0 is an answer
// without providers, while an empty `lists` means that no answer has come yet.
class RecordingProviders final : public wallet_section::BuySellCryptoInterface {
 public:
  void updateCryptoServices(
      const std::vector<transaction::CryptoRampDtoPtr>& cryptoServices) override {
    lists.push_back(cryptoServices.size());
  }
  std::vector<std::size_t> lists;
};

class SubModuleControllersTest : public AppControllerTest {
 protected:
  // The log-in has to come before the cast, since the services are read from the main module. The
  // cast is to a reference, so a module of another type throws std::bad_cast instead of leaving
  // the tests a null pointer.
  void SetUp() override {
    AppControllerTest::SetUp();
    startAndLogIn();
    services_ = &dynamic_cast<main_module::Module&>(controller_->mainModule()).services();
  }
  // Borrowed from the main module, not owned here.
  const main_module::MainModuleServices* services_ = nullptr;
};

TEST_F(SubModuleControllersTest, TheAddressBookReloadsOnEveryAnnouncedChangeUntilDisposed) {
  RecordingAddressBook book;
  wallet_section::SavedAddressesController controller(book, services_->events,
                                                      services_->savedAddressService);
  services_->events.emit(saved_address::kEventSavedAddressChanged);
  EXPECT_EQ(book.reloads, 0);  // nothing is heard before init
  controller.init();
  // The count is read straight after the emit, without a wait: the event is delivered within the
  // call.
  services_->events.emit(saved_address::kEventSavedAddressChanged);
  EXPECT_EQ(book.reloads, 1);
  EXPECT_EQ(controller.getSavedAddresses().size(),
            services_->savedAddressService.getSavedAddresses().size());
  // The controller is still alive for the next emit, so it is dispose, not the destructor, that
  // has to end the subscription.
  controller.dispose();
  services_->events.emit(saved_address::kEventSavedAddressChanged);
  EXPECT_EQ(book.reloads, 1);
}

TEST_F(SubModuleControllersTest, TheProvidersAnswerReachesTheModuleUntilDisposed) {
  RecordingProviders providers;
  wallet_section::BuySellCryptoController controller(providers, services_->events,
                                                     services_->transactionService);
  controller.init();
  controller.fetchCryptoServices();
  // The answer is not there when the fetch returns, so the test waits for the first list before it
  // looks inside.
  ASSERT_TRUE(velkor::test::waitFor([&] { return !providers.lists.empty(); }));
  EXPECT_GT(providers.lists.front(), 0u);
  // An answer that is no list of providers empties the list.
  services_->events.emit(transaction::kEventCryptoServicesReady, transaction::CryptoServicesArgs{});
  EXPECT_EQ(providers.lists.back(), 0u);
  // The number of answers so far does not matter, so it is taken here and compared after one more
  // event.
  const std::size_t heard = providers.lists.size();
  controller.dispose();
  services_->events.emit(transaction::kEventCryptoServicesReady,
                         std::make_shared<transaction::CryptoServicesArgs>());
  EXPECT_EQ(providers.lists.size(), heard);
}

TEST_F(SubModuleControllersTest, TheMessagingNodesComeFromTheNodeConfigurationAndSavesSayIfStored) {
  profile_section::zuvo_nodes::ZuvoNodesInterface page;
  profile_section::zuvo_nodes::ZuvoNodesController controller(
      page, services_->events, services_->settingsService, services_->nodeConfigurationService);
  EXPECT_EQ(controller.getAllZuvoNodes(), services_->nodeConfigurationService.getAllZuvoNodes());
  // The prepared failure is used up by one call: the first save meets the locked database and
  // returns false, the second, with the same address, goes through.
  VelkorTestFailNextCall("settings_saveSetting", -32000, "database is locked");
  EXPECT_FALSE(controller.saveNewZuvoNode("/dns4/a.example/tcp/1/p2p/16UiuA"));
  EXPECT_TRUE(controller.saveNewZuvoNode("/dns4/a.example/tcp/1/p2p/16UiuA"));
}

}  // namespace
}  // namespace velkor::boot::test
