/*
 * Turns a player filter view model into what its components show: layer visibility, status texts,
 * bound texts, platoon counters, a rating sprite and a count of active filters. Each Bind leaves
 * its component untouched when the component or the model is null. Shared base Binds do the work
 * and ask small virtuals such as IsVisible, IsSet, GetArguments and GetText for the part that
 * differs per row. The model is only read and no result is kept between binds, so a changed filter
 * shows after the next Bind.
 */
#include "game/players/presentation/filters/PlayerFilterBindings.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/text/TextFormat.h"
#include "framework/core/text/IntExtensions.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Players {

namespace {

using Property = PlayerFilterViewModel::Property;
using Arguments = PlayerFilterStatusTextBinding::Arguments;

bool Chosen(const PlayerFilterViewModel& filter) { return filter.userPlayer != nullptr; }
// Null and empty lists differ: an empty list is neither Absent nor Filled, so it shows neither the
// not-set nor the set layer of its row.
bool Absent(const PlayerFilterViewModel::List& list) { return list == nullptr; }
bool Filled(const PlayerFilterViewModel::List& list) { return list && !list->empty(); }
// A null list counts as 0, which lets callers test for exactly one position without a null check.
std::int32_t Count(const PlayerFilterViewModel::List& list) { return list ? static_cast<std::int32_t>(list->size()) : 0; }
// The three range helpers test whether a bound is present, not its value, so a minimum of 0 still
// counts as a bound.
template <class T>
bool Neither(const std::optional<T>& min, const std::optional<T>& max) {
  return !min && !max;
}
template <class T>
bool Both(const std::optional<T>& min, const std::optional<T>& max) {
  return min && max;
}
template <class T>
bool Either(const std::optional<T>& min, const std::optional<T>& max) {
  return min || max;
}
template <class T>
std::string IntegerText(const std::optional<T>& value) {
  return value ? std::to_string(*value) : std::string();
}
// An unset bound gives an empty text instead of the age for timestamp 0.
std::string AgeText(const std::optional<std::int64_t>& timestamp) {
  return timestamp ? std::to_string(Orvex::Core::Extensions::LongExtensions::ToAge(*timestamp)) : std::string();
}
std::string PriceText(const std::optional<std::int64_t>& price) {
  return price ? Engine::Format(PlayerFilterTexts::kPriceFormat, {*price}) : std::string();
}
// Keep the trailing space: it separates the icon from the text appended to it.
constexpr const char* kPriceIcon = "<sprite name=SC> ";
std::string Localized(const Engine::LocalizedString& text, std::initializer_list<Engine::FormatArg> arguments) {
  return text.GetLocalizedString(arguments);
}
// Splits total inches into feet and remaining inches for the format: 74 gives 6 and 2, since 74 /
// 12 is 6 with 2 left over.
std::string HeightText(const Engine::LocalizedString& format, std::int32_t inches) {
  return Localized(format, {inches / 12, inches % 12});
}

}  // namespace

// ---- Layers -------------------------------------------------------------------------------------

void PlayerFilterCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> component,
                                          std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  SetAlpha(*component, IsVisible(*model));
}

// Defines one IsVisible override per layer class. The rule is pasted into the body, so it must
// refer to the model by the parameter name filter.
#define VNT_LAYER_RULE(Name, Rule) \
  bool Name::IsVisible(const PlayerFilterViewModel& filter) const { return Rule; }
