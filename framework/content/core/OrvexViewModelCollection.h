#pragma once
// OrvexViewModelCollection: the keyed view-model collection every content kind derives its own
// from (`class CoinStackViewModelCollection : public OrvexViewModelCollection<int64_t,
// CoinStackViewModel>, public ICoinStackViewModelCollection {}`).
//
//   Add(id, vm)           the first view model added under an identifier stays: a second Add of
//                         the identifier changes neither the list nor the lookup
//   GetByIdentifier(id)   the stored view model; none stored (or an empty one) gives the fallback
//   Clear()               empties list and lookup; the fallback stays
//   SetFallback(vm)       replaces the fallback
//
// Identifiers compare by their type's own equality: numbers for ids, ordinal case-sensitive text
// for names. The lookup is one flat index beside the list (IdentifierIndex.h). No lock: the map handler fills a collection on a worker thread while nothing else
// reads it (the load awaits the content preload group first); afterwards it is read on the main
// thread only.
#include <memory>
#include <vector>

#include "framework/content/core/IViewModelCollection.h"
#include "framework/core/foundation/IdentifierIndex.h"

namespace Orvex::Content {

template <class TIdentifier, class TViewModel>
class OrvexViewModelCollection : public virtual IViewModelCollection<TIdentifier, TViewModel> {
 public:
  using typename IViewModelCollection<TIdentifier, TViewModel>::ViewModelPtr;
  using typename IViewModelCollection<TIdentifier, TViewModel>::Items;

  void SetFallback(ViewModelPtr viewModel) override { _fallback = std::move(viewModel); }

  void Add(const TIdentifier& identifier, ViewModelPtr viewModel) override {
    if (_index.TryAdd(identifier)) _items.push_back(std::move(viewModel));
  }

  ViewModelPtr GetByIdentifier(const TIdentifier& identifier) const override {
    const std::uint32_t place = _index.Find(identifier);
    if (place != Core::IdentifierIndex<TIdentifier>::kNone && _items[place]) return _items[place];
    return _fallback;
  }

  void Clear() override {
    _items.clear();
    _index.Clear();
  }

  const Items& ViewModels() const override { return _items; }

 protected:
  Items _items;
  Core::IdentifierIndex<TIdentifier> _index;  // a place in _items per identifier
  ViewModelPtr _fallback;
};

}  // namespace Orvex::Content
