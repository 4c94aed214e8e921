#pragma once
// An action factory: a table that picks an action by a number, for dispatch on the kind of an item
// that arrives at run time (the item's type id is the key).
//
//   factory->AddAction(1, container.Resolve<IAssignPlayerAction>())
//           .AddAction(2, container.Resolve<IAssignCoachAction>());
//   if (auto action = factory->GetAction(item.typeId)) ...;  // no action: nothing to do for that type
//
// A container singleton, filled by handler registrators at start-up and only read afterwards, so
// it takes no lock. Keys are unique; there is no removal or replacement.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Actions {

template <class T>
  requires std::is_base_of_v<IScriptableAction, T>
class IActionFactory {
 public:
  virtual ~IActionFactory() = default;
  // Adds key → action and returns this table. A key already present is an ArgumentException; the
  // action stored first stays.
  virtual IActionFactory& AddAction(int32_t key, std::shared_ptr<T> action) = 0;
  // The same under an enumerator of the caller's key enum (its value is the key).
  template <class TKey>
    requires std::is_enum_v<TKey>
  IActionFactory& AddAction(TKey key, std::shared_ptr<T> action) {
    return AddAction(static_cast<int32_t>(key), std::move(action));
  }
  // The action stored under `key`, or null when the key has none.
  virtual std::shared_ptr<T> GetAction(int32_t key) = 0;
};

template <class T>
  requires std::is_base_of_v<IScriptableAction, T>
class ActionFactory : public IActionFactory<T> {
 public:
  ActionFactory() = default;
  using IActionFactory<T>::AddAction;

  IActionFactory<T>& AddAction(int32_t key, std::shared_ptr<T> action) override {
    if (!_actions.try_emplace(key, std::move(action)).second)
      throw Engine::ArgumentException("An item with the same key has already been added. Key: " + std::to_string(key));
    return *this;
  }

  std::shared_ptr<T> GetAction(int32_t key) override {
    auto found = _actions.find(key);
    return found == _actions.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<int32_t, std::shared_ptr<T>> _actions;
};

}  // namespace Orvex::Actions