// Apart from price, a range's set layer needs both bounds and its not-set layer needs neither, so
// a lone minimum height shows neither layer; for price one bound is enough. The sub-rating lock
// opens only with no chosen player and exactly one position: two positions, or a null list, keep
// it shown. The price lock depends on availability alone, not on a chosen player.
VNT_LAYER_RULE(PlayerFilterNameLockedCanvasGroupBinding, !Chosen(filter))
VNT_LAYER_RULE(PlayerFilterNameNotSetCanvasGroupBinding, !Chosen(filter))
VNT_LAYER_RULE(PlayerFilterNameSetCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterPositionLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterPositionsNotSetCanvasGroupBinding, Absent(filter.positions))
VNT_LAYER_RULE(PlayerFilterPositionSetCanvasGroupBinding, Filled(filter.positions))
VNT_LAYER_RULE(PlayerFilterRarityLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterRarityNotSetCanvasGroupBinding, Absent(filter.rarities))
VNT_LAYER_RULE(PlayerFilterRaritySetCanvasGroupBinding, Filled(filter.rarities))
VNT_LAYER_RULE(PlayerFilterRatingLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterRatingNotSetCanvasGroupBinding, Neither(filter.minPrimaryRating, filter.maxPrimaryRating))
VNT_LAYER_RULE(PlayerFilterRatingSetCanvasGroupBinding, Both(filter.minPrimaryRating, filter.maxPrimaryRating))
VNT_LAYER_RULE(PlayerFilterSubRatingLockedCanvasGroupBinding, Chosen(filter) || Count(filter.positions) != 1)
VNT_LAYER_RULE(PlayerFilterPriceLockedCanvasGroupBinding, !filter.isPriceAvailable)
VNT_LAYER_RULE(PlayerFilterPriceNotSetCanvasGroupBinding, Neither(filter.minPrice, filter.maxPrice))
VNT_LAYER_RULE(PlayerFilterPriceSetCanvasGroupBinding, Either(filter.minPrice, filter.maxPrice))
VNT_LAYER_RULE(PlayerFilterBirthTimestampLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterBirthTimestampNotSetCanvasGroupBinding, Neither(filter.minBirthTimestamp, filter.maxBirthTimestamp))
VNT_LAYER_RULE(PlayerFilterBirthTimestampSetCanvasGroupBinding, Both(filter.minBirthTimestamp, filter.maxBirthTimestamp))
VNT_LAYER_RULE(PlayerFilterHeightLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterHeightNotSetCanvasGroupBinding, Neither(filter.minHeight, filter.maxHeight))
VNT_LAYER_RULE(PlayerFilterHeightSetCanvasGroupBinding, Both(filter.minHeight, filter.maxHeight))
VNT_LAYER_RULE(PlayerFilterWeightLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterWeightNotSetCanvasGroupBinding, Neither(filter.minWeight, filter.maxWeight))
VNT_LAYER_RULE(PlayerFilterWeightSetCanvasGroupBinding, Both(filter.minWeight, filter.maxWeight))
VNT_LAYER_RULE(PlayerFilterCityLockedCanvasGroupBinding, Chosen(filter))
VNT_LAYER_RULE(PlayerFilterCityNotSetCanvasGroupBinding, Absent(filter.baseFranchiseIds))
VNT_LAYER_RULE(PlayerFilterCitySetCanvasGroupBinding, Filled(filter.baseFranchiseIds))
#undef VNT_LAYER_RULE

// ---- Status texts -------------------------------------------------------------------------------

void PlayerFilterStatusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                         std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  const PlayerFilterViewModel& filter = *model;
  // The lambda captures the model by reference, which works because SetFilterStatusText calls it
  // before returning, while this Bind still holds the model. Storing it for later would need a
  // copy of the shared pointer.
  SetFilterStatusText(*component, IsSet(filter), [this, &filter] { return GetArguments(filter); });
}

// Chooses between the "any" text, which takes no arguments, and the filter text. The getter runs
// only when the filter is set, so no arguments are computed for an unset one.
void PlayerFilterStatusTextBinding::SetFilterStatusText(Orvex::UI::UITextView& component, bool isFilterSet,
                                                        const std::function<Arguments()>& getArgumentsFunc) {
  if (!isFilterSet) {
    FormatString(component, _anyFilterLocalizedString, {});
    return;
  }
  // An empty getter means no arguments. The result stays in a local because the span below does
  // not own it and needs it alive during the FormatString call.
  const Arguments arguments = getArgumentsFunc ? getArgumentsFunc() : Arguments{};
  FormatString(component, _filterLocalizedString, std::span<const Engine::FormatArg>(arguments));
}

bool PlayerFilterNameStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Name);
}
Arguments PlayerFilterNameStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // The conditional produces a temporary, whose life the const reference extends to the end of the
  // method. A missing player or missing content ends in an empty name.
  const auto& content = filter.userPlayer ? filter.userPlayer->content : nullptr;
  return {content ? content->fullName : std::string()};
}

bool PlayerFilterPositionStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Position);
}
Arguments PlayerFilterPositionStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // Shows how many positions are chosen, not which: a list of three gives 3.
  return {Count(filter.positions)};
}

bool PlayerFilterRarityStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Rarity);
}
Arguments PlayerFilterRarityStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  return {Count(filter.rarities)};
}

bool PlayerFilterCityStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::City);
}
Arguments PlayerFilterCityStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  return {Count(filter.baseFranchiseIds)};
}

bool PlayerFilterRatingStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::PrimaryRating);
}
Arguments PlayerFilterRatingStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // An unset bound is passed as 0, so the format receives two numbers in either case.
  return {filter.minPrimaryRating.value_or(0), filter.maxPrimaryRating.value_or(0)};
}

bool PlayerFilterBirthTimestampStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Age);
}
Arguments PlayerFilterBirthTimestampStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // The latest birth is the youngest age, shown first.
  return {Orvex::Core::Extensions::LongExtensions::ToAge(filter.maxBirthTimestamp.value_or(0)),
          Orvex::Core::Extensions::LongExtensions::ToAge(filter.minBirthTimestamp.value_or(0))};
}

bool PlayerFilterHeightStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Height);
}
Arguments PlayerFilterHeightStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // Each bound is first turned into its own localized text, then passed as a string to the outer
  // format. A range of 70 to 77 inches supplies 5 and 10 for the first text, 6 and 5 for the
  // second.
  return {HeightText(_heightLocalizedString, filter.minHeight.value_or(0)),
          HeightText(_heightLocalizedString, filter.maxHeight.value_or(0))};
}

bool PlayerFilterWeightStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Weight);
}
Arguments PlayerFilterWeightStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // Weights are nested the same way as heights: each bound goes through the weight format before
  // the status format receives it.
  return {Localized(_weightLocalizedString, {filter.minWeight.value_or(0)}),
          Localized(_weightLocalizedString, {filter.maxWeight.value_or(0)})};
}

void PlayerFilterPriceStatusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                              std::shared_ptr<PlayerFilterViewModel> model) {
  // While prices are unavailable the text keeps whatever it showed before; not even the "any" text
  // is written. A null component is left to the base Bind to catch.
  if (!model || !model->isPriceAvailable) return;
  PlayerFilterStatusTextBinding::Bind(std::move(component), std::move(model));
}
bool PlayerFilterPriceStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  return filter.IsFilterSet(Property::Price);
}
Arguments PlayerFilterPriceStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // An unset minimum reads as the number 0 (so also grouped), an unset maximum as "-".
  const std::string min = PriceText(filter.minPrice.value_or(0));
  // The dash does not go through kPriceFormat, so the icon is put in front of it here.
  const std::string max = filter.maxPrice ? PriceText(filter.maxPrice) : std::string(kPriceIcon) + "-";
  return {min, max};
}

// ---- Min and max texts --------------------------------------------------------------------------

void PlayerFilterBoundTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                        std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  // GetText returns an empty string for an unset bound, so binding also clears a number left from
  // an earlier filter.
  component->SetText(GetText(*model));
}

// Defines one GetText override per bound text. As with the layer rules, the pasted expression
// reads the model through the name filter.
#define VNT_BOUND_TEXT(Name, Text) \
  std::string Name::GetText(const PlayerFilterViewModel& filter) const { return Text; }
// Each bound is shown independently of its partner: a minimum rating of 70 without a maximum gives
// "70" and an empty text. Heights stay in total inches here, so 74 reads "74", unlike the feet and
// inches of the status text. The two list texts read "Yes" only when the list has an entry.
VNT_BOUND_TEXT(PlayerFilterMinRatingTextBinding, IntegerText(filter.minPrimaryRating))
VNT_BOUND_TEXT(PlayerFilterMaxRatingTextBinding, IntegerText(filter.maxPrimaryRating))
VNT_BOUND_TEXT(PlayerFilterMinPriceTextBinding, PriceText(filter.minPrice))
VNT_BOUND_TEXT(PlayerFilterMaxPriceTextBinding, PriceText(filter.maxPrice))
// The earliest birth is the oldest age.
VNT_BOUND_TEXT(PlayerFilterMinBirthTimestampTextBinding, AgeText(filter.minBirthTimestamp))
VNT_BOUND_TEXT(PlayerFilterMaxBirthTimestampTextBinding, AgeText(filter.maxBirthTimestamp))
VNT_BOUND_TEXT(PlayerFilterMinHeightTextBinding, IntegerText(filter.minHeight))
VNT_BOUND_TEXT(PlayerFilterMaxHeightTextBinding, IntegerText(filter.maxHeight))
VNT_BOUND_TEXT(PlayerFilterMinWeightTextBinding, IntegerText(filter.minWeight))
VNT_BOUND_TEXT(PlayerFilterMaxWeightTextBinding, IntegerText(filter.maxWeight))
VNT_BOUND_TEXT(PlayerFilterRarityTextBinding, Filled(filter.rarities) ? "Yes" : "")
VNT_BOUND_TEXT(PlayerFilterCityTextBinding, Filled(filter.baseFranchiseIds) ? "Yes" : "")
#undef VNT_BOUND_TEXT

