#pragma once
// The builders with which a module's handler registrator attaches validators and handlers to its
// actions at start-up:
//
//   AddHandlers<IUserCreateAction, UserCreateAction, std::string, std::shared_ptr<User>>(this)
//       .AddValidator<UserNameValidator>()
//       .AddCacheUpdateHandler([](ICache& cache, const std::shared_ptr<User>& user) { … })
//       .AddPublishMessageHandler<UserCreatedMessage>([](UserCreatedMessage& m, const auto& user) { … });
//
// Everything a validator or handler needs is resolved from the container when it is attached,
// never during a run. Handlers are appended, except cache-update handlers, which go to the front
// (so all cache writes run first, the one attached last first). Nothing is checked for duplicates.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"
#include "framework/actions/StandardHandlers.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/bus/MessageBus.h"

namespace Orvex::Actions {

// Builds an object through its declared constructor dependencies (Deps<…>), each resolved from
// `registrator` in order, or through its default constructor. A new object on every call.
struct Constructor {
  template <class TType>
  static std::shared_ptr<TType> Invoke(Core::DependencyContainer& registrator) {
    if constexpr (Core::internal::DeclaresDependencies<TType>) {
      return Core::internal::ConstructWith<TType, typename TType::Dependencies>::Build(registrator);
    } else {
      static_assert(std::is_default_constructible_v<TType>,
                    "a validator or handler declares its constructor's Dependencies or is default-constructible");
      return std::make_shared<TType>();
    }
  }
};

namespace internal {

template <class TOutput>
struct Callbacks {
  template <class TMessage>
  using OnMessage = std::function<void(TMessage&, const TOutput&)>;
  using Condition = std::function<bool(const TOutput&)>;
  using OnUpdateCache = std::function<void(Core::ICache&, const TOutput&)>;
  using OnUpdatePlayerPrefs = std::function<void(Core::IPlayerPrefWrapper&, const TOutput&)>;
};
template <>
struct Callbacks<void> {
  template <class TMessage>
  using OnMessage = std::function<void(TMessage&)>;
  using Condition = std::function<bool()>;  // not offered without an output
  using OnUpdateCache = std::function<void(Core::ICache&)>;
  using OnUpdatePlayerPrefs = std::function<void(Core::IPlayerPrefWrapper&)>;
};

// One builder for all six action kinds; the aliases below name them. TInput / TOutput are void
// where the kind has none.
template <class TInterface, class TImplementation, class TInput, class TOutput, bool IsGroup>
class ActionBuilder {
  using C = Callbacks<TOutput>;

 public:
  explicit ActionBuilder(Core::DependencyContainer& registrator) : _registrator(&registrator) {
    _target = std::dynamic_pointer_cast<TImplementation>(registrator.Resolve<TInterface>());
  }
  ActionBuilder(std::shared_ptr<TImplementation> action, Core::DependencyContainer& registrator)
      : _target(std::move(action)), _registrator(&registrator) {}
  // Groups: the group, with `innerActions` appended behind the members it already has.
  template <class Member>
    requires IsGroup
  ActionBuilder(Core::DependencyContainer& registrator, const std::vector<Member>& innerActions)
      : ActionBuilder(registrator) {
    if (_target)
      for (const auto& member : innerActions) _target->innerActions.push_back(member);
  }

  template <class TValidator>
    requires(!std::is_void_v<TInput> && !IsGroup)
  ActionBuilder& AddValidator() {
    auto& target = Target();
    target.validators.push_back(Constructor::Invoke<TValidator>(*_registrator));
    return *this;
  }

  template <class THandler>
  ActionBuilder& AddHandler() {
    auto& target = Target();
    target.handlers.push_back(Constructor::Invoke<THandler>(*_registrator));
    return *this;
  }

