/*
 * Each handler keeps a shared service and a callback from construction, and HandleAsync brings the
 * two together on every run. The publish, cache and preferences handlers come in two forms: the
 * primary template passes the action's output to the callback, and the void specialization serves
 * actions without one. The follow-up handler has only the form with an output and is the one
 * coroutine here, so it alone can still be running when HandleAsync returns. No handler writes to
 * its own members after construction, so one run leaves nothing in the handler for the next.
 */
#pragma once
// The standard side effects that modules attach to actions at start-up: publish a message, write
// the cache, write the stored preferences, run a follow-up action. Each is made once when it is
// attached and serves every run. The synchronous ones do their work inside the call and return the
// shared completed Task; empty callbacks are skipped.
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/storage/ICache.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

namespace Orvex::Actions {

namespace internal {
// Tells which types have an empty state worth testing. Whatever matches none of the
// specializations below, such as int or std::string, counts as never null.
template <class T>
struct IsNullable : std::false_type {};
template <class T>
struct IsNullable<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullable<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullable<T*> : std::true_type {};

template <class T>
bool IsNull(const T& value) {
  // The branch is chosen at compile time, so a type without operator! still compiles. For an
  // optional only the missing value counts: an optional<bool> holding false is not null, and
  // neither is a plain int of 0.
  if constexpr (IsNullable<T>::value) return !value;
  else return false;
}
}  // namespace internal

// ---- Publish ------------------------------------------------------------------------------------

template <class TMessage, class TOutput = void>
class PublishMessageScriptableActionHandler final : public IScriptableActionHandler<TOutput> {
 public:
  using OnMessage = std::function<void(TMessage&, const TOutput&)>;
  using ShouldPublish = std::function<bool(const TOutput&)>;

  PublishMessageScriptableActionHandler(std::shared_ptr<Core::IMessageBus> messageBus, OnMessage onMessage,
                                        ShouldPublish shouldPublish)
      : _messageBus(std::move(messageBus)), _onMessage(std::move(onMessage)), _shouldPublish(std::move(shouldPublish)) {}

  // A null output publishes nothing and asks no condition.
  Engine::Task<void> HandleAsync(TOutput output) override {
    // Comes before both callbacks, so neither has to check the output for null. An empty
    // shared_ptr stops here, while an int output of 0 goes on and can be published.
    if (internal::IsNull(output)) return Engine::CompletedTask();
    // An empty condition means every non-null output is published.
    if (_shouldPublish && !_shouldPublish(output)) return Engine::CompletedTask();
    // A new message for each run. The braces zero the plain fields of an aggregate, so a field the
    // callback leaves alone does not hold an indeterminate value. TMessage must be default
    // constructible.
    TMessage message{};
    // The callback fills the message in place and so must run before Publish. Without a callback
    // the default message is still published.
    if (_onMessage) _onMessage(message, output);
    _messageBus->Publish(message);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Core::IMessageBus> _messageBus;
  OnMessage _onMessage;
  ShouldPublish _shouldPublish;
};

// Needed because void can be neither a parameter type nor the target of a reference, so the
// primary template cannot be instantiated with it. With no output to judge, this form has no null
// check and no condition.
template <class TMessage>
class PublishMessageScriptableActionHandler<TMessage, void> final : public IScriptableActionHandler<> {
 public:
  using OnMessage = std::function<void(TMessage&)>;

  PublishMessageScriptableActionHandler(std::shared_ptr<Core::IMessageBus> messageBus, OnMessage onMessage)
      : _messageBus(std::move(messageBus)), _onMessage(std::move(onMessage)) {}

  Engine::Task<void> HandleAsync() override {
    TMessage message{};
    if (_onMessage) _onMessage(message);
    _messageBus->Publish(message);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Core::IMessageBus> _messageBus;
  OnMessage _onMessage;
};

// ---- Cache --------------------------------------------------------------------------------------

template <class TOutput = void>
class CacheUpdateActionHandler final : public IScriptableActionHandler<TOutput> {
 public:
  using OnUpdateCache = std::function<void(Core::ICache&, const TOutput&)>;
  CacheUpdateActionHandler(std::shared_ptr<Core::ICache> cache, OnUpdateCache onUpdateCache)
      : _cache(std::move(cache)), _onUpdateCache(std::move(onUpdateCache)) {}