// ---- Platoon counters ---------------------------------------------------------------------------

void BasePlayerFilterPositionTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                               std::shared_ptr<PlayerFilterViewModel> model) {
  // Counts the filter's positions that belong to the platoon supplied by the subclass. For a
  // platoon holding values 1, 2 and 3, a filter with 2, 3 and 9 shows "2".
  if (!component || !model) return;
  const auto& platoon = containedPositions();
  std::int32_t count = 0;
  // A null list skips the loop and shows "0". The model stores positions as integers, hence the
  // cast before comparing. The loop runs over the filter's list, so a position listed twice there
  // counts twice.
  if (model->positions)
    for (const std::int32_t position : *model->positions)
      if (std::find(platoon.begin(), platoon.end(), static_cast<Player::Position>(position)) != platoon.end()) ++count;
  component->SetText(std::to_string(count));
}

namespace {
const std::vector<Player::Position>& PlatoonPositions(Platoon platoon) {
  // Static because the function returns a reference: a platoon missing from the table needs an
  // empty list that still exists after the return.
  static const std::vector<Player::Position> none;
  const auto& table = UI::VNTUIConstants::positions();
  const auto found = table.find(platoon);
  return found != table.end() ? found->second : none;
}
}  // namespace

const std::vector<Player::Position>& PlayerFilterOffensePositionTextBinding::containedPositions() const {
  return PlatoonPositions(Platoon::Offense);
}
const std::vector<Player::Position>& PlayerFilterDefensePositionTextBinding::containedPositions() const {
  return PlatoonPositions(Platoon::Defense);
}
const std::vector<Player::Position>& PlayerFilterSpecialPositionTextBinding::containedPositions() const {
  return PlatoonPositions(Platoon::Special);
}

// ---- Sub-ratings --------------------------------------------------------------------------------

namespace {

// One sub-rating with its bounds already resolved, an unset bound being stored as 0.
struct SubRatingEntry {
  Property property;
  std::int32_t min;
  std::int32_t max;
};

// "Set" is an adjective here: the function returns the sub-ratings that are set and changes
// nothing. They keep the order One, Two, Three, so with One and Three set the result has two
// entries, One first.
std::vector<SubRatingEntry> SetSubRatings(const PlayerFilterViewModel& filter) {
  const std::array<SubRatingEntry, 3> all{{
      {Property::SubRatingOne, filter.minSubRatingOne.value_or(0), filter.maxSubRatingOne.value_or(0)},
      {Property::SubRatingTwo, filter.minSubRatingTwo.value_or(0), filter.maxSubRatingTwo.value_or(0)},
      {Property::SubRatingThree, filter.minSubRatingThree.value_or(0), filter.maxSubRatingThree.value_or(0)},
  }};
  std::vector<SubRatingEntry> kept;
  // IsFilterSet decides what is kept, not the numbers, because a stored 0 may be a real bound or a
  // missing one.
  for (const auto& entry : all)
    if (filter.IsFilterSet(entry.property)) kept.push_back(entry);
  return kept;
}

}  // namespace

// Handles one case itself, a single position with a single set sub-rating, where it can name the
// rating and show its range. Everything else goes to the base Bind, which shows the number of set
// sub-ratings or the "any" text.
void PlayerFilterSubRatingStatusTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                                  std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  const auto entries = SetSubRatings(*model);
  // Exactly one position is required because the rating's title is looked up by position. The test
  // also guarantees that the list is non-null and has a front element.
  if (Count(model->positions) == 1 && entries.size() == 1) {
    const SubRatingEntry& entry = entries.front();
    // Turns the property's enum value into an index into the title collection: a value of 5 gives
    // slot 1. Renumbering Property would shift the slots. A value below 4 becomes a huge unsigned
    // number, which the size check below rejects.
    const auto slot = static_cast<std::size_t>(static_cast<std::int32_t>(entry.property) - 4);
    const auto position = static_cast<Player::Position>(model->positions->front());
    std::string abbreviation;
    // A slot out of range or without a title collection leaves the abbreviation empty; the range
    // is still shown.
    if (slot < _ratingsPlayerLocalizedRatingTitleCollection.size() && _ratingsPlayerLocalizedRatingTitleCollection[slot])
      abbreviation = _ratingsPlayerLocalizedRatingTitleCollection[slot]
                         ->GetLocalization(position, PlayerLocalizationType::Abbreviation)
                         .GetLocalizedString();
    const Arguments arguments{abbreviation, entry.min, entry.max};
    FormatString(*component, _singleSubRatingLocalizedString, std::span<const Engine::FormatArg>(arguments));
    return;
  }
  PlayerFilterStatusTextBinding::Bind(std::move(component), std::move(model));
}

