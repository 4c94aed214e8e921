#pragma once
// The play-off screens' colours and icons per stage and conference, carried by a
// MatchPlayOffViewModel (week, conferenceId) onto graphics and image views.
//
//   colour collections (background, separator)  GetStyle(week, conference): week 19 wild card, 20
//       divisional, 21 championship, 22 final; conference 1 the NFC member, 2 the AFC member; any
//       other week or conference is an ArgumentOutOfRangeException (the bracket binds only these)
//   icon collection  GetStyle(week, conference): weeks 19-21 the stage's member of conference 1 or 2,
//       weeks 22 and 23 the final's icon for either; anything else the fallback. Never fails.
//   sprite-pair bindings  the NFC sprite for conference 1, the AFC sprite for every other value
// Designer data; main thread.
#include <cstdint>
#include <memory>

#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/ui/styling/ColorStyleDefinition.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Leagues {

using ColorStylePtr = std::shared_ptr<Orvex::UI::ColorStyleDefinition>;
using SpriteStylePtr = std::shared_ptr<Orvex::UI::SpriteStyleDefinition>;

// The shape both colour collections share.
class MatchPlayOffConferenceColorCollectionBase : public Orvex::Core::BaseConfigAsset {
 public:
  ColorStylePtr NFCWildcardWeek;
  ColorStylePtr AFCWildcardWeek;
  ColorStylePtr NFCDivisionalWeek;
  ColorStylePtr AFCDivisionalWeek;
  ColorStylePtr NFCChampionshipWeek;
  ColorStylePtr AFCChampionshipWeek;
  ColorStylePtr NFCSuperBowlWeek;
  ColorStylePtr AFCSuperBowlWeek;

  ColorStylePtr GetStyle(std::int32_t week, std::int32_t conferenceId) const;
};

class MatchPlayOffConferenceBackgroundCollection final : public MatchPlayOffConferenceColorCollectionBase {};
class MatchPlayOffConferenceSeparatorCollection final : public MatchPlayOffConferenceColorCollectionBase {};

class MatchPlayOffConferenceIconCollection final : public Orvex::Core::BaseConfigAsset {
 public:
  SpriteStylePtr _fallbackSpriteDefinition;
  SpriteStylePtr NFCWildcardWeek;
  SpriteStylePtr AFCWildcardWeek;
  SpriteStylePtr NFCDivisionalWeek;
  SpriteStylePtr AFCDivisionalWeek;
  SpriteStylePtr NFCChampionshipWeek;
  SpriteStylePtr AFCChampionshipWeek;
  SpriteStylePtr superBowlWeekIcon;

  SpriteStylePtr GetStyle(std::int32_t week, std::int32_t conferenceId) const;
};

class MatchPlayOffConferenceBackgroundGraphicBinding final : public Orvex::Presentation::GraphicBinding<Match::MatchPlayOffViewModel> {
 public:
  std::shared_ptr<MatchPlayOffConferenceBackgroundCollection> collection;
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<Match::MatchPlayOffViewModel> model) override;
};

class MatchPlayOffConferenceSeparatorGraphicBinding final : public Orvex::Presentation::GraphicBinding<Match::MatchPlayOffViewModel> {
 public:
  std::shared_ptr<MatchPlayOffConferenceSeparatorCollection> collection;
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<Match::MatchPlayOffViewModel> model) override;
};

class MatchPlayOffConferenceIconSpriteBinding final : public Orvex::Presentation::SpriteBinding<Match::MatchPlayOffViewModel> {
 public:
  std::shared_ptr<MatchPlayOffConferenceIconCollection> collection;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<Match::MatchPlayOffViewModel> model) override;
};

class MatchPlayOffConferenceBackgroundSpriteBinding final : public Orvex::Presentation::SpriteBinding<Match::MatchPlayOffViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> nfcBackground;
  std::shared_ptr<Engine::Sprite> afcBackground;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<Match::MatchPlayOffViewModel> model) override;
};

class MatchPlayOffConferencePlayerSpriteBinding final : public Orvex::Presentation::SpriteBinding<Match::MatchPlayOffViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> nfcSprite;
  std::shared_ptr<Engine::Sprite> afcSprite;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<Match::MatchPlayOffViewModel> model) override;
};

class MatchPlayOffGraphicBindingWrapper final : public Orvex::Presentation::GraphicBindingWrapper<Match::MatchPlayOffViewModel> {};
class MatchPlayOffSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<Match::MatchPlayOffViewModel> {};
class MatchPlayOffBindableView final : public Orvex::Presentation::BaseBindableView<Match::MatchPlayOffViewModel> {};

}  // namespace VNT::Leagues
