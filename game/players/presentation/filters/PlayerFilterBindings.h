#pragma once
// The bindings that show one player filter on a filter tile or the filter button: per property the
// locked, not-set and set layers (canvas groups at alpha 1 or 0), a status text and, for ranges,
// the minimum and maximum texts; the platoon counters, the rating sprite, the sub-rating texts and
// the counter of active filters.
//
// Terms: "chosen" is a filter with a player picked by name; a list property is absent, present and
// empty (a screen applied an empty selection: neither layer shows), or present with entries. A range
// shows its set layer only with both bounds, except the price, set with either bound. Status texts
// show the any-filter string while the property is not set (IsFilterSet) and otherwise the filter
// string formatted with the property's arguments. Every min and max text is empty for an unset bound
// (the weight's minimum too: one rule for every bound); the platoon counters count 0 without a
// position list. An absent model changes nothing. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/PlayerFilterViewModel.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"

namespace VNT::Players {

namespace PlayerFilterTexts {
// The price as a status argument: the sprite icon before the grouped amount.
inline constexpr const char* kPriceFormat = "<sprite name=SC> {0:N0}";
}  // namespace PlayerFilterTexts

// ---- Binding components ---------------------------------------------------------------------------

class PlayerFilterCanvasGroupWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<PlayerFilterViewModel> {};
class PlayerFilterTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<PlayerFilterViewModel> {};
class PlayerFilterLocalizedTextBindingWrapper
    : public Orvex::Presentation::LocalizedTextBindingWrapper<PlayerFilterViewModel> {};
class PlayerFilterSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<PlayerFilterViewModel> {};

// ---- Layers -------------------------------------------------------------------------------------

class PlayerFilterCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<PlayerFilterViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> component, std::shared_ptr<PlayerFilterViewModel> model) override;

 protected:
  virtual bool IsVisible(const PlayerFilterViewModel& filter) const = 0;
};

#define VNT_PLAYER_FILTER_LAYER(Name)                                     \
  class Name final : public PlayerFilterCanvasGroupBinding {             \
   protected:                                                             \
    bool IsVisible(const PlayerFilterViewModel& filter) const override;  \
  };
VNT_PLAYER_FILTER_LAYER(PlayerFilterNameLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterNameNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterNameSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterPositionLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterPositionsNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterPositionSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterRarityLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterRarityNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterRaritySetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterRatingLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterRatingNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterRatingSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterSubRatingLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterPriceLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterPriceNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterPriceSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterBirthTimestampLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterBirthTimestampNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterBirthTimestampSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterHeightLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterHeightNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterHeightSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterWeightLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterWeightNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterWeightSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterCityLockedCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterCityNotSetCanvasGroupBinding)
VNT_PLAYER_FILTER_LAYER(PlayerFilterCitySetCanvasGroupBinding)
#undef VNT_PLAYER_FILTER_LAYER

// ---- Status texts -------------------------------------------------------------------------------

using PlayerFilterTextBindingBase = Orvex::Presentation::TextBinding<PlayerFilterViewModel>;

class PlayerFilterStatusTextBinding : public PlayerFilterTextBindingBase {
 public:
  using Arguments = std::vector<Engine::FormatArg>;

  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _anyFilterLocalizedString;
  Engine::LocalizedString _filterLocalizedString;

 protected:
  // The arguments are asked for only when the property is set.
  void SetFilterStatusText(Orvex::UI::UITextView& component, bool isFilterSet,
                           const std::function<Arguments()>& getArgumentsFunc);
  // The property's set test and arguments (the status forms answer them).
  virtual bool IsSet(const PlayerFilterViewModel& filter) const = 0;
  virtual Arguments GetArguments(const PlayerFilterViewModel& filter) const = 0;
};

#define VNT_PLAYER_FILTER_STATUS(Name, Fields)                                  \
  class Name : public PlayerFilterStatusTextBinding {                           \
   public:                                                                      \
    Fields                                                                      \
   protected:                                                                   \
    bool IsSet(const PlayerFilterViewModel& filter) const override;             \
    Arguments GetArguments(const PlayerFilterViewModel& filter) const override; \
  };
VNT_PLAYER_FILTER_STATUS(PlayerFilterNameStatusTextBinding, )
VNT_PLAYER_FILTER_STATUS(PlayerFilterPositionStatusTextBinding, )
VNT_PLAYER_FILTER_STATUS(PlayerFilterRarityStatusTextBinding, )
VNT_PLAYER_FILTER_STATUS(PlayerFilterRatingStatusTextBinding, )
VNT_PLAYER_FILTER_STATUS(PlayerFilterBirthTimestampStatusTextBinding, )
VNT_PLAYER_FILTER_STATUS(PlayerFilterHeightStatusTextBinding, Engine::LocalizedString _heightLocalizedString;)
VNT_PLAYER_FILTER_STATUS(PlayerFilterWeightStatusTextBinding, Engine::LocalizedString _weightLocalizedString;)
VNT_PLAYER_FILTER_STATUS(PlayerFilterCityStatusTextBinding, )
#undef VNT_PLAYER_FILTER_STATUS

