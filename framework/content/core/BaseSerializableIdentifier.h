#pragma once
// Serializable identifiers: a field on a scene component or configuration asset that points at one
// content item by its identifier, set in the editor (a currency by id, a setting by name).
//
//   BaseSerializableIdentifier<>                                  the untyped base, no members
//   BaseSerializableIdentifier<TIdentifier>                       adds `identifier`
//   BaseSerializableIdentifier<TIdentifier, TViewModel, TCollection>  adds GetData()
//
//   class SettingIdentifier
//       : public BaseSerializableIdentifier<std::string, SettingViewModel, ISettingViewModelCollection> {};
//   std::shared_ptr<SettingViewModel> maxFriends = identifier.GetData();
//
// GetData() resolves the kind's view-model collection from the container and gives its view model
// for `identifier`, or the collection's fallback. Anything that fails on the way (the collection
// not registered, say) gives none: a screen pointing at content that is not there shows nothing.
// Main thread (it resolves from the container).
#include <memory>

#include "framework/core/container/DependencyContainer.h"

namespace Orvex::Content {

template <class... T>
class BaseSerializableIdentifier;

template <>
class BaseSerializableIdentifier<> {
 public:
  virtual ~BaseSerializableIdentifier() = default;
};

template <class TIdentifier>
class BaseSerializableIdentifier<TIdentifier> : public BaseSerializableIdentifier<> {
 public:
  TIdentifier identifier{};
};

template <class TIdentifier, class TViewModel, class TViewModelCollection>
class BaseSerializableIdentifier<TIdentifier, TViewModel, TViewModelCollection>
    : public BaseSerializableIdentifier<TIdentifier> {
 public:
  std::shared_ptr<TViewModel> GetData() const {
    // No value instead of an error, by design: the lookup of a designer's pointer never fails the
    // screen that holds it, and there is nothing for anyone to act on in a log line.
    try {
      auto collection = Core::DependencyContainer::Instance().Resolve<TViewModelCollection>();
      return collection ? collection->GetByIdentifier(this->identifier) : nullptr;
    } catch (...) {
      return nullptr;
    }
  }
};

}  // namespace Orvex::Content
