#pragma once
// The texts challenge screens show for a rule's property and value: two configuration assets the
// start-up registers under their interfaces.
//
//   EntityPropertyLocalizationResolver       the property's name: the first `_propertyLocalizations`
//                                            entry of that id, in the current language; "" without
//   EntityPropertyValueLocalizationResolver  a value's text (the value arrives as decimal text):
//       1, 9  the full name of the card with that id (the cards' collection, resolved at each call)
//       3, 5  the rarity definition's rarity or quality name
//       6     the offense, defense or special text for 1, 2, 3; another number fails with
//             ArgumentOutOfRangeException
//       7     the base franchise's name (a 32-bit id)
//       8     the position's title
//       any other: the text unchanged
//     A text that is no decimal integer fails with FormatException, one out of range with
//     OverflowException; a definition that is missing gives "". Initialize takes the position,
//     rarity and franchise collections from the container.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/IInitializable.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"
#include "startup/account/bindings/FranchiseDefinitions.h"

namespace VNT::Missions {

struct LocalizedEntityProperty {
  Orvex::Content::PropertyIdentifier identifier;
  Engine::LocalizedString localization;
};

class EntityPropertyLocalizationResolver : public Orvex::Core::BaseConfigAsset, public Orvex::Content::IEntityPropertyLocalizationResolver {
 public:
  using Interfaces = Orvex::Core::Deps<Orvex::Content::IEntityPropertyLocalizationResolver>;

  std::vector<LocalizedEntityProperty> _propertyLocalizations;

  std::string Resolve(std::int64_t propertyId) override;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class EntityPropertyValueLocalizationResolver : public Orvex::Core::BaseConfigAsset,
                                                public Orvex::Content::IEntityPropertyValueLocalizationResolver,
                                                public Orvex::Core::IInitializable {
 public:
  using Interfaces = Orvex::Core::Deps<Orvex::Content::IEntityPropertyValueLocalizationResolver>;

  Engine::LocalizedString _offensePlatoonLocalizedString;
  Engine::LocalizedString _defensePlatoonLocalizedString;
  Engine::LocalizedString _specialPlatoonLocalizedString;

  void Initialize() override;
  std::string Resolve(std::int64_t propertyId, const std::string& propertyValue) override;
  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  std::shared_ptr<Players::IPlayerPositionCollection> _positions;
  std::shared_ptr<UI::IPlayerRarityDefinitionCollection> _rarities;
  std::shared_ptr<Account::IFranchiseDefinitionCollection> _franchises;
};

// Makes both assets readable from data files (once per run, before the assets load).
void RegisterEntityPropertyResolverAssetTypes();

}  // namespace VNT::Missions
