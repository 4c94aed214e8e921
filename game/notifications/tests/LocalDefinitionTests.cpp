// Local definitions: their requests, the reminders' shared throttle and the collection's passes.
#include "game/notifications/tests/NotificationsTestSupport.h"

namespace VNT::Notifications::Testing {
namespace {

class LocalDefinitions : public NotificationsTest {};

// Both Create and Cancel take an optional condition that is evaluated first; when it is false, no
// message goes out and the run counter stays where it was.
TEST_F(LocalDefinitions, CancelPendingOnSchedulePrecedesEachRequestAndAFalseConditionPublishesNothing) {
  auto plain = Definition<ScriptedDefinition>(4, "4");
  auto cancelling = Definition<ScriptedDefinition>(9, "9");
  cancelling->cancelPendingOnSchedule = true;
  cancelling->shouldReschedule = true;
  cancelling->data.Add("collectionid", "12");
  auto collection = CollectionOf({plain, cancelling});
  collection->Initialize();

  // The task is already complete on return, so a caller that awaits a refused Create does not
  // wait.
  EXPECT_TRUE(plain->Create([] { return false; }).IsCompleted());
  EXPECT_TRUE(log->lines.empty()) << "a false condition runs nothing";
  EXPECT_EQ(plain->runs, 0);

  plain->Create([] { return true; });
  cancelling->Create();
  cancelling->Create();
  // Each entry gives the id, the delay in seconds and the title. The two calls on definition 9
  // give two pairs, with the cancellation in front; definition 4 lacks the flag and has no
  // "cancel".
  EXPECT_EQ(log->lines, (Lines{"schedule 4 in 60 T4", "cancel 9", "schedule 9 in 60 T9", "cancel 9", "schedule 9 in 60 T9"}));
  // The last request, from definition 9, shows that the body, the reschedule flag and the data of
  // the definition travel with the message.
  const auto& request = log->schedules.back();
  EXPECT_EQ(request.body, "B9");
  EXPECT_TRUE(request.shouldReschedule);
  EXPECT_EQ(request.data.At("collectionid"), "12");

  log->lines.clear();
  plain->Cancel([] { return false; });
  plain->Cancel([] { return true; });
  EXPECT_EQ(log->lines, (Lines{"cancel 4"}));
}

// "T" holds the server time of the last reminder that was scheduled, whichever reminder it was,
// and each reminder measures its own period from there. Reminder b, with a period of 7200, is held
// at 7300 because a stored 900 (7300 - 900 = 6400) and runs at 8100, where the difference is
// exactly 7200: reaching the period is enough.
TEST_F(LocalDefinitions, RemindersShareOneThrottleTimeAcrossTypes) {
  auto a = Definition<TestReminder>(1, "A");
  a->_canRescheduleAfterPeriod = 600;
  a->_delayBeforeSendingNotification = 3600;
  auto b = Definition<TestReminder>(2, "B");
  b->_canRescheduleAfterPeriod = 7200;
  b->_delayBeforeSendingNotification = 7200;
  b->cancelPendingOnSchedule = true;
  CollectionOf({a, b})->Initialize();
  // Moves the server time through its offset while the device clock stays at kNow. The offset is
  // absolute, so the table can go from 3600 back to 900.
  auto serverAt = [](int64_t seconds) {
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(seconds);
  };
  const int64_t t = kNow;  // the server clock follows the device clock at offset 0
  ASSERT_FALSE(prefs->HasKey("T"));

  struct Step {
    int64_t at;  // seconds after t
    std::shared_ptr<TestReminder> reminder;
    Lines published;
    // A held run leaves this value as it was; otherwise repeated attempts would keep pushing the
    // next reminder back.
    int64_t stored;  // "T" afterwards, as seconds after t
  } steps[] = {
      {0, a, {"schedule 1 in 3600 TA"}, 0},                // no "T": schedules, stores the server time
      {3600, b, {}, 0},                                    // held: not even its cancellation
      {900, a, {"schedule 1 in 3600 TA"}, 900},
      {7300, b, {}, 900},                                  // 6400 s since the last reminder: held again
      {8100, b, {"cancel 2", "schedule 2 in 7200 TB"}, 8100},
  };
  for (const auto& step : steps) {
    serverAt(step.at);
    log->lines.clear();
    step.reminder->Create();
    EXPECT_EQ(log->lines, step.published) << "at t + " << step.at;
    EXPECT_EQ(prefs->GetLong("T"), t + step.stored) << "at t + " << step.at;
  }
}

TEST_F(LocalDefinitions, APassRunsTheMatchingDefinitionsTogetherAndReportsOneFailure) {
  auto first = Definition<ScriptedDefinition>(1, "1");
  auto failing = Definition<ScriptedDefinition>(2, "2");
  failing->fails = true;
  auto waiting = Definition<ScriptedDefinition>(3, "3");
  // Keeps this run open until the gate is set, so the test can look at the pass while it is still
  // going on.
  waiting->gate = std::make_shared<Engine::TaskCompletionSource<void>>();
  auto skipped = Definition<ScriptedDefinition>(4, "4", ScheduleType::Manual);
  auto collection = CollectionOf({first, failing, waiting, skipped});
  collection->Initialize();

  auto pass = collection->ScheduleByPredicateAsync(
      [](const LocalMobileNotificationDefinition& d) { return d.scheduleType == ScheduleType::OnForeground; });
  // Definition 2 fails ahead of this one in the list, and still this run has begun: a failure does
  // not keep later definitions from starting.
  EXPECT_EQ(waiting->runs, 1) << "every run starts at once";
  waiting->gate->TrySetResult();
  ASSERT_TRUE(engine.RunUntil([&] { return pass.IsCompleted(); }));
  EXPECT_EQ(pass.Status(), Engine::TaskStatus::Succeeded) << "the pass completes normally";
  EXPECT_EQ(log->lines, (Lines{"schedule 1 in 60 T1", "schedule 3 in 60 T3"}));
  EXPECT_EQ(skipped->runs, 0);
  const auto reports = crashes->NonFatalReports();
  ASSERT_EQ(reports.size(), 1u);
  try {
    // The report is an exception pointer, so it has to be rethrown to read its type and text. Any
    // other type would leave the catch unmatched and fail the test.
    std::rethrow_exception(reports[0]);
  } catch (const Engine::InvalidOperationException& error) {
    EXPECT_STREQ(error.what(), "run 2 failed");
  }
  EXPECT_EQ(collection->GetById(3), waiting);
  EXPECT_EQ(collection->GetById(7), nullptr);
}

}  // namespace
}  // namespace VNT::Notifications::Testing
