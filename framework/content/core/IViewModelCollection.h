#pragma once
// A keyed collection of one kind's view models, filled at load by the kind's map handler and read
// by the screens: every feature's lookup from a content id (or, for settings, a name) to what a
// screen shows, with one fallback for identifiers it does not hold.
//
// Enumeration yields the view models in the order they were added.
#include <memory>
#include <vector>

namespace Orvex::Content {

template <class TIdentifier, class TViewModel>
class IViewModelCollection {
 public:
  using ViewModelPtr = std::shared_ptr<TViewModel>;
  using Items = std::vector<ViewModelPtr>;

  virtual ~IViewModelCollection() = default;

  virtual void SetFallback(ViewModelPtr viewModel) = 0;
  virtual void Add(const TIdentifier& identifier, ViewModelPtr viewModel) = 0;
  // The view model stored under `identifier`, else the fallback (none until one is set).
  virtual ViewModelPtr GetByIdentifier(const TIdentifier& identifier) const = 0;
  virtual void Clear() = 0;
  // The view models in the order added.
  virtual const Items& ViewModels() const = 0;

  typename Items::const_iterator begin() const { return ViewModels().begin(); }
  typename Items::const_iterator end() const { return ViewModels().end(); }
};

}  // namespace Orvex::Content
