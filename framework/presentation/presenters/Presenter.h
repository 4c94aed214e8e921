#pragma once
// Presenter<TView>: the base of every presenter. A screen is a view controller, a view and a
// presenter; the presenter loads data through actions, maps it to view models and hands them to its
// view through `TView` (an IView). The base gives every presenter three things:
//
//   - the binding to one view, with a cancellation source that Unbind cancels for good;
//   - one policy for running a task, ExecuteAsync (below);
//   - IsDataEmpty, to choose between the view's data and its "no data" state.
//
//   class StandingsPresenter : public Presenter<IStandingsView> {
//    public:
//     using Dependencies = Deps<IMessageBus, IStandingsGetAction>;
//     Engine::Task<void> LoadAsync() {
//       co_await ExecuteAsync(_action->ProcessAsync(), [this](const Standings& data) {
//         auto view = _view();
//         if (!view) return;                                  // unbound or destroyed: touch nothing
//         if (IsDataEmpty(data)) view->DidLoadNoData(); else view->Show(Map(data));
//       }, [this](std::exception_ptr) { if (auto view = _view()) view->DidFailToLoadData(); });
//     }
//   };
//
// ExecuteAsync(task, completion, failure) awaits the task and calls `completion` with its value. On
// failure it tests the error, in this order (derived kinds included):
//   ValidationException        error toast, raw text = the message
//   ApiValidationException     error toast: the "api-errors" entry of the code, else the code itself;
//                              no text for an absent or empty code
//   ValidationReasonException  error toast: the "Validation" entry keyed by the message
//   OperationCanceledException nothing
//   anything else              LogException (transport, not-found and socket errors are not logged)
// and then calls `failure`. The error toast is a DisplayToastMessage of priority High published on
// `_messageBus` before `failure` runs; its id is the error's message, so identical errors shown
// together merge into one toast, except that an API refusal is keyed by its code (every
// ApiValidationException has the same message, and a second refusal with a different reason would
// otherwise be hidden behind the first). A completion that throws is logged and handed to `failure`;
// what `failure` or the log throws then is dispatched like a task failure (so `failure` may run a
// second time). The call yields the task's value, or the default value after any handled failure;
// its Task faults only when the dispatch itself throws (publishing, building, or `failure`).
//
// The forms over 2 to 15 tasks wait for all of them (fail-fast), call `completion` with the values
// flat in task order and yield them as a tuple (items 8 and later in rest tuples of up to seven);
// their ValidationException toast has the fixed id "ValidationException".
//
// Timing: a task that has already completed is settled before ExecuteAsync returns (no coroutine is
// made, and a successful call hands back the task's own handle). Otherwise the call continues on
// the thread that completes the task (the main thread, for the client's actions).
//
// Lifetime: ExecuteAsync neither reads `_view` nor tests the cancellation source. A call that ends
// after Unbind still runs its callbacks and publishes its toast; the operation keeps the presenter
// alive until then, so a completion that captures `this` stays valid and finds `_view()` empty.
// `_view()` is also empty once the view is gone or is a destroyed engine object: the presenter holds
// its view weakly (the screen owns both).
//
// Threading: main thread.
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/presenters/IsDataEmpty.h"
#include "framework/presentation/presenters/PresenterExecution.h"
#include "framework/presentation/presenters/PresenterLog.h"

namespace Orvex::Presentation {

// The view-independent half of every presenter (its bus, cancellation and shared ownership).
class PresenterBase : public std::enable_shared_from_this<PresenterBase> {
 public:
  virtual ~PresenterBase() = default;

 protected:
  explicit PresenterBase(std::shared_ptr<Core::IMessageBus> messageBus)
      : _cancellationToken(), _messageBus(std::move(messageBus)) {}

  // Writes an unexpected error to the engine's log (see PresenterLog.h for what is left out).
  static void LogException(const std::exception_ptr& exception) { LogPresenterException(exception); }

  template <class T>
  static bool IsDataEmpty(const T& data) {
    return internal::IsDataEmpty(data);
  }

  // The presenter itself while shared (as it is when the container makes it), else null.
  std::shared_ptr<PresenterBase> Self() { return weak_from_this().lock(); }
  // Takes the presenter's strong reference only when asked (by an operation that has to wait).
  auto KeepAlive() {
    return [this] { return std::shared_ptr<const void>(Self()); };
  }

  // Made once, cancelled by Unbind, never replaced.
  Engine::CancellationTokenSource _cancellationToken;
  const std::shared_ptr<Core::IMessageBus> _messageBus;
};

// IPresenter<TView> is a virtual base, so a feature's presenter interface that extends it shares the one base.
template <class TView>
class Presenter : public PresenterBase, public virtual IPresenter<TView> {
 public:
  explicit Presenter(std::shared_ptr<Core::IMessageBus> messageBus) : PresenterBase(std::move(messageBus)) {}

