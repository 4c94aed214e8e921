#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Core {

// An asset holding an ordered, designer-made list of T.
template <class T>
class CollectionConfigAssetBase : public BaseConfigAsset {
 public:
  // The list itself, not a copy.
  std::vector<std::shared_ptr<T>>& GetAll() { return _items; }

  void Deserialize(const Engine::AssetReader& fields) override {
    _items.clear();
    for (const auto& element : fields.GetElements("items")) {
      std::shared_ptr<T> item;
      if (element.key) {
        item = std::dynamic_pointer_cast<T>(ConfigAssetRegistry::Load(*element.key));
        if (!item)
          throw Engine::FormatException("Asset " + fields.Origin() + ": item '" + *element.key + "' is no " +
                                        Engine::ShortTypeName<T>() + ".");
      } else if constexpr (std::is_abstract_v<T>) {
        // A list of an abstract kind names its items by key; an inline item has no type to make.
        throw Engine::FormatException("Asset " + fields.Origin() + ": items of " + Engine::ShortTypeName<T>() +
                                      " are named by key.");
      } else {
        item = std::make_shared<T>();
        item->Deserialize(*element.object);
      }
      _items.push_back(std::move(item));
    }
  }

 protected:
  std::vector<std::shared_ptr<T>> _items;
};

}  // namespace Orvex::Core
