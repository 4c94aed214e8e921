#pragma once
// A kind's definition collection behind its read interface: ContentDefinitionCollection's lookups
// answered through IContentCollectionGettable (the interface the kind's mappers receive), the
// content id read by `IdOf`.
//
//   class IPackDefinitionCollection : public virtual IContentCollectionGettable<PackDefinition> {};
//   class PackDefinitionCollection
//       : public GettableDefinitionCollection<PackDefinition, IPackDefinitionCollection, &PackDefinitionId> {
//    public:
//     using Interfaces = Core::Deps<IPackDefinitionCollection>;
//   };
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/content/core/ContentDefinitionCollection.h"

namespace Orvex::Content {

template <class TDefinition, class TInterface, std::int64_t (*IdOf)(const TDefinition&)>
class GettableDefinitionCollection : public ContentDefinitionCollection<TDefinition>, public TInterface {
 public:
  using DefinitionPtr = std::shared_ptr<TDefinition>;
  std::vector<DefinitionPtr>& GetAll() override { return ContentDefinitionCollection<TDefinition>::GetAll(); }
  DefinitionPtr GetById(std::int64_t id) override { return ContentDefinitionCollection<TDefinition>::GetById(id); }
  DefinitionPtr GetByIdOrFallback(std::int64_t id) override {
    return ContentDefinitionCollection<TDefinition>::GetByIdOrFallback(id);
  }
  DefinitionPtr GetFallback() override { return ContentDefinitionCollection<TDefinition>::GetFallback(); }

 protected:
  std::int64_t _getIdFunc(const TDefinition& definition) const override { return IdOf(definition); }
};

}  // namespace Orvex::Content