  Engine::Task<void> HandleAsync(TOutput output) override {
    // Unlike the publish handler, this one passes a null output on, so the callback must check for
    // it. The cache is dereferenced whenever a callback is set and must not be null then.
    if (_onUpdateCache) _onUpdateCache(*_cache, output);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Core::ICache> _cache;
  OnUpdateCache _onUpdateCache;
};

// A full specialization is an ordinary class, but its member functions are defined inside it and
// so are implicitly inline, which lets several source files include this header.
template <>
class CacheUpdateActionHandler<void> final : public IScriptableActionHandler<> {
 public:
  using OnUpdateCache = std::function<void(Core::ICache&)>;
  CacheUpdateActionHandler(std::shared_ptr<Core::ICache> cache, OnUpdateCache onUpdateCache)
      : _cache(std::move(cache)), _onUpdateCache(std::move(onUpdateCache)) {}

  Engine::Task<void> HandleAsync() override {
    if (_onUpdateCache) _onUpdateCache(*_cache);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Core::ICache> _cache;
  OnUpdateCache _onUpdateCache;
};

// ---- Preferences --------------------------------------------------------------------------------

template <class TOutput = void>
class PlayerPrefsUpdateActionHandler final : public IScriptableActionHandler<TOutput> {
 public:
  using OnUpdate = std::function<void(Core::IPlayerPrefWrapper&, const TOutput&)>;
  PlayerPrefsUpdateActionHandler(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper, OnUpdate onUpdate)
      : _playerPrefWrapper(std::move(playerPrefWrapper)), _onUpdatePlayerPrefs(std::move(onUpdate)) {}

  Engine::Task<void> HandleAsync(TOutput output) override {
    // The callback decides what a null output means for the stored preferences, since nothing is
    // filtered before it.
    if (_onUpdatePlayerPrefs) _onUpdatePlayerPrefs(*_playerPrefWrapper, output);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefWrapper;
  OnUpdate _onUpdatePlayerPrefs;
};

template <>
class PlayerPrefsUpdateActionHandler<void> final : public IScriptableActionHandler<> {
 public:
  using OnUpdate = std::function<void(Core::IPlayerPrefWrapper&)>;
  PlayerPrefsUpdateActionHandler(std::shared_ptr<Core::IPlayerPrefWrapper> playerPrefWrapper, OnUpdate onUpdate)
      : _playerPrefWrapper(std::move(playerPrefWrapper)), _onUpdatePlayerPrefs(std::move(onUpdate)) {}

  Engine::Task<void> HandleAsync() override {
    if (_onUpdatePlayerPrefs) _onUpdatePlayerPrefs(*_playerPrefWrapper);
    return Engine::CompletedTask();
  }

 private:
  std::shared_ptr<Core::IPlayerPrefWrapper> _playerPrefWrapper;
  OnUpdate _onUpdatePlayerPrefs;
};

// ---- Follow-up action ---------------------------------------------------------------------------

// Runs the inner action with the transformed output and waits for its whole run (handlers
// included); the inner output is dropped; the inner failure fails this handler.
template <class TOutput, class TInnerAction, class TInnerInput, class TInnerOutput>
class ExecuteInnerActionHandler final : public IScriptableActionHandler<TOutput> {
 public:
  using Transform = std::function<TInnerInput(const TOutput&)>;
  ExecuteInnerActionHandler(std::shared_ptr<TInnerAction> innerAction, Transform transformDataFunc)
      : _innerAction(std::move(innerAction)), _transformDataFunc(std::move(transformDataFunc)) {}

  Engine::Task<void> HandleAsync(TOutput output) override {
    // The transform is required, unlike the callbacks above: calling an empty std::function throws
    // std::bad_function_call.
    TInnerInput input = _transformDataFunc(output);
    // The output was taken by value, so the coroutine keeps its own copy while it waits. The input
    // is moved because nothing here reads it again.
    co_await _innerAction->ProcessAsync(std::move(input));
  }

 private:
  std::shared_ptr<TInnerAction> _innerAction;
  Transform _transformDataFunc;
};

}  // namespace Orvex::Actions
