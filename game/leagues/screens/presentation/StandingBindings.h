#pragma once
// A standing as the rows show it: the eleven sort rules of the standings columns, the lookups of
// conference and division names and seed icons, and the bindings that write a StandingViewModel
// into the row's texts, images, localized texts and canvas groups.
//
// Sorting: stable, by the rule's key ascending or descending, equal keys by the tie-break always
// ascending; a new list (the input keeps its order); empty entries go last.
// Lookups take server ids: an index outside the designer's list leaves the component as it was and
// logs a warning (an id from the server must not read past the list).
// Records: "{0} • {1}" without ties, "{0} • {1} • {2}" with them (bullet U+2022). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/views/SortDescriptorDefinition.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/leagues/presentation/StandingViewModel.h"

namespace VNT::Leagues {

// ---- Sorting ------------------------------------------------------------------------------------

using StandingSortDescriptorBase = Orvex::CollectionView::SortDescriptorDefinition<StandingViewModelPtr>;

template <class TPrimary, class TTieBreak>
class StandingSortDescriptor : public StandingSortDescriptorBase {
 public:
  ListPtr Sort(ListPtr dataSource, bool ascending) override { return SortBy(dataSource, _primary, _tieBreak, ascending); }

 protected:
  StandingSortDescriptor(TPrimary StandingViewModel::*primary, TTieBreak StandingViewModel::*tieBreak)
      : _primary(primary), _tieBreak(tieBreak) {}

 private:
  static ListPtr SortBy(const ListPtr& dataSource, TPrimary StandingViewModel::*primary, TTieBreak StandingViewModel::*tieBreak,
                        bool ascending);
  TPrimary StandingViewModel::*_primary;
  TTieBreak StandingViewModel::*_tieBreak;
};

#define VNT_STANDING_SORT(Name, PrimaryType, primary, TieType, tie)                          \
  class Name final : public StandingSortDescriptor<PrimaryType, TieType> {                   \
   public:                                                                                   \
    Name() : StandingSortDescriptor(&StandingViewModel::primary, &StandingViewModel::tie) {} \
  };
VNT_STANDING_SORT(StandingConferenceWinsSortDescriptor, std::int32_t, conferenceWins, std::int32_t, seed)
VNT_STANDING_SORT(StandingDivisionWinsSortDescriptor, std::int32_t, divisionWins, std::int32_t, seed)
VNT_STANDING_SORT(StandingLossesSortDescriptor, std::int32_t, losses, std::int32_t, seed)
VNT_STANDING_SORT(StandingNetScoreSortDescriptor, std::int32_t, totalNetScore, std::int32_t, seed)
VNT_STANDING_SORT(StandingPointsAgainstSortDescriptor, std::int32_t, totalPointsAgainst, std::int32_t, seed)
VNT_STANDING_SORT(StandingPointsScoredSortDescriptor, std::int32_t, totalPointsScored, std::int32_t, seed)
VNT_STANDING_SORT(StandingSeedSortDescriptor, std::int32_t, seed, double, winningPercentage)
VNT_STANDING_SORT(StandingTiesSortDescriptor, std::int32_t, ties, std::int32_t, seed)
VNT_STANDING_SORT(StandingTouchDownSortDescriptor, std::int32_t, touchdownsScored, std::int32_t, seed)
VNT_STANDING_SORT(StandingWinningPercentageSortDescriptor, double, winningPercentage, std::int32_t, seed)
VNT_STANDING_SORT(StandingWinsSortDescriptor, std::int32_t, wins, std::int32_t, seed)
#undef VNT_STANDING_SORT

// ---- Lookups ------------------------------------------------------------------------------------

class ConferenceNameCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<Engine::LocalizedString> _conferenceNameLocalizedStrings;
  // The element at the index (callers pass the conference id); none outside the list.
  const Engine::LocalizedString* GetLocalization(std::int32_t index) const;
};

class DivisionNameCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<Engine::LocalizedString> _divisionNameLocalizedStrings;
  // The element at the index (callers pass divisionId + (conferenceId - 1) x 4); none outside the list.
  const Engine::LocalizedString* GetLocalization(std::int32_t index) const;
};

class SeedSpriteCollection : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<std::shared_ptr<Engine::Sprite>> collection;
  // None for seed 0 and seeds above 7; 5, 6, 7 -> elements 1, 2, 3; any other seed -> element 0.
  std::shared_ptr<Engine::Sprite> GetSprite(std::int32_t seed) const;
  // The element index GetSprite reads, -1 for none.
  static std::int32_t IndexOf(std::int32_t seed);
};

// ---- Bindings -----------------------------------------------------------------------------------

