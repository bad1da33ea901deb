/*
 * Gives the settings tests a logged-in app, a record of signal order and a root that notes which
 * pages reported. SettingsSectionTest starts the app, keeps a pointer to its main module and waits
 * until the view says its sections are loaded; the accessors go through that pointer, so they work
 * only after SetUp. SignalLog connects one SignalOrder per signal, and these recorders share a
 * list, so different signals of one sender land in a single sequence. pageServices() hands the
 * running app's services to a page or root that a test builds itself.
 */
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>
#include <QVariant>
#include <memory>
#include <string>
#include <vector>

#include "app/boot/app_controller_fixture.h"
#include "app/core/support/event_loop.h"
#include "app/modules/main/module.h"
#include "app/modules/main/profile_section/module.h"

namespace velkor::boot::test {

using Lines = std::vector<std::string>;

// Writes the name of each watched signal of a bridged object into one shared
// list, in the order of emission.
class SignalOrder : public qml::Bridged<SignalOrder> {
 public:
  static const qml::BridgedType<SignalOrder>& bridgedType() {
    using B = qml::BridgedType<SignalOrder>;
    static const B type{"SignalOrder",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("record", &SignalOrder::record)},
                        {}};
    return type;
  }
  void record() { log->push_back(name); }

  std::string name;
  std::shared_ptr<Lines> log;
};

class SignalLog {
 public:
  // `signals` are signatures without parameters, such as "bioChanged()".
  SignalLog(const qml::QObject& sender, const std::vector<std::string>& names) {
    for (const auto& signal : names) {
      // One recorder per signal: record() gets no argument that names its caller, so the name is
      // fixed here, cut at the parenthesis.
      auto recorder = qml::makeBridged<SignalOrder>();
      recorder->name = signal.substr(0, signal.find('('));
      recorder->log = log_;
      // A direct connection runs record() inside the emission, so the list needs no event loop to
      // fill and keeps the true order.
      EXPECT_TRUE(
          qml::signalConnect(sender, signal, *recorder, "record()", qml::ConnectionType::Direct))
          << signal;
      // The log owns the receivers, so they live as long as it does.
      recorders_.push_back(recorder);
    }
  }
  // Swapping empties the shared list in place: the recorders keep writing to it, and the next
  // take() returns only newer names.
  Lines take() {
    Lines out;
    out.swap(*log_);
    return out;
  }

 private:
  std::shared_ptr<Lines> log_ = std::make_shared<Lines>();
  std::vector<std::shared_ptr<SignalOrder>> recorders_;
};

inline QObject* qtObject(const qml::QObject& object) {
  return reinterpret_cast<QObject*>(object.vptr());
}

// A settings root as a page sees it: counts the reports, answers nothing.
class RecordingRoot final : public profile_section::ProfileSectionInterface {
 public:
  void profileModuleDidLoad() override { lines.push_back("profile"); }
  void contactsModuleDidLoad() override { lines.push_back("contacts"); }
  void languageModuleDidLoad() override { lines.push_back("language"); }
  void privacyModuleDidLoad() override { lines.push_back("privacy"); }
  void aboutModuleDidLoad() override { lines.push_back("about"); }
  Lines lines;
};

// A logged-in app over the stand-in; the settings section the shell built.
class SettingsSectionTest : public AppControllerTest {
 protected:
  void SetUp() override {
    AppControllerTest::SetUp();
    startAndLogIn();
    app_ = &dynamic_cast<main_module::Module&>(controller_->mainModule());
    // A fatal failure in SetUp keeps the test body from running on a half-loaded app.
    ASSERT_TRUE(velkor::test::waitFor([&] { return app_->view().getSectionsLoaded(); }));
  }

  profile_section::ProfileSectionModule& section() { return app_->profileSectionModule(); }
  const main_module::MainModuleServices& services() { return app_->services(); }
  core::EventEmitter& bus() { return services().events; }
  profile_section::ProfileSectionServices pageServices() {
    const auto& s = services();
    // Filled by position, so this order must follow ProfileSectionServices.
    return {s.events,
            s.settingsService,
            s.profileService,
            s.contactsService,
            s.aboutService,
            s.languageService,
            s.privacyService,
            s.chatService,
            s.generalService,
            s.keychainService,
            s.communityService,
            s.walletAccountService,
            s.networkService,
            s.ensService,
            s.tokenService,
            s.nodeConfigurationService,
            s.mailserversService,
            s.mondrelService,
            s.accountsService,
            s.devicesService};
  }

  main_module::Module* app_ = nullptr;
};

}  // namespace velkor::boot::test
