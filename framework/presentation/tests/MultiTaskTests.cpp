/*
 * Exercises the presenter's ExecuteAsync when it is given several tasks at once. The tasks are
 * awaited together; on success their values go to an optional completion and come back as a tuple,
 * and on failure the error is dispatched to a toast or the log, handed to an optional failure
 * callback, and the call still ends successfully with default values. The fixture supplies the
 * presenter and a recorder that collects the toasts. Tasks are either finished beforehand or
 * driven by a TaskCompletionSource, so each test controls exactly when the call can proceed.
 */
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "framework/actions/ValidationException.h"
#include "framework/actions/ValidationReasonException.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/presentation/tests/PresenterTestSupport.h"

namespace Orvex::Presentation {
namespace {

using Engine::Task;
using Engine::TaskCompletionSource;

class MultiTaskExecution : public Testing::PresenterFixture {};

// Wraps a value in a task that is already finished, so a call made only of these has nothing to
// wait for.
template <class T>
Task<T> Done(T value) {
  return Task<T>::FromResult(std::move(value));
}

// Nothing is pending, so the completion runs inside ExecuteAsync and the result can be read on the
// next line without pumping frames.
TEST_F(MultiTaskExecution, AllTasksCompleteAtTheCallSettlesBeforeReturning) {
  std::vector<std::string> seen;
  auto call = presenter->ExecuteAsync(Done(1), Done(std::string("two")), Done(true),
                                      [&](const int& a, const std::string& b, const bool& c) {
                                        seen = {std::to_string(a), b, c ? "true" : "false"};
                                      });
  ASSERT_TRUE(call.IsCompletedSuccessfully());
  EXPECT_EQ(call.Result(), std::make_tuple(1, std::string("two"), true));
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "two", "true"}));
  EXPECT_TRUE(recorder->toasts.empty());
}

// The sources finish in the order 3, 1, 2. After two of them the call is still open; the last one
// closes it, and both the callback arguments and the tuple follow the order of the arguments,
// giving 1, 2, 3.
TEST_F(MultiTaskExecution, ResultsAreInTaskOrderWhateverTheOrderOfCompletion) {
  TaskCompletionSource<int> first, second, third;
  std::vector<int> seen;
  auto call = presenter->ExecuteAsync(first.Task(), second.Task(), third.Task(),
                                      [&](const int& a, const int& b, const int& c) { seen = {a, b, c}; });
  third.TrySetResult(3);
  first.TrySetResult(1);
  EXPECT_FALSE(call.IsCompleted());
  second.TrySetResult(2);
  ASSERT_TRUE(call.IsCompletedSuccessfully());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(call.Result(), std::make_tuple(1, 2, 3));
}

TEST_F(MultiTaskExecution, WithoutCompletionTheValuesAreYielded) {
  auto flagAndReference = presenter->ExecuteAsync(Done(true), Done(std::make_shared<int>(5)));
  ASSERT_TRUE(flagAndReference.IsCompletedSuccessfully());
  EXPECT_TRUE(std::get<0>(flagAndReference.Result()));
  EXPECT_EQ(*std::get<1>(flagAndReference.Result()), 5);
  // A task whose own value is a tuple stays one element of the result and is not flattened.
  // Element 0 is the pair of 9 and (1, 2), so reaching (1, 2) takes two std::get calls.
  auto tupleAndReference =
      presenter->ExecuteAsync(Done(std::make_tuple(int64_t{9}, std::make_tuple(1, 2))), Done(std::string("r")));
  EXPECT_EQ(std::get<1>(std::get<0>(tupleAndReference.Result())), std::make_tuple(1, 2));
  EXPECT_TRUE(recorder->toasts.empty());
}