  // Stores the view and subscribes the presenter (every ISubscriber<T> it implements) on the bus.
  // Binding again replaces the view; the bus ignores the repeated subscription.
  void Bind(std::shared_ptr<TView> view) override {
    _backingView = view;
    if (auto self = Self()) _messageBus->Subscribe(self);
  }

  // Cancels `_cancellationToken` (for good), drops the view and unsubscribes.
  void Unbind() override {
    _cancellationToken.Cancel();
    _backingView.reset();
    _messageBus->Unsubscribe(static_cast<PresenterBase*>(this));
  }

 protected:
  // The bound view; null after Unbind, and when the view is gone or a destroyed engine object.
  std::shared_ptr<TView> _view() const {
    if (_cancellationToken.IsCancellationRequested()) return nullptr;
    auto view = _backingView.lock();
    if constexpr (std::is_polymorphic_v<TView>) {
      if (auto* object = dynamic_cast<const Engine::Object*>(view.get()); object && object->IsDestroyed())
        return nullptr;
    }
    return view;
  }

  template <class T>
  Engine::Task<T> ExecuteAsync(const Engine::Task<T>& task,
                               const std::type_identity_t<std::function<void(const T&)>>& completion = {},
                               const FailureCallback& failure = {}) {
    return internal::ExecuteOne<T>(KeepAlive(), _messageBus, task, completion, failure);
  }

  // ExecuteAsync over 2 to 15 tasks (see the header comment).
  template <class T1, class T2>
  Engine::Task<internal::NestedTuple<T1, T2>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2,
      const std::type_identity_t<std::function<void(const T1&, const T2&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2);
  }
  template <class T1, class T2, class T3>
  Engine::Task<internal::NestedTuple<T1, T2, T3>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3);
  }
  template <class T1, class T2, class T3, class T4>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4);
  }
  template <class T1, class T2, class T3, class T4, class T5>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9, const Engine::Task<T10>& task10,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&, const T10&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9, task10);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10, class T11>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9, const Engine::Task<T10>& task10, const Engine::Task<T11>& task11,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&, const T10&, const T11&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9, task10, task11);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10, class T11, class T12>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9, const Engine::Task<T10>& task10, const Engine::Task<T11>& task11, const Engine::Task<T12>& task12,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&, const T10&, const T11&, const T12&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9, task10, task11, task12);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10, class T11, class T12, class T13>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9, const Engine::Task<T10>& task10, const Engine::Task<T11>& task11, const Engine::Task<T12>& task12, const Engine::Task<T13>& task13,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&, const T10&, const T11&, const T12&, const T13&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9, task10, task11, task12, task13);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10, class T11, class T12, class T13, class T14>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9, const Engine::Task<T10>& task10, const Engine::Task<T11>& task11, const Engine::Task<T12>& task12, const Engine::Task<T13>& task13, const Engine::Task<T14>& task14,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&, const T10&, const T11&, const T12&, const T13&, const T14&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9, task10, task11, task12, task13, task14);
  }
  template <class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8, class T9, class T10, class T11, class T12, class T13, class T14, class T15>
  Engine::Task<internal::NestedTuple<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15>> ExecuteAsync(
      const Engine::Task<T1>& task1, const Engine::Task<T2>& task2, const Engine::Task<T3>& task3, const Engine::Task<T4>& task4, const Engine::Task<T5>& task5, const Engine::Task<T6>& task6, const Engine::Task<T7>& task7, const Engine::Task<T8>& task8, const Engine::Task<T9>& task9, const Engine::Task<T10>& task10, const Engine::Task<T11>& task11, const Engine::Task<T12>& task12, const Engine::Task<T13>& task13, const Engine::Task<T14>& task14, const Engine::Task<T15>& task15,
      const std::type_identity_t<std::function<void(const T1&, const T2&, const T3&, const T4&, const T5&, const T6&, const T7&, const T8&, const T9&, const T10&, const T11&, const T12&, const T13&, const T14&, const T15&)>>& completion = {}, const FailureCallback& failure = {}) {
    return internal::ExecuteAll<T1, T2, T3, T4, T5, T6, T7, T8, T9, T10, T11, T12, T13, T14, T15>(KeepAlive(), _messageBus, completion, failure,
                                      task1, task2, task3, task4, task5, task6, task7, task8, task9, task10, task11, task12, task13, task14, task15);
  }

 private:
  std::weak_ptr<TView> _backingView;
};

}  // namespace Orvex::Presentation