// Only while the price can be filtered: a locked price keeps whatever its text showed. Its
// arguments: each bound as the icon and the grouped amount, 0 for an unset minimum and "-" for an
// unset maximum.
class PlayerFilterPriceStatusTextBinding final : public PlayerFilterStatusTextBinding {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

 protected:
  bool IsSet(const PlayerFilterViewModel& filter) const override;
  Arguments GetArguments(const PlayerFilterViewModel& filter) const override;
};

// ---- Min and max texts --------------------------------------------------------------------------

class PlayerFilterBoundTextBinding : public PlayerFilterTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

 protected:
  // The bound's text; empty for an unset bound.
  virtual std::string GetText(const PlayerFilterViewModel& filter) const = 0;
};

#define VNT_PLAYER_FILTER_BOUND(Name)                                       \
  class Name final : public PlayerFilterBoundTextBinding {                 \
   protected:                                                               \
    std::string GetText(const PlayerFilterViewModel& filter) const override; \
  };
VNT_PLAYER_FILTER_BOUND(PlayerFilterMinRatingTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMaxRatingTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMinPriceTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMaxPriceTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMinBirthTimestampTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMaxBirthTimestampTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMinHeightTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMaxHeightTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMinWeightTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterMaxWeightTextBinding)
// "Yes" while the list holds entries, else empty.
VNT_PLAYER_FILTER_BOUND(PlayerFilterRarityTextBinding)
VNT_PLAYER_FILTER_BOUND(PlayerFilterCityTextBinding)
#undef VNT_PLAYER_FILTER_BOUND

// ---- Platoon counters ---------------------------------------------------------------------------

// How many of the filter's positions are in the platoon.
class BasePlayerFilterPositionTextBinding : public PlayerFilterTextBindingBase {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

 protected:
  virtual const std::vector<Player::Position>& containedPositions() const = 0;
};
class PlayerFilterOffensePositionTextBinding final : public BasePlayerFilterPositionTextBinding {
 protected:
  const std::vector<Player::Position>& containedPositions() const override;
};
class PlayerFilterDefensePositionTextBinding final : public BasePlayerFilterPositionTextBinding {
 protected:
  const std::vector<Player::Position>& containedPositions() const override;
};
class PlayerFilterSpecialPositionTextBinding final : public BasePlayerFilterPositionTextBinding {
 protected:
  const std::vector<Player::Position>& containedPositions() const override;
};

// ---- Sub-ratings --------------------------------------------------------------------------------

// One sub-rating set with one position chosen: the single format with {0} that sub-rating's
// abbreviation for the position, {1} its minimum, {2} its maximum; otherwise the status with the
// number of sub-ratings set.
class PlayerFilterSubRatingStatusTextBinding final : public PlayerFilterStatusTextBinding {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<std::shared_ptr<PlayerLocalizedRatingTitleCollection>> _ratingsPlayerLocalizedRatingTitleCollection;
  Engine::LocalizedString _singleSubRatingLocalizedString;

 protected:
  bool IsSet(const PlayerFilterViewModel& filter) const override;
  Arguments GetArguments(const PlayerFilterViewModel& filter) const override;
};

// The reason a locked sub-rating tile names: the chosen player first, else the single-position
// rule; a filter with exactly one position leaves the reference as it was.
class PlayerFilterSubRatingDisabledLocalizedString final
    : public Orvex::Presentation::LocalizedTextBinding<PlayerFilterViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component, std::shared_ptr<PlayerFilterViewModel> model) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _playerSelectedLocalizedString;
  Engine::LocalizedString _singlePositionLocalizedString;
};

// ---- Rating sprite and counter ------------------------------------------------------------------

// A primary-rating range that is exactly a Normal rarity's range shows that rarity's small preview
// card; every other filter shows the placeholder. The definitions arrive through Constructor.
class PlayerFilterRatingSpriteBinding final : public Orvex::Presentation::SpriteBinding<PlayerFilterViewModel> {
 public:
  void Constructor(std::shared_ptr<UI::IPlayerRarityDefinitionCollection> collection) {
    _playerRarityDefinitionCollection = std::move(collection);
  }
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::Sprite> _placeholder;
  std::shared_ptr<UI::IPlayerRarityDefinitionCollection> _playerRarityDefinitionCollection;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
};

// `_amountFormat` with the number of active filters: a chosen player counts 1 and hides the rest;
// otherwise each non-empty list and each range with either bound counts one; the price counts one
// more whenever it has either bound.
class PlayerFilterAmountTextBinding final : public PlayerFilterTextBindingBase {
 public:
  static std::int32_t CountActiveFilters(const PlayerFilterViewModel& filter);
  void Bind(std::shared_ptr<Orvex::UI::UITextView> component, std::shared_ptr<PlayerFilterViewModel> model) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _amountFormat;
};

}  // namespace VNT::Players
