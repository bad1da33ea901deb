// A store of profiles that cannot be read: the person is told so, in words,
// and offered nothing that would write over it.
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/modules/startup/startup_fixture.h"
#include "qml_bridge/logic/q_qml_application_engine.h"

namespace velkor::startup::test {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An object of the screens (our main.qml) by its objectName.
QObject* screenObject(const char* name) {
  auto& engine =
      *reinterpret_cast<::QQmlApplicationEngine*>(global::GlobalSingleton::engine().vptr());
  if (engine.rootObjects().isEmpty()) return nullptr;
  return engine.rootObjects().last()->findChild<QObject*>(name);
}

TEST_F(StartupTest, ADamagedStoreShowsWhyAndOffersNoScreenThatWritesOverIt) {
  const fs::path store = dataFolder_.path() / "data" / "velkor-backend.sqlite";
  fs::create_directories(store.parent_path());
  const std::string damaged = "this was a store of profiles once" + std::string(4096, '\x5a');
  std::ofstream(store, std::ios::binary) << damaged;

  // The program makes the engine before the modules load, so that they can
  // give the screens their objects.
  (void)global::GlobalSingleton::engine();
  startApp();
  finishTasks();
  const std::string message = view().getProfilesError();
  EXPECT_TRUE(message.starts_with("Your profiles could not be read: ")) << message;
  EXPECT_GT(message.size(), std::string("Your profiles could not be read: ").size());
  // Not the onboarding of a folder without profiles, nor any other screen.
  EXPECT_EQ(stateType(), "NoState");

  // The screens show the message in words, and no screen under it.
  QObject* text = screenObject("profilesErrorText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(QQmlProperty::read(text, "text").toString().toStdString(), message);
  EXPECT_TRUE(QQmlProperty::read(text, "visible").toBool());
  QObject* title = screenObject("screenTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(QQmlProperty::read(title, "visible").toBool());

  // Whatever is pressed, nothing starts and the store stays as it was.
  for (const char* action : {"primary", "secondary", "tertiary", "quaternary", "quinary"}) {
    press(action);
  }
  finishTasks();
  EXPECT_EQ(stateType(), "NoState");
  EXPECT_EQ(readAll(store), damaged);
  bool logged = false;
  for (const auto& line : logs_.lines()) {
    logged |= line.message() == "the stored profiles cannot be read";
  }
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace velkor::startup::test
