#pragma once
// ContentDefinitionCollection<TDefinition>: the designer-made definitions of one content kind (its
// sprites, texts, colours, styles and metadata per content id), a configuration asset registered
// under its interfaces at start-up. Each kind derives its own collection and gives `_getIdFunc`
// (the definition's content id):
//
//   class CoinStackDefinitionCollection : public ContentDefinitionCollection<CoinStackDefinition>,
//                                         public ICoinStackDefinitionCollection { ... };
//
//   GetById(id)            the first definition in list order with that id, or none
//   GetByIdOrFallback(id)  GetById, else the fallback definition (none when the asset has none)
//   GetFallback()          the fallback definition
//   RemoveDefinitions(ds)  editing upkeep: of `ds`, those that are neither persisted nor the
//                          fallback (by identity) are removed from the list together with every
//                          empty entry, and returned
//
// Empty entries (a reference the editor lost) are passed over by every lookup. The data file
// names definitions by asset key ("items", "fallbackDefinition", "persistedDefinitions"); a key
// named in several places gives one object, so the identity tests hold for loaded assets too.
// The lists do not change while the game runs; read on the main thread.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/TypeName.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Content {

template <class TDefinition>
class IContentCollectionGettable {
 public:
  using DefinitionPtr = std::shared_ptr<TDefinition>;
  virtual ~IContentCollectionGettable() = default;
  virtual std::vector<DefinitionPtr>& GetAll() = 0;
  virtual DefinitionPtr GetById(std::int64_t id) = 0;
  virtual DefinitionPtr GetByIdOrFallback(std::int64_t id) = 0;
  virtual DefinitionPtr GetFallback() = 0;
};

template <class TDefinition>
class ContentDefinitionCollection : public Core::CollectionConfigAssetBase<TDefinition> {
 public:
  using DefinitionPtr = std::shared_ptr<TDefinition>;

  // The item list itself.
  std::vector<DefinitionPtr>& definitions() { return this->_items; }

  DefinitionPtr GetById(std::int64_t id) {
    for (const auto& definition : this->_items)
      if (IsPresent(definition) && _getIdFunc(*definition) == id) return definition;
    return nullptr;
  }

  DefinitionPtr GetByIdOrFallback(std::int64_t id) {
    DefinitionPtr found = GetById(id);
    return found ? found : _fallbackDefinition;
  }

  DefinitionPtr GetFallback() { return _fallbackDefinition; }

  std::vector<DefinitionPtr> RemoveDefinitions(const std::vector<DefinitionPtr>& definitions) {
    std::vector<DefinitionPtr> removed;
    for (const auto& definition : definitions) {
      bool persisted = std::find(_persistedDefinitions.begin(), _persistedDefinitions.end(), definition) !=
                       _persistedDefinitions.end();
      bool fallback = _fallbackDefinition && definition == _fallbackDefinition;
      if (!persisted && !fallback) removed.push_back(definition);
    }
    auto& items = this->_items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&removed](const DefinitionPtr& item) {
                                 return !IsPresent(item) || std::find(removed.begin(), removed.end(), item) != removed.end();
                               }),
                items.end());
    return removed;
  }

  void Deserialize(const Engine::AssetReader& fields) override {
    std::map<std::string, DefinitionPtr> loaded;
    auto byKey = [&](const std::string& key) {
      auto& slot = loaded[key];
      if (!slot) {
        slot = std::dynamic_pointer_cast<TDefinition>(Core::ConfigAssetRegistry::Load(key));
        if (!slot)
          throw Engine::FormatException("Asset " + fields.Origin() + ": '" + key + "' is no " +
                                        Engine::ShortTypeName<TDefinition>() + ".");
      }
      return slot;
    };
    auto list = [&](const std::string& field) {
      std::vector<DefinitionPtr> out;
      for (const auto& element : fields.GetElements(field)) {
        if (element.key) {
          out.push_back(byKey(*element.key));
        } else if constexpr (std::is_abstract_v<TDefinition>) {
          throw Engine::FormatException("Asset " + fields.Origin() + ": definitions of " +
                                        Engine::ShortTypeName<TDefinition>() + " are named by key.");
        } else {
          auto inline_ = std::make_shared<TDefinition>();
          inline_->Deserialize(*element.object);
          out.push_back(std::move(inline_));
        }
      }
      return out;
    };
    this->_items = list("items");
    std::string fallbackKey = fields.GetString("fallbackDefinition");
    _fallbackDefinition = fallbackKey.empty() ? nullptr : byKey(fallbackKey);
    _hasPersistedDefinitions = fields.GetBool("hasPersistedDefinitions");
    _persistedDefinitions = list("persistedDefinitions");
  }

  DefinitionPtr _fallbackDefinition;
  bool _hasPersistedDefinitions = false;  // used while editing only
  std::vector<DefinitionPtr> _persistedDefinitions;

 protected:
  // The content id a definition belongs to.
  virtual std::int64_t _getIdFunc(const TDefinition& definition) const = 0;

 private:
  static bool IsPresent(const DefinitionPtr& definition) {
    if (!definition) return false;
    if constexpr (std::is_base_of_v<Engine::Object, TDefinition>) return !definition->IsDestroyed();
    return true;
  }
};

}  // namespace Orvex::Content
