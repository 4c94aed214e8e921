#pragma once
// Card looks by quality and rarity, the age-range label and the colour styles of rating values.
//   CardRarityDefinitionCollection<T>  the lookups of PlayerRarityDefinitionCollection over any
//                                      definition with rarity, quality, minRating and maxRating
//   BasePlayerAgeDefinition            "< 23", "29 >", "23 - 29" (-1: open on that side)
//   RarityTextStyleCollection          the style of the highest minValue not above the value
//   RarityValueTextView                "-" for 0, else "{0:N1}", coloured by that style
// A value below every minValue has no style: the text keeps its gradient. Main thread.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameContent.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"

namespace VNT::UI {

class CardRarityDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  using BaseConfigAsset::BaseConfigAsset;
  Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Unknown;
  Orvex::Content::Quality quality = Orvex::Content::Quality::Unknown;
  std::int32_t minRating = 0;
  std::int32_t maxRating = 0;
  Engine::Color primaryRarityTextColor{1, 1, 1, 1};
  Engine::Color secondaryRarityTextColor{1, 1, 1, 1};
  Engine::Color tertiaryTextColor{1, 1, 1, 1};
  Engine::LocalizedString qualityLocalization;
  Engine::LocalizedString rarityLocalization;
  std::shared_ptr<Engine::Sprite> border;
  std::shared_ptr<Engine::Sprite> background;
};

template <class T>
class CardRarityDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<T> {
 public:
  using Ptr = std::shared_ptr<T>;

  // Bounds matched exactly, not a rating inside them.
  Ptr GetByRating(Orvex::Content::Rarity rarity, std::int32_t minRating, std::int32_t maxRating) {
    return First([&](const T& d) { return d.rarity == rarity && d.minRating == minRating && d.maxRating == maxRating; });
  }
  Ptr GetByQuality(Orvex::Content::Quality quality) {
    return First([&](const T& d) { return d.quality == quality; });
  }
  Ptr GetByRarity(Orvex::Content::Rarity rarity) {
    return First([&](const T& d) { return d.rarity == rarity; });
  }
  // Both; else the rarity's first; else the quality's first; else none.
  Ptr GetByQualityAndRarity(Orvex::Content::Quality quality, Orvex::Content::Rarity rarity) {
    if (Ptr both = First([&](const T& d) { return d.quality == quality && d.rarity == rarity; })) return both;
    if (Ptr ofRarity = GetByRarity(rarity)) return ofRarity;
    return GetByQuality(quality);
  }

 private:
  template <class Pred>
  Ptr First(Pred pred) {
    for (const Ptr& item : this->GetAll()) {
      if (item && pred(*item)) return item;
    }
    return nullptr;
  }
};

class BasePlayerAgeDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  using BaseConfigAsset::BaseConfigAsset;
  std::int32_t minAge = -1;
  std::int32_t maxAge = -1;
  std::shared_ptr<Engine::Sprite> efficiencyIcon;

  // Open ranges read as strict bounds: (-1, 22) "< 23", (30, -1) "29 >".
  std::string GetFormattedRange() const;
  // "minAge", "maxAge": numbers (-1 when absent).
  void Deserialize(const Engine::AssetReader& fields) override;
};

class RarityTextStyleCollection : public Orvex::Core::BaseConfigAsset {
 public:
  using BaseConfigAsset::BaseConfigAsset;
  struct Data {
    std::int32_t minValue = 0;
    std::shared_ptr<Orvex::UI::TextColorStyleDefinition> definition;
  };
  std::vector<Data> collection;

  // None when the value is below every entry (or NaN).
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> GetStyle(double value) const;
};

class RarityValueTextView : public Orvex::UI::UITextView {
 public:
  std::shared_ptr<RarityTextStyleCollection> _textStyleCollection;
  void SetValue(double value);
};

}  // namespace VNT::UI
