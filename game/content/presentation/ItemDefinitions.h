#pragma once
// Client-side definition assets of the game's content presentation: item definitions by content id
// (name and two sprites), and three older asset types that nothing reads any more and that stay
// loadable for the data that still names them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/core/config/IConfigAssetResetOnBuild.h"

namespace VNT::Content {

class ItemDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  Engine::LocalizedString itemNameLocalizedString;
  std::shared_ptr<Engine::Sprite> sprite;
  std::shared_ptr<Engine::Sprite> largeSprite;

  void Deserialize(const Engine::AssetReader& fields) override;
};

class IItemDefinitionCollection : public virtual Orvex::Content::IContentCollectionGettable<ItemDefinition> {};
inline std::int64_t ItemDefinitionId(const ItemDefinition& definition) { return definition.id; }
class ItemDefinitionCollection
    : public Orvex::Content::GettableDefinitionCollection<ItemDefinition, IItemDefinitionCollection, &ItemDefinitionId> {
 public:
  using Interfaces = Orvex::Core::Deps<IItemDefinitionCollection>;
};

class CurrencyDefinitionOld : public Orvex::Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  std::string shortCode;
  Engine::LocalizedString localizedName;
  std::shared_ptr<Engine::Sprite> icon;
  std::shared_ptr<Engine::Sprite> largeIcon;
  bool isPurchasable = false;
  bool requiresConfirmation = false;
  std::string format;
  std::string numberFormat;
  Engine::LocalizedString writtenFormat;
  std::string glyph;
};

class ProductColorDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::string colorName;
  std::shared_ptr<Engine::Sprite> smallBackgroundSprite;
  std::shared_ptr<Engine::Sprite> largeBackgroundSprite;
};

class ProductDefinitionOld : public Orvex::Core::BaseConfigAsset, public Orvex::Core::IConfigAssetResetOnBuild {
 public:
  struct VisualData {
    std::shared_ptr<Engine::Sprite> sprite;
    std::shared_ptr<ProductColorDefinition> colorDefinition;
    std::string remoteTextureUrl;
    std::shared_ptr<Engine::Sprite> cachedRemoteSprite;
  };
  struct IapData {
    std::string id;
    std::string storeSpecificId;
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    std::string localizedPrice;  // a decimal, kept as its text
  };

  std::int64_t id = 0;
  std::shared_ptr<VisualData> visualData;
  bool isIAP = false;
  double priceUSD = 0;
  std::shared_ptr<IapData> iapData;

  // Clears the store data, the price and the downloaded visuals.
  void ResetOnBuild() override;
};

}  // namespace VNT::Content