  template <class TMessage>
  ActionBuilder& AddPublishMessageHandler(typename C::template OnMessage<TMessage> onMessage = {}) {
    auto& target = Target();
    if constexpr (std::is_void_v<TOutput>) {
      target.handlers.push_back(std::make_shared<PublishMessageScriptableActionHandler<TMessage>>(
          Core::MessageBus::Default(), std::move(onMessage)));
    } else {
      target.handlers.push_back(std::make_shared<PublishMessageScriptableActionHandler<TMessage, TOutput>>(
          Core::MessageBus::Default(), std::move(onMessage), nullptr));
    }
    return *this;
  }

  template <class TMessage>
    requires(!std::is_void_v<TOutput>)
  ActionBuilder& AddConditionalPublishMessageHandler(typename C::Condition condition,
                                                     typename C::template OnMessage<TMessage> onMessage = {}) {
    auto& target = Target();
    target.handlers.push_back(std::make_shared<PublishMessageScriptableActionHandler<TMessage, TOutput>>(
        Core::MessageBus::Default(), std::move(onMessage), std::move(condition)));
    return *this;
  }

  ActionBuilder& AddCacheUpdateHandler(typename C::OnUpdateCache onUpdateCache) {
    auto& target = Target();
    auto cache = _registrator->Resolve<Core::ICache>();
    auto handler = std::make_shared<CacheUpdateActionHandler<TOutput>>(std::move(cache), std::move(onUpdateCache));
    target.handlers.insert(target.handlers.begin(), std::move(handler));
    return *this;
  }

  ActionBuilder& AddPlayerPrefsUpdateHandler(typename C::OnUpdatePlayerPrefs onUpdatePlayerPrefs) {
    auto& target = Target();
    auto prefs = _registrator->Resolve<Core::IPlayerPrefWrapper>();
    target.handlers.push_back(
        std::make_shared<PlayerPrefsUpdateActionHandler<TOutput>>(std::move(prefs), std::move(onUpdatePlayerPrefs)));
    return *this;
  }

  template <class TInnerAction, class TInnerInput, class TInnerOutput, class Transform>
    requires(!std::is_void_v<TOutput>)
  ActionBuilder& AddExecuteInnerActionHandler(Transform transformDataFunc) {
    auto& target = Target();
    auto inner = _registrator->Resolve<TInnerAction>();
    target.handlers.push_back(std::make_shared<ExecuteInnerActionHandler<TOutput, TInnerAction, TInnerInput, TInnerOutput>>(
        std::move(inner), std::function<TInnerInput(const TOutput&)>(std::move(transformDataFunc))));
    return *this;
  }

  const std::shared_ptr<TImplementation>& target() const noexcept { return _target; }

 private:
  TImplementation& Target() {
    if (!_target)
      throw Engine::InvalidOperationException("The action registered for " + Engine::TypeName<TInterface>() +
                                              " is not a " + Engine::TypeName<TImplementation>() + ".");
    return *_target;
  }

  std::shared_ptr<TImplementation> _target;
  Core::DependencyContainer* _registrator;
};

}  // namespace internal

template <class TInterface, class TImplementation>
using ScriptableActionVoidBuilder = internal::ActionBuilder<TInterface, TImplementation, void, void, false>;
template <class TInterface, class TImplementation, class TOutput>
using ScriptableActionOutputBuilder = internal::ActionBuilder<TInterface, TImplementation, void, TOutput, false>;
template <class TInterface, class TImplementation, class TInput>
using ScriptableActionInputVoidBuilder = internal::ActionBuilder<TInterface, TImplementation, TInput, void, false>;
template <class TInterface, class TImplementation, class TInput, class TOutput>
using ScriptableActionInputOutputBuilder = internal::ActionBuilder<TInterface, TImplementation, TInput, TOutput, false>;
template <class TInterface, class TImplementation>
using ScriptableActionGroupVoidBuilder = internal::ActionBuilder<TInterface, TImplementation, void, void, true>;
template <class TInterface, class TImplementation, class TInput>
using ScriptableActionGroupInputVoidBuilder = internal::ActionBuilder<TInterface, TImplementation, TInput, void, true>;

}  // namespace Orvex::Actions
