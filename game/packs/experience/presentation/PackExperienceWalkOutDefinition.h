#pragma once
// Which drawn players walk out, and on which walk-out template: a configuration asset whose rating
// thresholds are server settings (SettingIdentifier: the setting's `value` is the rating).
//
// GetRevealPlayers(players)
//   the entries that are present with a content card, ordered (stably) by primary rating, highest
//   first; then a rarity other than Normal before Normal; then the higher sum of the three position
//   ratings. Top players: those rated at least `_doubleMaxRatingThreshold`. Two or more: the first
//   `_maxHighRevealCount` of them, duplicates (equal by value) dropped; exactly one: that one; none:
//   the first ordered entry alone. Nothing usable: empty.
// GetBackgroundViewByPlayer(players)
//   no players or an empty `_data`: `_noneWalkOutViewTemplate`; more than one: the double template;
//   one: the template of the `_data` entry with the highest threshold at most the player's primary
//   rating (the first in list order among equal ones), else the none template.
// A setting the settings collection cannot resolve counts as no threshold: it makes no top player
// and its `_data` entry is passed over. Read on the main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Packs {

// A walk-out template: an object whose root carries a BasePackExperienceWalkOutView.
using WalkOutTemplate = std::shared_ptr<Engine::GameObject>;

class PackExperienceWalkOutDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  struct Data {
    Orvex::Content::SettingIdentifier threshold;
    WalkOutTemplate walkOutViewTemplate;
  };

  std::vector<Players::UserPlayerViewModelPtr> GetRevealPlayers(const std::vector<Players::UserPlayerViewModelPtr>& viewModels) const;
  WalkOutTemplate GetBackgroundViewByPlayer(const std::vector<Players::UserPlayerViewModelPtr>& viewModels) const;

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<Data> _data;
  WalkOutTemplate _doubleWalkOutViewTemplate;
  Orvex::Content::SettingIdentifier _doubleMaxRatingThreshold;
  std::int32_t _maxHighRevealCount = 2;
  WalkOutTemplate _noneWalkOutViewTemplate;
};
using PackExperienceWalkOutDefinitionPtr = std::shared_ptr<PackExperienceWalkOutDefinition>;

class PackExperienceWalkoutDefinitionAssetReference : public Orvex::UI::OrvexAssetReferenceT<PackExperienceWalkOutDefinition> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

}  // namespace VNT::Packs