// A text binding that writes a text computed from the standing.
class BaseStandingTextBinding : public Orvex::Presentation::TextBinding<StandingViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> view, std::shared_ptr<StandingViewModel> model) override;
  virtual std::string Text(const StandingViewModel& model) const = 0;
};

#define VNT_STANDING_TEXT(Name)                                          \
  class Name final : public BaseStandingTextBinding {                    \
   public:                                                               \
    std::string Text(const StandingViewModel& model) const override;     \
  };
VNT_STANDING_TEXT(StandingWinsTextBinding)
VNT_STANDING_TEXT(StandingTextLossesBinding)
VNT_STANDING_TEXT(StandingTiesTextBinding)
VNT_STANDING_TEXT(StandingWinLoseTieRatioTextBinding)
VNT_STANDING_TEXT(StandingWinningPercentageTextBinding)
VNT_STANDING_TEXT(StandingTotalPointsScoredTextBinding)
VNT_STANDING_TEXT(StandingTotalPointsAgainstTextBinding)
VNT_STANDING_TEXT(StandingNetPointsTextBinding)
VNT_STANDING_TEXT(StandingTouchDownsScoredTextBinding)
VNT_STANDING_TEXT(StandingTouchDownsAgainstTextBinding)
VNT_STANDING_TEXT(StandingTouchDownRatioTextBinding)
VNT_STANDING_TEXT(StandingDivisionWinsTextBinding)
VNT_STANDING_TEXT(StandingDivisionLossesTextBinding)
VNT_STANDING_TEXT(StandingDivisionTiesTextBinding)
VNT_STANDING_TEXT(StandingDivisionWinLoseTieRatioTextBinding)
VNT_STANDING_TEXT(StandingConferenceWinsTextBinding)
VNT_STANDING_TEXT(StandingConferenceLossesTextBinding)
VNT_STANDING_TEXT(StandingConferenceTiesTextBinding)
VNT_STANDING_TEXT(StandingConferenceWinLoseTieRatioTextBinding)
VNT_STANDING_TEXT(StandingSeedTextBinding)
#undef VNT_STANDING_TEXT

class StandingConferenceNameLocalizedTextBinding final : public Orvex::Presentation::LocalizedTextBinding<StandingViewModel> {
 public:
  std::shared_ptr<ConferenceNameCollection> _conferenceNameCollection;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<StandingViewModel> model) override;
};

class StandingDivisionNameTextBinding final : public Orvex::Presentation::LocalizedTextBinding<StandingViewModel> {
 public:
  std::shared_ptr<DivisionNameCollection> _divisionNameCollection;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<StandingViewModel> model) override;
  // divisionId + conferenceId x 4 - 4, in 64 bits so outside ids cannot wrap into the list.
  static std::int64_t KeyOf(const StandingViewModel& model);
};

class StandingConferenceSpriteBinding final : public Orvex::Presentation::SpriteBinding<StandingViewModel> {
 public:
  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> _nfcSpriteStyleDefinition;
  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> _afcSpriteStyleDefinition;
  std::shared_ptr<Orvex::UI::SpriteStyleDefinition> _defaultSpriteStyleDefinition;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<StandingViewModel> model) override;
};

class StandingConferenceSmallLogoSpriteBinding final : public Orvex::Presentation::SpriteBinding<StandingViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> nfcSprite;
  std::shared_ptr<Engine::Sprite> afcSprite;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<StandingViewModel> model) override;
};

class StandingSeedSpriteBinding final : public Orvex::Presentation::SpriteBinding<StandingViewModel> {
 public:
  std::shared_ptr<SeedSpriteCollection> _spriteCollection;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<StandingViewModel> model) override;
};

class StandingSeedGradientSpriteBinding final : public Orvex::Presentation::SpriteBinding<StandingViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> gradient;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> view, std::shared_ptr<StandingViewModel> model) override;
};

class StandingOwnCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<StandingViewModel> {
 public:
  float _enabledAlphaValue = 1;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<StandingViewModel> model) override;
};

class StandingTextBindingWrapper final : public Orvex::Presentation::TextBindingWrapper<StandingViewModel> {};
class StandingSpriteBindingWrapper final : public Orvex::Presentation::SpriteBindingWrapper<StandingViewModel> {};
class StandingLocalizedTextBindingWrapper final : public Orvex::Presentation::LocalizedTextBindingWrapper<StandingViewModel> {};
class StandingCanvasGroupBindingWrapper final : public Orvex::Presentation::CanvasGroupBindingWrapper<StandingViewModel> {};

class StandingBindableView final : public Orvex::Presentation::BaseBindableView<StandingViewModel> {};

}  // namespace VNT::Leagues