bool PlayerFilterSubRatingStatusTextBinding::IsSet(const PlayerFilterViewModel& filter) const {
  // One set sub-rating is enough, so with several positions the status still shows a count of 1.
  return !SetSubRatings(filter).empty();
}
Arguments PlayerFilterSubRatingStatusTextBinding::GetArguments(const PlayerFilterViewModel& filter) const {
  // The base asks for arguments only after IsSet, so this count is at least 1 when it is shown.
  return {static_cast<std::int32_t>(SetSubRatings(filter).size())};
}

void PlayerFilterSubRatingDisabledLocalizedString::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> component,
                                                        std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  // A chosen player takes precedence as the reason, even if the position count is wrong too. With
  // no player and exactly one position neither text is assigned and the old reference stays; the
  // sub-rating lock layer is hidden in that same case.
  if (Chosen(*model)) component->SetStringReference(_playerSelectedLocalizedString);
  else if (Count(model->positions) != 1) component->SetStringReference(_singlePositionLocalizedString);
}

// ---- Rating sprite and counter ------------------------------------------------------------------

void PlayerFilterRatingSpriteBinding::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  // The base class's injection methods are added before this class's own.
  SpriteBinding::CollectInjectionMethods(methods);
  methods.Add(&PlayerFilterRatingSpriteBinding::Constructor);
}

void PlayerFilterRatingSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> component,
                                           std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  std::shared_ptr<Engine::Sprite> sprite;
  // The dereferences below rely on IsFilterSet reporting the primary rating as set only when both
  // bounds are present; reading an empty optional is undefined behaviour. Any change to that rule
  // must be matched here. Without the definition collection the lookup is skipped.
  if (model->IsFilterSet(Property::PrimaryRating) && _playerRarityDefinitionCollection) {
    const auto definition = _playerRarityDefinitionCollection->GetByRating(
        Orvex::Content::Rarity::Normal, *model->minPrimaryRating, *model->maxPrimaryRating);
    if (definition) sprite = definition->smallPreviewCard;
  }
  // A sprite is assigned on every path past the null check, so an unset rating, a missing
  // definition or a definition without a preview replaces the previous card with the placeholder.
  component->SetSprite(sprite ? sprite : _placeholder);
}

// Counts filter rows, not chosen values: three positions add 1. Filled positions, a minimum height
// and a maximum price give 3; choosing a player on the same filter gives 2, one for the player and
// one for the price.
std::int32_t PlayerFilterAmountTextBinding::CountActiveFilters(const PlayerFilterViewModel& filter) {
  std::int32_t count = 0;
  if (Chosen(filter)) {
    // A chosen player stands in for all the rows in the other branch, so values still stored in
    // them are not counted.
    count = 1;
  } else {
    count += Filled(filter.positions) ? 1 : 0;
    count += Filled(filter.rarities) ? 1 : 0;
    // One bound is enough to count a range, whereas the rating's set layer needs both.
    count += Either(filter.minPrimaryRating, filter.maxPrimaryRating) ? 1 : 0;
    // Each sub-rating counts separately, so all three together add 3.
    count += Either(filter.minSubRatingOne, filter.maxSubRatingOne) ? 1 : 0;
    count += Either(filter.minSubRatingTwo, filter.maxSubRatingTwo) ? 1 : 0;
    count += Either(filter.minSubRatingThree, filter.maxSubRatingThree) ? 1 : 0;
    count += Either(filter.minBirthTimestamp, filter.maxBirthTimestamp) ? 1 : 0;
    count += Either(filter.minHeight, filter.maxHeight) ? 1 : 0;
    count += Either(filter.minWeight, filter.maxWeight) ? 1 : 0;
    count += Filled(filter.baseFranchiseIds) ? 1 : 0;
  }
  // Outside the branch because price combines with a chosen player. With every row in use the
  // total is 11: ten from the branch above plus this one.
  if (Either(filter.minPrice, filter.maxPrice)) ++count;
  return count;
}

void PlayerFilterAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> component,
                                         std::shared_ptr<PlayerFilterViewModel> model) {
  if (!component || !model) return;
  const Engine::FormatArg count = CountActiveFilters(*model);
  // The span covers the single local argument, which must stay alive until FormatString returns.
  FormatString(*component, _amountFormat, std::span<const Engine::FormatArg>(&count, 1));
}

}  // namespace VNT::Players
