/*
 * Pins how a presenter's ExecuteAsync turns the outcome of a task into a result, toasts, log
 * entries and callbacks, how binding governs the view it hands out, and which values count as
 * empty data. The fixture's bus carries a recorder that replays a toast's builder into a recording
 * view, so tests compare ids and text. The failure table runs against finished and pending tasks
 * alike, since both paths must behave the same. Toasts and failure callbacks write into one event
 * list, which fixes their order: toast first. Later tests drop the view, the presenter or the task
 * source during a load to pin who keeps whom alive.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/net/HTTPRequest.h"
#include "engine/net/SocketException.h"
#include "framework/actions/ValidationException.h"
#include "framework/actions/ValidationReasonException.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/presentation/tests/PresenterTestSupport.h"

namespace Orvex::Presentation {
namespace {

using Testing::PresenterFixture;
using Testing::TestPresenter;
using Testing::TestView;

// A subclass with nothing of its own. Its table row expects the same kind of toast as its base
// class gets, so the policy has to match derived exceptions too, not just the exact type.
class DerivedValidationException : public Actions::ValidationException {
 public:
  using ValidationException::ValidationException;
};

// One row of the failure dispatch: the error, and what the policy does with it.
struct DispatchCase {
  std::string name;
  // A factory, not a ready exception: each run of a row makes a fresh exception object, so the
  // identity check in the dispatch test speaks only about that run.
  std::function<std::exception_ptr()> error;
  // When false, no toast may be published at all and the toast fields below are not compared.
  bool toast = false;
  std::string toastId;       // single-task form
  std::string multiToastId;  // forms over several tasks
  // At most one of the two is filled in a row: rawText for a message shown as it is, text for a
  // localized "table/key". Both blank means the builder wrote no text.
  std::string rawText, text;
  // The recording view counts every setter, icon and title included, so 1 together with a matching
  // text shows that nothing else was set.
  int builderCalls = 0;
  bool logged = false;
};

// E has to be the concrete exception type: make_exception_ptr copies by static type, so an
// argument seen through a base class would be sliced and take another branch of the dispatch.
template <class E>
std::function<std::exception_ptr()> Make(E e) {
  return [e] { return std::make_exception_ptr(e); };
}

// Read from the exception itself so that the table does not repeat its wording. An empty code and
// an absent code both fall back to this message as the toast id.
const std::string kApiMessage = Core::ApiValidationException(std::nullopt).Message();

// The API rows lean on the fixture's "api-errors" table, which holds just "user-notfound": that
// code becomes a localized text, while "franchise-full" has no entry and is shown raw. With an
// empty or absent code a toast still goes out, but its builder sets nothing. The last five rows
// publish no toast, and of these only the unexpected kind is logged.
std::vector<DispatchCase> DispatchTable() {
  return {
      {.name = "validation", .error = Make(Actions::ValidationException("Name taken")), .toast = true,
       .toastId = "Name taken", .multiToastId = "ValidationException", .rawText = "Name taken", .builderCalls = 1},
      {.name = "derived validation", .error = Make(DerivedValidationException("Too short")), .toast = true,
       .toastId = "Too short", .multiToastId = "ValidationException", .rawText = "Too short", .builderCalls = 1},
      {.name = "api code with entry", .error = Make(Core::ApiValidationException("user-notfound")), .toast = true,
       .toastId = "user-notfound", .multiToastId = "user-notfound", .text = "api-errors/user-notfound",
       .builderCalls = 1},
      {.name = "api code without entry", .error = Make(Core::ApiValidationException("franchise-full")),
       .toast = true, .toastId = "franchise-full", .multiToastId = "franchise-full", .rawText = "franchise-full",
       .builderCalls = 1},
      {.name = "api empty code", .error = Make(Core::ApiValidationException("")), .toast = true,
       .toastId = kApiMessage, .multiToastId = kApiMessage},
      {.name = "api absent code", .error = Make(Core::ApiValidationException(std::nullopt)), .toast = true,
       .toastId = kApiMessage, .multiToastId = kApiMessage},
      {.name = "validation reason", .error = Make(Actions::ValidationReasonException("Lineup_Incomplete")),
       .toast = true, .toastId = "Lineup_Incomplete", .multiToastId = "Lineup_Incomplete",
       .text = "Validation/Lineup_Incomplete", .builderCalls = 1},
      {.name = "cancellation", .error = Make(Engine::OperationCanceledException())},
      {.name = "http", .error = Make(Engine::HTTPTransportException("Couldn't connect to server"))},
      {.name = "not found", .error = Make(Core::NotFoundException())},
      {.name = "socket", .error = Make(Engine::SocketException())},
      {.name = "any other", .error = Make(Engine::InvalidOperationException("boom")), .logged = true},
  };
}

size_t LoggedExceptions(const Engine::ConsoleCapture& console) {
  size_t n = 0;
  // The comparison adds 1 or 0, so entries of other log types do not disturb the count.
  for (const auto& e : console.Entries()) n += e.type == Engine::LogType::Exception;
  return n;
}

class PresenterPolicy : public PresenterFixture {
 protected:
  // Written by both the recorder ("toast:" plus the id) and the failure callbacks ("failure"), so
  // one comparison checks what happened and in which order.
  std::vector<std::string> events;
  void SetUp() override {
    PresenterFixture::SetUp();
    recorder->events = &events;
  }
  // The callback keeps a reference to the vector, which therefore has to outlive the call,
  // including a pending one that ends later.
  FailureCallback RecordFailure(std::vector<std::exception_ptr>& failures) {
    return [this, &failures](std::exception_ptr e) {
      failures.push_back(e);
      events.push_back("failure");
    };
  }
};

TEST_F(PresenterPolicy, SuccessHandsTheValueToCompletionAndYieldsIt) {
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "pending task" : "completed task");
    Engine::TaskCompletionSource<int> source;
    if (!pending) source.TrySetResult(42);
    std::vector<int> seen;
    auto call = presenter->ExecuteAsync(source.Task(), [&](const int& v) { seen.push_back(v); });
    // With a finished task the whole policy runs inside ExecuteAsync, so the call is done on
    // return; with a pending one it stays open until the source is set.
    EXPECT_EQ(call.IsCompleted(), !pending);
    // Finishes the pending pass. In the other pass the source already holds 42 and this changes
    // nothing, which the single entry in seen confirms.
    source.TrySetResult(42);
    ASSERT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_EQ(call.Result(), 42);
    EXPECT_EQ(seen, std::vector<int>{42});
  }
  // The completion callback is optional; the value is passed through without it.
  auto noCompletion = presenter->ExecuteAsync(Engine::Task<std::string>::FromResult("x"));
  EXPECT_EQ(noCompletion.Result(), "x");
  EXPECT_TRUE(recorder->toasts.empty());
}

TEST_F(PresenterPolicy, FailureDispatchTable) {
  for (const auto& row : DispatchTable()) {
    for (bool pending : {false, true}) {
      SCOPED_TRACE(row.name + (pending ? " (pending task)" : " (completed task)"));
      recorder->toasts.clear();
      events.clear();
      Engine::ConsoleCapture console;
      const std::exception_ptr error = row.error();
      Engine::TaskCompletionSource<std::shared_ptr<int>> source;
      if (!pending) source.TrySetException(error);
      bool completed = false;
      std::vector<std::exception_ptr> failures;
      auto call = presenter->ExecuteAsync(
          source.Task(), [&](const std::shared_ptr<int>&) { completed = true; }, RecordFailure(failures));
      // Has an effect only in the pending pass, where the dispatch then runs from within this
      // line.
      source.TrySetException(error);

      ASSERT_TRUE(call.IsCompletedSuccessfully());
      // A handled failure does not fault the call: it ends successfully with the default of the
      // result type, null here and 0 for the int tasks in later tests.
      EXPECT_EQ(call.Result(), nullptr);
      EXPECT_FALSE(completed);
      ASSERT_EQ(failures.size(), 1u);
      // Equality of exception_ptr means the same exception object, so the callback must get the
      // original error and not a copy or a wrapper.
      EXPECT_EQ(failures[0], error);
      EXPECT_EQ(LoggedExceptions(console), row.logged ? 1u : 0u);
      if (!row.toast) {
        EXPECT_TRUE(recorder->toasts.empty());
        EXPECT_EQ(events, std::vector<std::string>{"failure"});
        continue;
      }
      ASSERT_EQ(recorder->toasts.size(), 1u);
      const auto& toast = recorder->toasts[0];
      EXPECT_EQ(toast.message.id, row.toastId);
      EXPECT_EQ(toast.message.priority, OverlayPriority::High);
      EXPECT_FALSE(toast.message.shouldShowOnceDuringLifetime);
      EXPECT_EQ(toast.content.rawText, row.rawText);
      EXPECT_EQ(toast.content.text, row.text);
      EXPECT_EQ(toast.content.calls, row.builderCalls) << "the builder sets only the text";
      // The toast has to be out before the failure callback runs; swapping the two would reverse
      // this list.
      EXPECT_EQ(events, (std::vector<std::string>{"toast:" + row.toastId, "failure"}));
    }
  }
}

// The presenter publishes each refusal, even a repeated one, so the recorder sees three messages.
// Merging rests on the last two carrying the same id; an id shared by different codes would lump
// unlike refusals together.
TEST_F(PresenterPolicy, ApiRefusalsWithDifferentCodesGetTheirOwnToasts) {
  presenter->ExecuteAsync(Engine::Task<int>::FromException(Core::ApiValidationException("user-notfound")));
  presenter->ExecuteAsync(Engine::Task<int>::FromException(Core::ApiValidationException("franchise-full")));
  presenter->ExecuteAsync(Engine::Task<int>::FromException(Core::ApiValidationException("franchise-full")));
  ASSERT_EQ(recorder->toasts.size(), 3u);
  EXPECT_EQ(recorder->toasts[0].message.id, "user-notfound");
  EXPECT_EQ(recorder->toasts[1].message.id, "franchise-full");
  EXPECT_EQ(recorder->toasts[2].message.id, "franchise-full") << "the same refusal still merges";
}

TEST_F(PresenterPolicy, TheApiErrorTextIsLookedUpWhenTheToastIsShown) {
  presenter->ExecuteAsync(Engine::Task<int>::FromException(Core::ApiValidationException("late-entry")));
  ASSERT_EQ(recorder->toasts.size(), 1u);
  // The recorder already ran the builder once at publication, when the entry did not exist.
  // Running the same builder again now yields the localized text, so it must choose between raw
  // and localized each time it is called and not capture the choice early.
  Engine::LocalizationSettings::StringDatabase().GetTable("api-errors")->AddEntry("late-entry", "Added later");
  Testing::RecordingToastView view;
  recorder->toasts[0].message.builder(view);
  EXPECT_EQ(view.content.text, "api-errors/late-entry");
  EXPECT_EQ(view.content.rawText, "");
}

// Here the task succeeds and the completion callback throws. That counts as a programming error:
// even a ValidationException, which gets a toast and no log entry when it comes from the task, is
// logged and gets no toast. The value 7 is dropped and the call yields 0.
TEST_F(PresenterPolicy, CompletionFaultIsLoggedAndHandedToFailure) {
  for (auto error : {Make(Engine::InvalidOperationException("bad map"))(), Make(Actions::ValidationException("v"))()}) {
    recorder->toasts.clear();
    Engine::ConsoleCapture console;
    std::vector<std::exception_ptr> failures;
    auto call = presenter->ExecuteAsync(
        Engine::Task<int>::FromResult(7), [error](const int&) { std::rethrow_exception(error); },
        RecordFailure(failures));
    ASSERT_TRUE(call.IsCompletedSuccessfully());
    EXPECT_EQ(call.Result(), 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], error);
    EXPECT_EQ(LoggedExceptions(console), 1u);
    EXPECT_TRUE(recorder->toasts.empty()) << "a completion fault publishes no toast";
  }
}

// The exception to the rule above: a kind the dispatch table does not log, such as
// NotFoundException, stays out of the log when the completion throws it too, yet still reaches the
// failure callback.
TEST_F(PresenterPolicy, ExpectedKindsThrownByCompletionAreNotLogged) {
  Engine::ConsoleCapture console;
  int failures = 0;
  presenter->ExecuteAsync(
      Engine::Task<int>::FromResult(1), [](const int&) { throw Core::NotFoundException(); },
      [&](std::exception_ptr) { ++failures; });
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(LoggedExceptions(console), 0u);
}

TEST_F(PresenterPolicy, FailureThrowingAfterACompletionFaultIsDispatchedInTurn) {
  std::vector<std::exception_ptr> failures;
  auto second = std::make_exception_ptr(Actions::ValidationReasonException("Second_Reason"));
  auto call = presenter->ExecuteAsync(
      Engine::Task<int>::FromResult(1), [](const int&) { throw Engine::InvalidOperationException("first"); },
      [&](std::exception_ptr e) {
        failures.push_back(e);
        // Throws on the first call only. The sequence is: completion throws "first", failure gets
        // it and throws second, second is dispatched like a task failure with its own toast, and
        // failure is called again with it. With size now 2 it returns, so the call ends with 0.
        if (failures.size() == 1) std::rethrow_exception(second);
      });
  ASSERT_TRUE(call.IsCompletedSuccessfully());
  EXPECT_EQ(call.Result(), 0);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[1], second);
  ASSERT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(recorder->toasts[0].message.id, "Second_Reason");
}

// A failure callback that throws while a task error is being dispatched has no further handler
// behind it, so its exception ends up in the returned task and the caller meets it in Result().
TEST_F(PresenterPolicy, FailureThrowingDuringTheDispatchFaultsTheCall) {
  for (auto error : {Make(Actions::ValidationException("v"))(), Make(Engine::InvalidOperationException("x"))()}) {
    Engine::ConsoleCapture console;
    auto call = presenter->ExecuteAsync(Engine::Task<int>::FromException(error), {},
                                        [](std::exception_ptr) { throw Engine::FormatException("from failure"); });
    ASSERT_TRUE(call.IsFaulted());
    EXPECT_THROW(call.Result(), Engine::FormatException);
  }
  // A completion fault whose failure throws, and throws again when called with that error.
  int calls = 0;
  // Call 1 receives the completion fault and throws; that error is dispatched, which makes call 2;
  // the second throw faults the task. There is no third call, so a callback that keeps throwing
  // cannot loop.
  auto call = presenter->ExecuteAsync(
      Engine::Task<int>::FromResult(1), [](const int&) { throw Engine::InvalidOperationException("c"); },
      [&](std::exception_ptr) {
        ++calls;
        throw Engine::FormatException("again");
      });
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(call.IsFaulted());
}

// Without a failure callback the toast and the log entry remain, one from each call here, and both
// calls still end successfully.
TEST_F(PresenterPolicy, AbsentFailureStillToastsAndLogs) {
  Engine::ConsoleCapture console;
  auto a = presenter->ExecuteAsync(Engine::Task<int>::FromException(Actions::ValidationException("v")));
  auto b = presenter->ExecuteAsync(Engine::Task<int>::FromException(Engine::InvalidOperationException("x")));
  EXPECT_TRUE(a.IsCompletedSuccessfully());
  EXPECT_TRUE(b.IsCompletedSuccessfully());
  EXPECT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(LoggedExceptions(console), 1u);
}

TEST_F(PresenterPolicy, NothingIsLoggedWhileTheApplicationIsNotPlaying) {
  Engine::ConsoleCapture console;
  Engine::Application::SetPlaying(false);
  presenter->ExecuteAsync(Engine::Task<int>::FromException(Engine::InvalidOperationException("x")));
  // The playing flag is static state of the application, so it is put back as soon as the call has
  // been made.
  Engine::Application::SetPlaying(true);
  EXPECT_EQ(LoggedExceptions(console), 0u);
}

// ---- Binding ----------------------------------------------------------------------------------

struct PingMessage : Core::IMessage {
  int value = 0;
};

// Implements a subscriber interface itself, so receiving a ping shows that Bind put the presenter
// on the bus; the test does not call Subscribe.
class ListeningPresenter : public TestPresenter, public Core::ISubscriber<PingMessage> {
 public:
  using TestPresenter::TestPresenter;
  std::vector<int> received;
  void OnMessage(const PingMessage& message) override { received.push_back(message.value); }
};

TEST_F(PresenterPolicy, BindSubscribesAndUnbindEndsTheBindingForGood) {
  auto listening = std::make_shared<ListeningPresenter>(bus);
  EXPECT_EQ(listening->_view(), nullptr);
  listening->Bind(view);
  listening->Bind(view);  // a repeated subscription is ignored
  EXPECT_EQ(listening->_view(), view);
  // The inner braces initialize the IMessage base, the number is the value. Value 2 is sent while
  // unbound and must be missing from received.
  bus->Publish(PingMessage{{}, 1});
  listening->Unbind();
  EXPECT_TRUE(listening->_cancellationToken.IsCancellationRequested());
  bus->Publish(PingMessage{{}, 2});
  EXPECT_EQ(listening->received, std::vector<int>{1});

  listening->Bind(view);
  // Unbind cancelled the token for good, so the view is withheld even though Bind was given one
  // again. The subscription does come back, hence the 3 in the list below.
  EXPECT_EQ(listening->_view(), nullptr) << "the cancellation is final";
  bus->Publish(PingMessage{{}, 3});
  EXPECT_EQ(listening->received, (std::vector<int>{1, 3})) << "Bind after Unbind subscribes again";
}

TEST_F(PresenterPolicy, ALoadFailingAfterUnbindStillToastsAndCallsBack) {
  presenter->Bind(view);
  Engine::TaskCompletionSource<int> source;
  bool failed = false;
  presenter->ExecuteAsync(source.Task(), {}, [&](std::exception_ptr) {
    failed = true;
    // Callbacks have to ask for the view when they run, not capture it: after Unbind this gives
    // null, which is why the view's failed counter stays 0 while the toast is still published.
    if (auto v = presenter->_view()) v->DidFailToLoadData();
  });
  presenter->Unbind();
  source.TrySetException(Actions::ValidationException("late"));
  EXPECT_TRUE(failed);
  EXPECT_EQ(view->failed, 0);
  ASSERT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(recorder->toasts[0].message.id, "late");
}

// The screen (which owns presenter and view) is destroyed while a load runs: the completion still
// runs on a live presenter and finds no view.
TEST_F(PresenterPolicy, ACompletionAfterTheScreenIsGoneFindsNoViewAndTouchesNothing) {
  struct ScreenView : Engine::Component, TestView {};
  auto object = Engine::GameObject::Create("Screen");
  auto screenView = object->AddComponent<ScreenView>();
  std::weak_ptr<TestPresenter> weakPresenter = presenter;
  presenter->Bind(screenView);

  Engine::TaskCompletionSource<int> source;
  // A raw pointer on purpose of the check: capturing a shared one would itself keep the presenter
  // alive and prove nothing about the running call. It is valid because that call holds the
  // presenter.
  TestPresenter* self = presenter.get();
  // Starts out non-null, so the null found at the end must have been assigned by the completion.
  std::shared_ptr<TestView> seen = std::make_shared<TestView>();
  bool ran = false;
  presenter->ExecuteAsync(source.Task(), [self, &seen, &ran](const int&) {
    ran = true;
    seen = self->_view();
    if (seen) seen->DidLoadNoData();
  });
  Engine::DestroyImmediate(object.get());
  presenter->Unbind();
  // Gives up the fixture's own reference, leaving the pending call as the presenter's holder.
  presenter.reset();
  EXPECT_FALSE(weakPresenter.expired()) << "the running call keeps its presenter";

  source.TrySetResult(3);
  EXPECT_TRUE(ran);
  EXPECT_EQ(seen, nullptr);
  // Reading the counter is valid although the component was destroyed, because the test still
  // holds a shared pointer to it.
  EXPECT_EQ(screenView->noData, 0);
  EXPECT_TRUE(weakPresenter.expired()) << "released once the call ended";
}

// A load whose task can never complete (its source is gone) releases the operation and so the
// presenter, instead of keeping both forever.
TEST_F(PresenterPolicy, AnAbandonedLoadReleasesItsPresenter) {
  std::weak_ptr<TestPresenter> weakPresenter = presenter;
  bool called = false;
  // Declared outside the block so that the returned task outlives the source; holding that task
  // must not keep the presenter alive.
  Engine::Task<int> call;
  {
    Engine::TaskCompletionSource<int> source;
    call = presenter->ExecuteAsync(source.Task(), [&](const int&) { called = true; },
                                   [&](std::exception_ptr) { called = true; });
    presenter.reset();
    EXPECT_FALSE(weakPresenter.expired());
  }
  // Leaving the block destroyed the source. The call then stays incomplete for good, and neither
  // callback runs, so code that waits for one of them gets no signal.
  EXPECT_TRUE(weakPresenter.expired());
  EXPECT_FALSE(call.IsCompleted());
  EXPECT_FALSE(called);
  EXPECT_TRUE(recorder->toasts.empty());
}

// No Unbind takes place, and the test still owns the component's memory. The null therefore comes
// from the engine's destroyed state, not from an expired pointer.
TEST_F(PresenterPolicy, ADestroyedViewIsNoViewEvenWhileBound) {
  struct ScreenView : Engine::Component, TestView {};
  auto object = Engine::GameObject::Create("Screen");
  auto screenView = object->AddComponent<ScreenView>();
  presenter->Bind(screenView);
  EXPECT_EQ(presenter->_view(), screenView);
  Engine::DestroyImmediate(object.get());
  EXPECT_EQ(presenter->_view(), nullptr);
}

// ---- IsDataEmpty --------------------------------------------------------------------------------

struct Score {
  int64_t points = 0;
  // Gives IsDataEmpty a way to tell a default Score from one with points.
  bool operator==(const Score&) const = default;
};

// Three rules meet here: nothing (null or an empty optional) is empty, a value equal to its type's
// default is empty, and a collection is empty when it has no elements. Texts are exempt.
TEST(PresenterIsDataEmpty, WholeTable) {
  using P = TestPresenter;
  std::shared_ptr<int> none;
  // nothing
  EXPECT_TRUE(P::IsDataEmpty(none));
  EXPECT_TRUE(P::IsDataEmpty(std::optional<int>{}));
  EXPECT_TRUE(P::IsDataEmpty(static_cast<const char*>(nullptr)));
  // defaults
  EXPECT_TRUE(P::IsDataEmpty(0));
  EXPECT_TRUE(P::IsDataEmpty(int64_t{0}));
  EXPECT_TRUE(P::IsDataEmpty(false));
  EXPECT_TRUE(P::IsDataEmpty(Score{}));
  EXPECT_TRUE(P::IsDataEmpty(std::make_tuple(none, 0, false)));
  EXPECT_TRUE(P::IsDataEmpty(std::make_pair(none, std::make_tuple(int64_t{0}, none))));
  EXPECT_FALSE(P::IsDataEmpty(7));
  EXPECT_FALSE(P::IsDataEmpty(true));
  EXPECT_FALSE(P::IsDataEmpty(Score{.points = 3}));
  // The pointer is not null, and the 0 behind it is not judged; an optional holding 0 behaves the
  // same. Collections behind a pointer or optional, further down, are looked into.
  EXPECT_FALSE(P::IsDataEmpty(std::make_shared<int>(0)));
  EXPECT_FALSE(P::IsDataEmpty(std::optional<int>{0}));
  EXPECT_FALSE(P::IsDataEmpty(std::make_tuple(none, 1)));
  EXPECT_FALSE(P::IsDataEmpty(std::string{})) << "a text is never empty by this test";
  // collections
  EXPECT_TRUE(P::IsDataEmpty(std::vector<int>{}));
  EXPECT_TRUE(P::IsDataEmpty(std::map<std::string, int>{}));
  EXPECT_TRUE(P::IsDataEmpty(std::array<int, 0>{}));
  EXPECT_TRUE(P::IsDataEmpty(std::make_shared<std::vector<int>>()));
  EXPECT_TRUE(P::IsDataEmpty(std::optional<std::vector<int>>(std::vector<int>{})));
  EXPECT_FALSE(P::IsDataEmpty(std::vector<int>{1}));
  EXPECT_FALSE(P::IsDataEmpty(std::vector<std::shared_ptr<int>>{nullptr}))
      << "a collection holding only empty elements";
  // Two elements, both 0: the size decides, not the contents.
  EXPECT_FALSE(P::IsDataEmpty(std::make_shared<std::vector<int>>(2)));
  // tuples as a whole
  EXPECT_FALSE(P::IsDataEmpty(std::make_tuple(std::vector<int>{}, std::vector<int>{})));
  // A pointer to an empty vector is empty when passed alone, but not inside a tuple, where the
  // non-null pointer already differs from the default. A load returning several lists as a tuple
  // is thus not reported empty when the lists are.
  EXPECT_FALSE(P::IsDataEmpty(std::make_tuple(std::make_shared<std::vector<int>>(), none)));
}

}  // namespace
}  // namespace Orvex::Presentation
