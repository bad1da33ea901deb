/*
 * Drives the thread pool with small task procedures and checks where they run, how their answers
 * come back, how teardown behaves and what reaches the log. A test builds an argument naming a
 * receiver and slot, the pool passes it as text to a procedure on a worker, and the procedure
 * decodes it and usually calls finish, which queues the answer. That answer reaches the receiver
 * only while the test thread runs its event loop through waitFor or drainEvents. Procedures report
 * through file-wide counters and vectors, which have to be reset before each use. The later tests
 * call runTask directly or mask JSON values, with no pool involved.
 */
#include "app/core/tasks/threadpool/thread_pool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/core/tasks/qt/finish.h"
#include "app/core/tasks/threadpool/secret_masking.h"
#include "qml_bridge/logic/bridged_type.h"
#include "support/event_loop.h"
#include "support/log_capture.h"
#include "support/wait_until.h"

namespace velkor::core {
namespace {

using namespace std::chrono_literals;

// A service-like object that receives task answers on its slot.
class AnswerReceiver : public qml::Bridged<AnswerReceiver> {
 public:
  static const qml::BridgedType<AnswerReceiver>& bridgedType() {
    using B = qml::BridgedType<AnswerReceiver>;
    // The text "onDone" is what an argument's slot is matched against, so it has to stay equal to
    // the default in argFor; with an unknown slot name nothing is delivered.
    static const B type{"AnswerReceiver",
                        qml::QObject::staticMetaObject(),
                        {},
                        {B::slot("onDone", &AnswerReceiver::onDone)},
                        {}};
    return type;
  }
  // Appends without a lock because answers are delivered on the test thread, which is also the one
  // reading the vectors. Both vectors grow together, so index i describes the same answer in each.
  void onDone(const std::string& answer) {
    answers.push_back(answer);
    slotThreads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> answers;
  std::vector<std::thread::id> slotThreads;
};

// fields() ties JSON member names to struct members for decoding, and the handwritten texts below
// name this type as "EchoTaskArg:ObjectType". The receiver and slot come from the base struct.
// echoTask never reads the password; it is there so a test can check that its value stays out of
// the log.
struct EchoTaskArg : QObjectTaskArg {
  std::string text;
  std::string password;
  static constexpr std::string_view typeName = "EchoTaskArg";
  static constexpr auto fields() {
    return std::tuple{field("text", &EchoTaskArg::text), field("password", &EchoTaskArg::password)};
  }
};

// Shared by countTask and blockingTask; the latter ignores sleepMs and waits on gRelease instead.
struct CountTaskArg : QObjectTaskArg {
  std::int64_t sleepMs = 0;
  static constexpr std::string_view typeName = "CountTaskArg";
  static constexpr auto fields() { return std::tuple{field("sleepMs", &CountTaskArg::sleepMs)}; }
};

struct TimerTaskArg : QObjectTaskArg {
  std::int64_t timeoutInMilliseconds = 0;
  static constexpr std::string_view typeName = "TimerTaskArg";
  static constexpr auto fields() {
    return std::tuple{field("timeoutInMilliseconds", &TimerTaskArg::timeoutInMilliseconds)};
  }
};

// Guards gWorkerThreads and gTimerRuns, which workers append to concurrently. The counters and the
// release flag are atomics and need no lock.
std::mutex gMutex;
std::vector<std::thread::id> gWorkerThreads;
std::atomic<int> gCount{0};
// Gate that holds blockingTask on its worker until a test sets it to true.
std::atomic<bool> gRelease{false};
std::atomic<int> gRunning{0};
std::vector<std::string> gTimerRuns;

// Decoding comes first, so an argument that fails to decode leaves neither a thread entry nor an
// answer. The thread is recorded before finish, so whoever sees the answer can rely on the entry
// being there.
void echoTask(const std::string& text) {
  const auto arg = decode<EchoTaskArg>(text);
  {
    std::lock_guard lock(gMutex);
    gWorkerThreads.push_back(std::this_thread::get_id());
  }
  finish(*arg, arg->text);
}

// Both counters are settled before finish, so a test that has received the answer may read gCount
// at once. The reverse does not hold: gRunning can already be 0 while the answer is not yet
// queued.
void countTask(const std::string& text) {
  const auto arg = decode<CountTaskArg>(text);
  ++gRunning;
  std::this_thread::sleep_for(std::chrono::milliseconds(arg->sleepMs));
  ++gCount;
  --gRunning;
  finish(*arg, std::string("done"));
}

// The wait is bounded to a minute and its result ignored, so a test that fails before setting
// gRelease still ends instead of hanging its pool.
void blockingTask(const std::string& text) {
  const auto arg = decode<CountTaskArg>(text);
  ++gRunning;
  (void)test::waitUntil([] { return gRelease.load(); }, std::chrono::minutes(1), 1ms);
  ++gCount;
  --gRunning;
  finish(*arg, std::string("released"));
}

void throwingTask(const std::string&) { throw std::runtime_error("task failed on purpose"); }

// Calls no finish, so no answer arrives; the test reads gTimerRuns to learn which procedure ran.
void timerTaskOfGeneral(const std::string& text) {
  const auto arg = decode<TimerTaskArg>(text);
  std::lock_guard lock(gMutex);
  gTimerRuns.push_back("general");
}

void timerTaskOfAccounts(const std::string& text) {
  const auto arg = decode<TimerTaskArg>(text);
  std::lock_guard lock(gMutex);
  gTimerRuns.push_back("accounts");
}

class ThreadPoolTest : public ::testing::Test {
 protected:
  // The counters and vectors outlive a single test, so values left by the previous one are cleared
  // here, before this test starts a task.
  void SetUp() override {
    gWorkerThreads.clear();
    gTimerRuns.clear();
    gCount = 0;
    gRunning = 0;
    gRelease = false;
    receiver = qml::makeBridged<AnswerReceiver>();
  }

