#pragma once
// The base franchises, the league's cities: one configuration asset each (id, localized name,
// small sprite), listed by the designers in FranchiseDefinitionCollection.
//
// FranchiseDefinitionCollection (data file: "items" as definition keys or inline definitions)
// registers under IFranchiseDefinitionCollection when it is among the start-up's configuration
// assets. GetById(id): the first definition in list order with that id, or none.
// RegisterFranchiseDefinitionAssetTypes() makes both types readable from data files (once per
// run, before the assets load). Main thread only.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/CollectionConfigAssetBase.h"

namespace VNT::Account {

class BaseFranchiseDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int32_t id = 0;
  Engine::LocalizedString localizedName;
  std::shared_ptr<Engine::Sprite> smallSprite;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using BaseFranchiseDefinitionPtr = std::shared_ptr<BaseFranchiseDefinition>;

class IFranchiseDefinitionCollection {
 public:
  virtual ~IFranchiseDefinitionCollection() = default;
  virtual BaseFranchiseDefinitionPtr GetById(std::int32_t baseFranchiseId) = 0;
};

class FranchiseDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<BaseFranchiseDefinition>,
                                      public IFranchiseDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IFranchiseDefinitionCollection>;

  BaseFranchiseDefinitionPtr GetById(std::int32_t baseFranchiseId) override;
};

void RegisterFranchiseDefinitionAssetTypes();

}  // namespace VNT::Account