// A result holds at most seven values side by side, with the rest in a nested tuple at index 7.
// Eight tasks give 1 to 7 plus a tuple holding 8, yet the completion still receives eight flat
// arguments. Code that reads the result by index must follow the nesting, while completions need
// not.
TEST_F(MultiTaskExecution, EightAndFifteenTasksNestTheirResultsButNotTheCompletion) {
  std::vector<int> seen;
  auto eight = presenter->ExecuteAsync(
      Done(1), Done(2), Done(3), Done(4), Done(5), Done(6), Done(7), Done(8),
      [&](const int& a, const int& b, const int& c, const int& d, const int& e, const int& f, const int& g,
          const int& h) { seen = {a, b, c, d, e, f, g, h}; });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  static_assert(std::is_same_v<decltype(eight)::ValueType,
                               std::tuple<int, int, int, int, int, int, int, std::tuple<int>>>);
  EXPECT_EQ(std::get<6>(eight.Result()), 7);
  EXPECT_EQ(std::get<7>(eight.Result()), std::make_tuple(8));

  // Fifteen tasks nest twice: 1 to 7 outside, then a tuple of eight elements with 8 to 14 and, as
  // its last element, a tuple holding only 15.
  auto fifteen = presenter->ExecuteAsync(Done(1), Done(2), Done(3), Done(4), Done(5), Done(6), Done(7), Done(8),
                                         Done(9), Done(10), Done(11), Done(12), Done(13), Done(14), Done(15));
  const auto result = fifteen.Result();
  const auto& rest = std::get<7>(result);
  static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(rest)>> == 8);
  EXPECT_EQ(std::get<0>(rest), 8);
  EXPECT_EQ(std::get<6>(rest), 14);
  EXPECT_EQ(std::get<7>(rest), std::make_tuple(15));

  // The nested part keeps each task's own type, so the remainder of nine tasks is an int and a
  // string.
  auto nine = presenter->ExecuteAsync(Done(1), Done(2), Done(3), Done(4), Done(5), Done(6), Done(7), Done(8),
                                      Done(std::string("nine")));
  EXPECT_EQ(std::get<7>(nine.Result()), std::make_tuple(8, std::string("nine")));
}

// One failure discards the values of the tasks that succeeded: the first and third pointers are
// set, yet the result is three nulls. The call reports success, so a caller learns of the error
// through the failure callback and not from the task's status.
TEST_F(MultiTaskExecution, TheSecondOfThreeFailingWithAValidationError) {
  std::vector<std::string> events;
  // The recorder and the failure callback append to the same list, which is how the order of toast
  // and callback becomes visible.
  recorder->events = &events;
  TaskCompletionSource<std::shared_ptr<int>> second;
  bool completed = false;
  std::exception_ptr failure;
  auto call = presenter->ExecuteAsync(
      Done(std::make_shared<int>(1)), second.Task(), Done(std::make_shared<int>(3)),
      [&](const auto&, const auto&, const auto&) { completed = true; },
      [&](std::exception_ptr e) {
        failure = e;
        events.push_back("failure");
      });
  // Kept in a variable so the test can compare exception pointers: the callback must receive this
  // same exception object, not a copy or a wrapper.
  auto error = std::make_exception_ptr(Actions::ValidationException("Roster is full"));
  second.TrySetException(error);
  ASSERT_TRUE(call.IsCompletedSuccessfully());
  EXPECT_EQ(call.Result(), std::make_tuple(nullptr, nullptr, nullptr));
  EXPECT_FALSE(completed);
  EXPECT_EQ(failure, error);
  ASSERT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(recorder->toasts[0].message.id, "ValidationException");
  EXPECT_EQ(recorder->toasts[0].message.priority, OverlayPriority::High);
  EXPECT_EQ(recorder->toasts[0].content.rawText, "Roster is full");
  EXPECT_EQ(events, (std::vector<std::string>{"toast:ValidationException", "failure"}));
}