  // T has to derive from QObjectTaskArg. The receiver travels as the number taskReceiver returns,
  // not as an owning pointer, so the argument does not keep the receiver alive.
  template <typename T>
  T argFor(std::string slot = "onDone") {
    T arg;
    arg.vptr = taskReceiver(*receiver);
    arg.slot = std::move(slot);
    return arg;
  }

  test::LogCapture logs;
  std::shared_ptr<AnswerReceiver> receiver;
  // Declared last so that it is destroyed first, while the receiver and the log capture still
  // exist.
  ThreadPool pool;
};

TEST_F(ThreadPoolTest, HasAtLeastOneBackgroundWorker) {
  // Processors available to this process (an affinity mask narrows them).
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
  const int available = CPU_COUNT(&set);
  EXPECT_GE(pool.workerCount(), 1);
  // With 8 processors available 7 workers are expected; with 1 the difference is 0 and the lower
  // bound of one worker applies.
  EXPECT_EQ(pool.workerCount(), std::max(1, available - 1));
}

TEST(ThreadPoolStart, APoolThatRanNoTaskTearsDownAndDropsLaterTasks) {
  test::LogCapture logs;
  ThreadPool pool;
  // Torn down twice in a row without any task, so neither an idle pool nor a repeated call may
  // hang. The start that follows has to leave exactly one log line.
  pool.teardown();
  pool.teardown();
  pool.startText(R"({"$type":"CountTaskArg:ObjectType","tptr":0})");
  EXPECT_EQ(logs.withMessage("[threadpool] task started after teardown, dropped").size(), 1U);
}

TEST_F(ThreadPoolTest, AnswerRunsOnTheGuiThreadAfterTheWorkerRanTheProcedure) {
  auto arg = argFor<EchoTaskArg>();
  // The escapes are the two UTF-8 bytes of one accented letter, so the text has to survive
  // encoding and decoding byte for byte. A hex escape ends at the first non-hex character, here
  // the l; a following letter from a to f would be swallowed into it.
  arg.text = "h\xc3\xa9llo";
  pool.start(arg, &echoTask);
  ASSERT_TRUE(test::waitFor([&] { return !receiver->answers.empty(); }));
  EXPECT_EQ(receiver->answers, (std::vector<std::string>{"h\xc3\xa9llo"}));
  // The slot has to run on the thread that pumps the event loop, which is this one, while the
  // procedure ran on another.
  EXPECT_EQ(receiver->slotThreads[0], std::this_thread::get_id());
  std::lock_guard lock(gMutex);
  ASSERT_EQ(gWorkerThreads.size(), 1U);
  EXPECT_NE(gWorkerThreads[0], std::this_thread::get_id());
}

TEST_F(ThreadPoolTest, EmptyAnswerArrivesEmpty) {
  auto arg = argFor<EchoTaskArg>();
  pool.start(arg, &echoTask);
  ASSERT_TRUE(test::waitFor([&] { return !receiver->answers.empty(); }));
  EXPECT_EQ(receiver->answers[0], "");
}

TEST_F(ThreadPoolTest, ZeroReceiverOrUnknownSlotDeliversNothing) {
  auto noReceiver = argFor<EchoTaskArg>();
  noReceiver.vptr = 0;
  pool.start(noReceiver, &echoTask);
  pool.start(argFor<EchoTaskArg>("noSuchSlot"), &echoTask);
  pool.start(argFor<EchoTaskArg>(""), &echoTask);
  // Every answer is queued once the pool is down.
  pool.teardown();
  test::drainEvents();
  // All three procedures ran; a missing receiver or slot affects delivery only. The vector is read
  // without the lock because teardown has waited for the workers' tasks.
  EXPECT_EQ(gWorkerThreads.size(), 3U);
  EXPECT_TRUE(receiver->answers.empty());
}

TEST_F(ThreadPoolTest, WaitUntilIdleReturnsOnceEveryStartedTaskEndedAndKeepsThePool) {
  // More tasks than workers, for example 9 for 4 workers, so some have to queue and waitUntilIdle
  // must cover queued tasks as well as running ones.
  const int tasks = 2 * pool.workerCount() + 1;
  auto arg = argFor<CountTaskArg>();
  arg.sleepMs = 20;
  for (int i = 0; i < tasks; ++i) pool.start(arg, &countTask);
  pool.waitUntilIdle();
  EXPECT_EQ(gCount.load(), tasks);
  EXPECT_EQ(gRunning.load(), 0);
  test::drainEvents();
  // Holds only if idle means that finish has returned too, since the answers must already be
  // queued when the events are drained.
  EXPECT_EQ(static_cast<int>(receiver->answers.size()), tasks);
  // The pool still runs what comes next.
  pool.start(argFor<CountTaskArg>(), &countTask);
  ASSERT_TRUE(
      test::waitFor([&] { return static_cast<int>(receiver->answers.size()) == tasks + 1; }));
}

TEST_F(ThreadPoolTest, StartingTheSameArgumentTwiceRunsTwice) {
  auto arg = argFor<CountTaskArg>();
  pool.start(arg, &countTask);
  pool.start(arg, &countTask);
  ASSERT_TRUE(test::waitFor([&] { return receiver->answers.size() == 2; }));
  EXPECT_EQ(gCount.load(), 2);
}

TEST_F(ThreadPoolTest, StartReturnsBeforeTheTaskRuns) {
  const int tasks = pool.workerCount() + 2;  // more than the workers can take at once
  for (int i = 0; i < tasks; ++i) pool.start(argFor<CountTaskArg>(), &blockingTask);
  // If start ran the procedure on the calling thread, the first call would block until the wait
  // timed out and the count would no longer be 0 here.
  EXPECT_EQ(gCount.load(), 0);
  gRelease = true;
  ASSERT_TRUE(test::waitFor([&] { return static_cast<int>(receiver->answers.size()) == tasks; }));
}

TEST_F(ThreadPoolTest, TimerArgumentsShareTheirTypeButRunTheirOwnProcedure) {
  // Both arguments have the same type name, so the procedure has to be picked by the function
  // given to start and not by the type alone.
  pool.start(argFor<TimerTaskArg>(), &timerTaskOfGeneral);
  pool.start(argFor<TimerTaskArg>(), &timerTaskOfAccounts);
  pool.teardown();
  std::lock_guard lock(gMutex);
  // Two workers may run the tasks in either order, so the names are sorted before comparing.
  std::sort(gTimerRuns.begin(), gTimerRuns.end());
  EXPECT_EQ(gTimerRuns, (std::vector<std::string>{"accounts", "general"}));
}

TEST_F(ThreadPoolTest, TeardownRunsEveryQueuedTaskAndWaitsForRunningOnes) {
  // With 3 workers this is 15 tasks, far more than can run at once, so most are still waiting when
  // teardown is called and must run all the same.
  const int tasks = 4 * pool.workerCount() + 3;
  auto arg = argFor<CountTaskArg>();
  arg.sleepMs = 20;
  for (int i = 0; i < tasks; ++i) pool.start(arg, &countTask);
  pool.teardown();
  EXPECT_EQ(gCount.load(), tasks);
  EXPECT_EQ(gRunning.load(), 0);
  pool.teardown();  // a second teardown does nothing

  // After teardown a start has no pool to run on: it is dropped at once.
  pool.start(arg, &countTask);
  EXPECT_EQ(logs.withMessage("[threadpool] task started after teardown, dropped").size(), 1U);
  EXPECT_EQ(gCount.load(), tasks);
}

TEST_F(ThreadPoolTest, TeardownWaitsForABlockedTask) {
  pool.start(argFor<CountTaskArg>(), &blockingTask);
  // Makes sure the task is already on a worker; otherwise teardown might meet it while it is still
  // queued, which is a different case.
  ASSERT_TRUE(test::waitFor([] { return gRunning.load() == 1; }));
  // The release has to come from another thread because teardown blocks this one until the task
  // ends. The delay lets teardown begin first.
  std::thread releaser([] {
    std::this_thread::sleep_for(50ms);
    gRelease = true;
  });
  pool.teardown();
  releaser.join();
  EXPECT_EQ(gCount.load(), 1);
}

TEST_F(ThreadPoolTest, AnswersOfTasksEndingAfterTeardownBeganAreDropped) {
  // Shutdown order: the receiver goes first, then the pool is torn down while
  // its task still runs. A new object may take the old address meanwhile; the
  // late answer must reach nobody.
  pool.start(argFor<CountTaskArg>(), &blockingTask);
  ASSERT_TRUE(test::waitFor([] { return gRunning.load() == 1; }));
  std::weak_ptr<AnswerReceiver> watch = receiver;
  receiver->dispose();
  receiver.reset();
  // Shows that the fixture held the last reference, so the receiver is really destroyed and its
  // memory can be reused.
  EXPECT_TRUE(watch.expired());
  std::vector<std::shared_ptr<AnswerReceiver>> others;
  // Sixteen new receivers make it likelier that one lands on the freed address, where an answer
  // delivered by address alone would show up.
  for (int i = 0; i < 16; ++i) others.push_back(qml::makeBridged<AnswerReceiver>());
  std::thread releaser([] {
    std::this_thread::sleep_for(20ms);
    gRelease = true;
  });
  pool.teardown();
  releaser.join();
  test::drainEvents();
  EXPECT_EQ(gCount.load(), 1);
  for (const auto& other : others) EXPECT_TRUE(other->answers.empty());
}

TEST_F(ThreadPoolTest, AnswerQueuedForAReceiverDeletedBeforeDeliveryIsDropped) {
  pool.start(argFor<CountTaskArg>(), &countTask);
  // No events are processed between this call and the drain below, which leaves a gap in which the
  // receiver can be destroyed.
  pool.teardown();  // the answer is queued now, not yet delivered
  std::weak_ptr<AnswerReceiver> watch = receiver;
  receiver->dispose();
  receiver.reset();
  auto other = qml::makeBridged<AnswerReceiver>();
  test::drainEvents();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(other->answers.empty());
}

TEST_F(ThreadPoolTest, FailingProcedureIsLoggedAndTheWorkerGoesOn) {
  // The id returned by add goes into the text as tptr, since a procedure runs only when type and
  // id both match a registration. No argument struct is needed because the procedure throws
  // without reading its text.
  pool.startText(R"({"$type":"ThrowingTaskArg:ObjectType","tptr":)" +
                 std::to_string(TaskRegistry::add("ThrowingTaskArg:ObjectType", &throwingTask)) +
                 "}");
  pool.teardown();
  const auto lines = logs.withMessage("[threadpool task thread] exception");
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_EQ(lines[0].level, logging::LogLevel::Error);
  EXPECT_EQ(lines[0].topic(), "task-threadpool");
  EXPECT_EQ(lines[0].property("error"), "task failed on purpose");
}

TEST_F(ThreadPoolTest, ArgumentOfTheWrongKindEndsTheTaskWithoutAnswerAndTheNextOneRuns) {
  TaskRegistry::add("EchoTaskArg:ObjectType", &echoTask);
  // The field text holds a number where a string is expected, so decode throws inside echoTask,
  // before anything is recorded or answered.
  pool.startText(R"({"$type":"EchoTaskArg:ObjectType","text":5,"password":"pw-9","vptr":)" +
                 std::to_string(taskReceiver(*receiver)) + R"(,"slot":"onDone","tptr":)" +
                 std::to_string(TaskRegistry::idOf(&echoTask)) + "}");
  EchoTaskArg good = argFor<EchoTaskArg>();
  good.text = "next";
  pool.start(good, &echoTask);
  ASSERT_TRUE(test::waitFor([&] { return !receiver->answers.empty(); }));
  // With several workers the good task may finish before the bad one. Teardown ensures that the
  // failure has been logged, and the drain then exposes any unexpected second answer.
  pool.teardown();
  test::drainEvents();
  EXPECT_EQ(receiver->answers, std::vector<std::string>{"next"});
  const auto lines = logs.withMessage("[threadpool task thread] exception");
  ASSERT_EQ(lines.size(), 1U);
  // The reading failure names its kind, position and field, and no value.
  const std::string error = lines[0].property("error").value_or("");
  // Column 42 is the digit 5: the type member with its brace and comma fills columns 1 to 34, the
  // quoted name text 35 to 40 and the colon 41. Changing the start of the JSON text moves this
  // number.
  EXPECT_NE(error.find("UnexpectedTokenError (line 1, column 42, at .text)"), std::string::npos)
      << error;
  EXPECT_NE(error.find("expected string"), std::string::npos) << error;
  EXPECT_EQ(lines[0].line.find("pw-9"), std::string::npos);
}

struct WorkerCase {
  const char* name;
  std::string text;
  std::vector<std::string> messages;  // the task-threadpool lines, in order
  const char* messageType;            // of the DEBUG line, when there is one
};

// Names the case in test listings.
void PrintTo(const WorkerCase& c, std::ostream* os) { *os << c.name; }

class RunTaskTest : public ::testing::TestWithParam<WorkerCase> {};

TEST_P(RunTaskTest, WritesThePoolsLogLinesAndRunsNothing) {
  test::LogCapture logs;
  TaskRegistry::add("EchoTaskArg:ObjectType", &echoTask);
  // This suite does not use the ThreadPoolTest fixture, so entries left by earlier tests are
  // cleared here. runTask works on the calling thread, so no lock is needed.
  gWorkerThreads.clear();
  runTask(GetParam().text);
  const auto lines = logs.topicLines("task-threadpool");
  std::vector<std::string> messages;
  for (const auto& line : lines) messages.push_back(line.message());
  EXPECT_EQ(messages, GetParam().messages);
  if (!lines.empty() && lines[0].level == logging::LogLevel::Debug) {
    // The fallback "?" separates a missing property from an empty one: cases without a usable type
    // expect the property to be present and empty.
    EXPECT_EQ(lines[0].property("messageType").value_or("?"), GetParam().messageType);
    EXPECT_TRUE(lines[0].property("threadid").has_value());
  }
  EXPECT_TRUE(gWorkerThreads.empty());
}

const std::string kInitiating = "[threadpool task thread] initiating task";
const std::string kUnknown = "[threadpool task thread] unknown message";
const std::string kParsing = "[threadpool task thread] parsing task arg";

// Only text that fails to parse gives the parsing line, and then nothing else. [1,2] is valid
// JSON, so it gets the initiating line and then the unknown one. A known type is refused as well
// when its tptr is absent, zero or a number the registry did not issue.
INSTANTIATE_TEST_SUITE_P(
    Texts, RunTaskTest,
    ::testing::Values(WorkerCase{"NotJson", "{\"$type\":", {kParsing}, ""},
                      WorkerCase{"NoType", R"({"tptr":5})", {kInitiating, kUnknown}, ""},
                      WorkerCase{"UnknownType",
                                 R"({"$type":"NoSuchTaskArg:ObjectType","tptr":5})",
                                 {kInitiating, kUnknown},
                                 "NoSuchTaskArg:ObjectType"},
                      WorkerCase{"KnownTypeWithoutProcedureId",
                                 R"({"$type":"EchoTaskArg:ObjectType"})",
                                 {kInitiating, kUnknown},
                                 "EchoTaskArg:ObjectType"},
                      WorkerCase{"KnownTypeWithZeroProcedureId",
                                 R"({"$type":"EchoTaskArg:ObjectType","tptr":0})",
                                 {kInitiating, kUnknown},
                                 "EchoTaskArg:ObjectType"},
                      WorkerCase{"KnownTypeWithForeignAddress",
                                 R"({"$type":"EchoTaskArg:ObjectType","tptr":4198400})",
                                 {kInitiating, kUnknown},
                                 "EchoTaskArg:ObjectType"},
                      WorkerCase{"NotAnObject", R"([1,2])", {kInitiating, kUnknown}, ""},
                      WorkerCase{
                          "TypeNotText", R"({"$type":7,"tptr":1})", {kInitiating, kUnknown}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaskLogMaskingTest, SecretsNeverReachALogLine) {
  test::LogCapture logs;
  const std::string text =
      R"({"$type":"NoSuchTaskArg:ObjectType","password":"pw-1","nested":{"mnemonic":"seed words here",)"
      R"("list":[{"privateKey":"0xkey"},{"pin":"123456","puk":"12345678"}]},"hashedCurrentPassword":"h-2",)"
      R"("newPassword":"pw-3","apiKey":"key-4","seedPhrase":"seed-5","pairingCode":"code-6","keep":"visible"})";
  runTask(text);
  // Cutting three characters leaves the last string unterminated, so parsing fails and one line is
  // written.
  runTask(text.substr(0, text.size() - 3));  // not JSON: only the position is logged
  const auto lines = logs.topicLines("task-threadpool");
  // Two lines come from the first call, initiating and unknown, and one from the second. Both
  // lines of the first call carry the masked argument, which the checks at the end rely on.
  ASSERT_EQ(lines.size(), 3U);
  for (const auto& line : lines) {
    for (const char* secret : {"pw-1", "seed words", "0xkey", "123456", "12345678", "h-2", "pw-3",
                               "key-4", "seed-5", "code-6"}) {
      EXPECT_EQ(line.line.find(secret), std::string::npos) << secret << " in " << line.line;
    }
  }
  EXPECT_NE(lines[0].line.find("visible"), std::string::npos);
  EXPECT_NE(lines[0].line.find("******"), std::string::npos);
  EXPECT_NE(lines[1].line.find("******"), std::string::npos);
}

// The device-pairing receiver's task carries the node configuration as a text
// member: its provider keys and the tokens in its provider addresses stay out
// of the DEBUG line, the rest of it stays readable.
TEST(TaskLogMaskingTest, ProviderTokensInsideAConfigurationTextAreMasked) {
  test::LogCapture logs;
  const std::string token = "tok-0123456789abcdef";
  const nlohmann::ordered_json nodeConfig = {
      {"WalletConfig",
       {{"OpenseaAPIKey", token},
        {"InfuraAPIKey", token},
        {"InfuraAPIKeySecret", token},
        {"AlchemyAPIKeys", {{"10", token}}}}},
      {"ShhextConfig", {{"VerifyENSURL", "https://mainnet.infura.io/v3/" + token}}},
      {"UpstreamConfig", {{"URL", "https://mainnet.infura.io/v3/" + token}}},
      {"Networks",
       {{{"chainId", 1},
         {"rpcUrl", "https://eth-archival.gateway.pokt.network/v1/lb/" + token},
         {"fallbackUrl", "https://mainnet.infura.io/v3/" + token},
         {"blockExplorerUrl", "https://etherscan.io/"}}}},
      {"Name", "VelkorDesktop"}};
  const nlohmann::ordered_json config = {
      {"receiverConfig", {{"nodeConfig", nodeConfig}, {"deviceType", "desktop"}}}};
  const nlohmann::ordered_json arg = {{"$type", "AsyncInputConnectionStringArg:ObjectType"},
                                      {"connectionString", "vp1:abc"},
                                      {"configJSON", config.dump()},
                                      {"tptr", 5}};
  runTask(arg.dump());
  const auto lines = logs.topicLines("task-threadpool");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].level, logging::LogLevel::Debug);
  for (const auto& logged : lines) {
    const std::string& line = logged.line;
    EXPECT_EQ(line.find(token), std::string::npos) << line;
    EXPECT_EQ(line.find("vp1:abc"), std::string::npos) << line;
    // Plain fragments are searched because quotes inside the embedded text are escaped in the log.
    // The search is case-sensitive, so "desktop" is matched by the device type and not by the
    // name.
    for (const char* kept : {"VelkorDesktop", "mainnet.infura.io", "etherscan.io", "desktop"}) {
      EXPECT_NE(line.find(kept), std::string::npos) << kept << " in " << line;
    }
  }
}

TEST(TaskLogMaskingTest, EveryKnownSecretKeyIsMaskedAtAnyDepth) {
  for (const std::string_view key : secretKeys()) {
    const std::string k(key);
    // Places the key twice: inside an object in an array, holding a string, and at the top level,
    // holding an object. In the second case the whole object has to be replaced by the mask
    // string, not just the values in it.
    auto value = nlohmann::ordered_json::parse(R"({"a":{"b":[{")" + k + R"(":"x"}]},")" + k +
                                               R"(":{"inner":1}})");
    maskSecrets(value);
    EXPECT_EQ(value["a"]["b"][0][std::string(key)], std::string(kSecretMask)) << key;
    EXPECT_EQ(value[std::string(key)], std::string(kSecretMask)) << key;
  }
}

}  // namespace
}  // namespace velkor::core
