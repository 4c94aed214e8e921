#pragma once
// The designer-ordered lists of deep-link definitions; the router holds a DeeplinkCollection.
//
//   GetByUrl(url)      the URL lower-cased and parsed as an absolute URI (a FormatException when it
//                      is not one); its base (scheme "://" authority) compared, ignoring case, with
//                      each definition's `url` in list order; path, query and fragment play no
//                      part, and a definition without `url` is skipped
//   GetByType<TView>   the first definition whose stored view type TView is assignable from
//                      (ViewTypeRegistry); an unresolvable type never matches
//
// Main thread.
#include <memory>
#include <string_view>

#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"

namespace Orvex::Presentation {

class UIDeepLinkCollection : public Core::CollectionConfigAssetBase<UIDeepLinkDefinition> {};

class DeeplinkCollection : public Core::CollectionConfigAssetBase<DeeplinkDefinition> {
 public:
  std::shared_ptr<DeeplinkDefinition> GetByUrl(std::string_view url);
  std::shared_ptr<DeeplinkDefinition> GetByType(Engine::TypeId viewType);
  template <class TView>
  std::shared_ptr<DeeplinkDefinition> GetByType() {
    return GetByType(Engine::TypeOf<TView>());
  }
};

// ASCII lower case (the culture-invariant mapping of the characters links are made of).
std::string ToLowerInvariant(std::string_view text);

}  // namespace Orvex::Presentation
