#pragma once
// A value held for the whole application session, telling its readers when it changes: the
// current user, franchise, league, balances and the like, each a container singleton read by many
// presenters. See SessionVariable<T> for when `onUpdated` is raised. Main thread.
#include "engine/base/Event.h"

namespace Orvex::Presentation {

template <class T>
class ISessionVariable {
 public:
  virtual ~ISessionVariable() = default;
  virtual const T& current() const = 0;
  virtual void SetCurrent(T value) = 0;
  // Callbacks without arguments; Add to subscribe, Remove (by token) to unsubscribe.
  virtual Engine::Event<>& onUpdated() = 0;
  virtual void Reset() = 0;
};

}  // namespace Orvex::Presentation