// The multi-task forms apply the single-task dispatch; only the ValidationException toast's id
// differs (fixed), while API refusals and validation reasons keep their own ids.
TEST_F(MultiTaskExecution, DispatchDiffersFromTheSingleTaskFormOnlyInTheValidationToastId) {
  // One error with the outcome expected from both forms. Rows that leave the id lists out expect
  // no toast, and logged stays 0 unless the error should reach the console as an exception.
  struct Row {
    std::string name;
    std::exception_ptr error;
    std::vector<std::string> multiIds, singleIds;
    size_t logged = 0;
  };
  // The message of an API refusal without a code. The row with an empty code expects the same text
  // as its toast id, so an empty code is treated like a missing one.
  const std::string apiMessage = Core::ApiValidationException(std::nullopt).Message();
  const std::vector<Row> rows = {
      {.name = "validation", .error = std::make_exception_ptr(Actions::ValidationException("A")),
       .multiIds = {"ValidationException"}, .singleIds = {"A"}},
      {.name = "api code", .error = std::make_exception_ptr(Core::ApiValidationException("user-notfound")),
       .multiIds = {"user-notfound"}, .singleIds = {"user-notfound"}},
      {.name = "api empty code", .error = std::make_exception_ptr(Core::ApiValidationException("")),
       .multiIds = {apiMessage}, .singleIds = {apiMessage}},
      {.name = "reason", .error = std::make_exception_ptr(Actions::ValidationReasonException("K_V")),
       .multiIds = {"K_V"}, .singleIds = {"K_V"}},
      {.name = "cancelled", .error = std::make_exception_ptr(Engine::OperationCanceledException())},
      {.name = "not found", .error = std::make_exception_ptr(Core::NotFoundException())},
      {.name = "other", .error = std::make_exception_ptr(Engine::InvalidOperationException("x")), .logged = 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    for (bool multi : {true, false}) {
      // The recorder outlives each pass, so its toasts are cleared here, while the console capture
      // and the failure count are created anew.
      recorder->toasts.clear();
      Engine::ConsoleCapture console;
      int failures = 0;
      auto onFailure = [&](std::exception_ptr e) {
        EXPECT_EQ(e, row.error);
        ++failures;
      };
      if (multi) {
        // The empty braces stand for no completion. The first task yields 1, but the failing
        // second one resets the whole result to (0, 0).
        auto call = presenter->ExecuteAsync(Done(1), Task<int>::FromException(row.error), {}, onFailure);
        EXPECT_EQ(call.Result(), std::make_tuple(0, 0));
      } else {
        auto call = presenter->ExecuteAsync(Task<int>::FromException(row.error), {}, onFailure);
        EXPECT_EQ(call.Result(), 0);
      }
      std::vector<std::string> ids;
      for (const auto& t : recorder->toasts) ids.push_back(t.message.id);
      EXPECT_EQ(ids, multi ? row.multiIds : row.singleIds) << (multi ? "several tasks" : "one task");
      EXPECT_EQ(failures, 1);
      size_t logged = 0;
      // The comparison adds 1 for an exception entry and 0 for other kinds, so ordinary log lines
      // do not affect the count.
      for (const auto& e : console.Entries()) logged += e.type == Engine::LogType::Exception;
      EXPECT_EQ(logged, row.logged);
    }
  }
}

// Covers errors thrown by the callbacks themselves. A throwing completion is logged, reaches the
// failure callback once and resets the result, even though both tasks succeeded.
TEST_F(MultiTaskExecution, CompletionFaultAndFailureFaults) {
  Engine::ConsoleCapture console;
  std::vector<std::exception_ptr> failures;
  auto faulting = presenter->ExecuteAsync(
      Done(1), Done(2), [](const int&, const int&) { throw Actions::ValidationException("in completion"); },
      [&](std::exception_ptr e) { failures.push_back(e); });
  EXPECT_EQ(faulting.Result(), std::make_tuple(0, 0));
  EXPECT_EQ(failures.size(), 1u);
  EXPECT_TRUE(recorder->toasts.empty()) << "a completion fault is logged, not toasted";
  EXPECT_EQ(console.Entries().size(), 1u);

  // failure throws a validation reason after the completion fault: dispatched, toast, second call.
  failures.clear();
  auto again = presenter->ExecuteAsync(
      Done(1), Done(2), [](const int&, const int&) { throw Engine::InvalidOperationException("c"); },
      [&](std::exception_ptr e) {
        failures.push_back(e);
        // Throws on the first call only. The new error is dispatched in its own right, which shows
        // the toast and calls this function again; the second call returns normally, so the call
        // ends successfully with two recorded failures.
        if (failures.size() == 1) throw Actions::ValidationReasonException("Second_Reason");
      });
  EXPECT_TRUE(again.IsCompletedSuccessfully());
  EXPECT_EQ(failures.size(), 2u);
  ASSERT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(recorder->toasts[0].message.id, "Second_Reason");

  // This failure callback throws each time it is called, so its error escapes and the returned
  // task ends faulted instead of yielding default values.
  auto faulted = presenter->ExecuteAsync(Done(1), Task<int>::FromException(Engine::InvalidOperationException("t")),
                                         {}, [](std::exception_ptr) { throw Engine::FormatException("f"); });
  EXPECT_TRUE(faulted.IsFaulted());
}

// Unbinding does not cancel work in flight. The completion still runs with the real values, but
// the presenter's view is null by then, so a completion that touches the view must check it first.
TEST_F(MultiTaskExecution, UnbindWhileTheTasksRunChangesNothingOfTheCall) {
  presenter->Bind(view);
  TaskCompletionSource<int> a, b;
  bool completed = false;
  auto call = presenter->ExecuteAsync(a.Task(), b.Task(), [&](const int&, const int&) {
    completed = true;
    EXPECT_EQ(presenter->_view(), nullptr);
  });
  presenter->Unbind();
  a.TrySetResult(1);
  b.TrySetResult(2);
  EXPECT_TRUE(completed);
  EXPECT_EQ(call.Result(), std::make_tuple(1, 2));

  TaskCompletionSource<int> c;
  // The returned task is dropped on purpose: the call carries on without it, and its error still
  // produces a toast after Unbind.
  presenter->ExecuteAsync(Done(1), c.Task());
  c.TrySetException(Actions::ValidationException("late"));
  EXPECT_EQ(recorder->toasts.size(), 1u) << "the toast of a call ending after Unbind";
}

}  // namespace
}  // namespace Orvex::Presentation
