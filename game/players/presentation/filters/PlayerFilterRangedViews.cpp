/*
 * Edits the filter's minimum and maximum pairs with a two-ended slider and preset buttons. Bind
 * copies the filter's values into _data and places the slider silently; slider changes then update
 * _data and the texts, and ApplyFilter writes _data back to the filter. The shared base handles
 * the slider and presets, while the derived views decide how values are stored and formatted. The
 * age view keeps birth timestamps instead of ages, and the sub-rating view shares one slider among
 * three tabs.
 */
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/core/text/IntExtensions.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"

namespace VNT::Players {

namespace {

using Int32Field = std::optional<std::int32_t> PlayerFilterViewModel::*;
// Pointers to members let the sub-rating view loop over the three pairs. Index i must mean the
// same sub-rating in both arrays, in _data and in the tab order.
constexpr std::array<Int32Field, 3> kSubRatingMins{&PlayerFilterViewModel::minSubRatingOne, &PlayerFilterViewModel::minSubRatingTwo,
                                                    &PlayerFilterViewModel::minSubRatingThree};
constexpr std::array<Int32Field, 3> kSubRatingMaxs{&PlayerFilterViewModel::maxSubRatingOne, &PlayerFilterViewModel::maxSubRatingTwo,
                                                    &PlayerFilterViewModel::maxSubRatingThree};

// The invariant culture keeps the number's format independent of the user's locale.
std::string InvariantNumber(float value) { return Engine::Format("{0}", {value}, Engine::Culture::Invariant()); }

}  // namespace

// Takes finished strings, because each view formats its values differently; the localized template
// decides how they are combined.
void PlayerFilterRangeButton::SetRange(const std::string& lowValue, const std::string& highValue) {
  if (auto* text = _rangeTextView.get()) text->SetText(_rangeTemplateLocalizedString.GetLocalizedString({lowValue, highValue}));
}

// ---- Ranged base --------------------------------------------------------------------------------

template <class TValue>
void BasePlayerFilterRangedView<TValue>::Awake() {
  BasePlayerFilterViewT<TValue>::Awake();
  // A preset needs its button and both of its ends.
  const std::size_t presets = std::min({_buttons.size(), _minValues.size(), _maxValues.size()});
  // With four buttons, three minimums and four maximums, only the first three buttons get a text.
  // FormatValue comes from the derived view, so presets read like the current values beside them.
  for (std::size_t i = 0; i < presets; ++i)
    if (auto* button = _buttons[i].get()) button->SetRange(FormatValue(_minValues[i]), FormatValue(_maxValues[i]));
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::AddListeners() {
  BasePlayerFilterViewT<TValue>::AddListeners();
  std::weak_ptr<BasePlayerFilterRangedView> weak = this->template SharedAs<BasePlayerFilterRangedView>();
  if (auto* range = slider.get(); range && _sliderToken == 0)
    _sliderToken = range->OnValueChanged().Add([weak](float low, float high) {
      if (auto self = weak.lock()) self->HandleOnValueChanged(low, high);
    });
  // The preset handlers are added once and stay, as RemoveListeners drops only the slider's.
  // Without this flag, each further AddListeners call would make one click run the handler again.
  if (_presetsAttached) return;
  _presetsAttached = true;
  for (std::size_t i = 0; i < _buttons.size(); ++i)
    if (auto* button = _buttons[i].get())
      button->onClick.Add([weak, i] {
        if (auto self = weak.lock()) self->HandleOnPlayerFilterButtonClicked(i);
      });
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::RemoveListeners() {
  BasePlayerFilterViewT<TValue>::RemoveListeners();
  if (auto* range = slider.get(); range && _sliderToken != 0) range->OnValueChanged().Remove(_sliderToken);
  // Cleared even when the slider is missing, so that the next AddListeners can subscribe again.
  _sliderToken = 0;
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::HandleOnValueChanged(float lowValue, float highValue) {
  // The value is stored first, then shown. SetRange writes only to _data, so the filter itself
  // waits for ApplyFilter.
  SetRange(lowValue, highValue);
  SetValueTextViews(lowValue, highValue);
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::HandleOnPlayerFilterButtonClicked(std::size_t index) {
  auto* range = slider.get();
  if (range == nullptr || index >= _minValues.size() || index >= _maxValues.size()) return;
  // The order keeps the low end from passing the high end midway. With the slider at 10 to 20 and
  // a preset of 50 to 60, setting low first would put 50 above 20, so high moves first. From 70 to
  // 80, low drops to 50 before high drops to 60. This method does not touch _data; the new values
  // get there through the slider's change event.
  if (range->highValue() < _minValues[index]) {
    range->SetHighValue(_maxValues[index]);
    range->SetLowValue(_minValues[index]);
  } else {
    range->SetLowValue(_minValues[index]);
    range->SetHighValue(_maxValues[index]);
  }
  ToggleAlpha();
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::ToggleAlpha() {
  auto* range = slider.get();
  if (range == nullptr) return;
  const float low = range->lowValue(), high = range->highValue();
  const std::size_t presets = std::min({_buttons.size(), _minValues.size(), _maxValues.size()});
  for (std::size_t i = 0; i < presets; ++i) {
    auto* button = _buttons[i].get();
    auto* group = button ? button->canvasGroup.get() : nullptr;
    if (group == nullptr) continue;
    const float a = _minValues[i], b = _maxValues[i];
    // True when the two ranges share at least one point, ends included. For a preset of 60 to 70,
    // a slider at 70 to 80 meets it by its low end, 50 to 60 by its high end, and 50 to 90 by
    // enclosing it; 71 to 80 does not.
    const bool meets = (low >= a && low <= b) || (high >= a && high <= b) || (low < a && high > b);
    group->SetAlpha(meets ? 1.0f : _disabledCanvasGroupAlpha);
  }
}

// The base version needs no values, since ToggleAlpha reads the slider. The overrides below call
// it and then write the texts.
template <class TValue>
void BasePlayerFilterRangedView<TValue>::SetValueTextViews(float, float) {
  ToggleAlpha();
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::WriteValueTexts(float lowValue, float highValue) {
  if (auto* text = _minValueTextView.get()) text->SetText(FormatValue(lowValue));
  if (auto* text = _maxValueTextView.get()) text->SetText(FormatValue(highValue));
}

template <class TValue>
void BasePlayerFilterRangedView<TValue>::ShowRange(float lowValue, float highValue) {
  // Placed without notice so that merely showing a range does not run SetRange, which would fill
  // both ends of an unset _data and turn "no filter" into a full-range one.
  if (auto* range = slider.get()) range->SetValueWithoutNotify(lowValue, highValue);
  SetValueTextViews(lowValue, highValue);
  ToggleAlpha();
}

// Without a slider both limits read 0, so callers always have a number to show.
template <class TValue>
float BasePlayerFilterRangedView<TValue>::SliderMin() const {
  auto* range = slider.get();
  return range ? range->minValue() : 0.0f;
}

template <class TValue>
float BasePlayerFilterRangedView<TValue>::SliderMax() const {
  auto* range = slider.get();
  return range ? range->maxValue() : 0.0f;
}

// The template's members are defined in this file, so each value type in use has to be
// instantiated here. A ranged view with a new value type needs its own line.
template class BasePlayerFilterRangedView<PlayerFilterRange<std::int32_t>>;
template class BasePlayerFilterRangedView<PlayerFilterRange<std::int64_t>>;
template class BasePlayerFilterRangedView<std::array<PlayerFilterRange<std::int32_t>, 3>>;

// ---- Rating, weight, height ---------------------------------------------------------------------

void PlayerFilterRangedIntView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  float low = 0, high = 0;
  if (_filter && _filter->IsFilterSet(_filterProperty())) {
    // Both ends are dereferenced right below, so this branch relies on IsFilterSet being true only
    // when both hold a value.
    _data = {(*_filter).*MinField(), (*_filter).*MaxField()};
    low = static_cast<float>(*_data.min);
    high = static_cast<float>(*_data.max);
  } else {
    // An unset filter shows the slider's full span but leaves _data empty. Applying without moving
    // the slider therefore writes empty ends, not the limits.
    _data = {};
    low = static_cast<float>(static_cast<std::int32_t>(SliderMin()));
    high = static_cast<float>(static_cast<std::int32_t>(SliderMax()));
  }
  ShowRange(low, high);
}

void PlayerFilterRangedIntView::SetRange(float lowValue, float highValue) {
  // The casts drop the fraction, so 71.9 is stored as 71. Both ends become set even if just one
  // was moved.
  _data = {static_cast<std::int32_t>(lowValue), static_cast<std::int32_t>(highValue)};
}

void PlayerFilterRangedIntView::SetValueTextViews(float lowValue, float highValue) {
  BasePlayerFilterRangedView::SetValueTextViews(lowValue, highValue);
  WriteValueTexts(lowValue, highValue);
}

void PlayerFilterRangedIntView::ApplyFilter() {
  // Empty ends are copied as well, which clears the two fields. MinField and MaxField name the
  // fields, so one method serves several properties.
  if (!_filter) return;
  (*_filter).*MinField() = _data.min;
  (*_filter).*MaxField() = _data.max;
}

std::string PlayerFilterRangedRatingView::FormatValue(float value) { return InvariantNumber(value); }

std::string PlayerFilterRangedWeightView::FormatValue(float value) { return _weightLocalizedString.GetLocalizedString({value}); }

std::string PlayerFilterRangedHeightView::FormatValue(float value) {
  // The value is a height in whole inches, split into feet and the rest: 74 gives 6 and 2.
  const auto inches = static_cast<std::int32_t>(value);
  return _heightLocalizedString.GetLocalizedString({inches / 12, inches % 12});
}

// ---- Age ----------------------------------------------------------------------------------------

void PlayerFilterRangedAgeView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  _data = {};
  float low = SliderMin(), high = SliderMax();
  // _data takes the stored timestamps themselves, while the ages derived from them serve only for
  // display.
  if (_filter && _filter->IsFilterSet(Property::Age)) {
    _data = {_filter->minBirthTimestamp, _filter->maxBirthTimestamp};
    // The earliest birth is the oldest age.
    high = static_cast<float>(Orvex::Core::Extensions::LongExtensions::ToAge(*_data.min));
    low = static_cast<float>(Orvex::Core::Extensions::LongExtensions::ToAge(*_data.max));
  }
  ShowRange(low, high);
}

void PlayerFilterRangedAgeView::SetRange(float lowValue, float highValue) {
  // The clock is read once so that both ends count from the same moment. The ends swap places: a
  // slider at 20 to 30 stores the time 30 years ago as the minimum and 20 years ago as the
  // maximum.
  const Engine::DateTime now = Orvex::Core::ServerDateTime::UtcNow();
  _data = {Orvex::Core::DateTimeExtension::ConvertToTimestamp(now.AddYears(-static_cast<std::int32_t>(highValue))),
           Orvex::Core::DateTimeExtension::ConvertToTimestamp(now.AddYears(-static_cast<std::int32_t>(lowValue)))};
}

void PlayerFilterRangedAgeView::SetValueTextViews(float lowValue, float highValue) {
  BasePlayerFilterRangedView::SetValueTextViews(lowValue, highValue);
  WriteValueTexts(lowValue, highValue);
}

// The conversion to an integer type matters for the text, as std::to_string on a floating-point
// value would append six decimals.
std::string PlayerFilterRangedAgeView::FormatValue(float value) {
  // Halves go to the even neighbour (the default rounding mode).
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

void PlayerFilterRangedAgeView::ApplyFilter() {
  if (!_filter) return;
  // If the slider was not moved, these are the timestamps Bind read, so applying does not shift
  // them through a conversion to ages and back.
  _filter->minBirthTimestamp = _data.min;
  _filter->maxBirthTimestamp = _data.max;
}

// ---- Sub-ratings --------------------------------------------------------------------------------

void PlayerFilterRangedRatingSubView::Awake() {
  BasePlayerFilterRangedView::Awake();
  // Has to agree with the three slots of _data and of the member arrays above.
  _amountOfTabs = 3;
  _data = {};
  if (auto* tabs = _tabBarView.get()) {
    std::weak_ptr<PlayerFilterRangedRatingSubView> weak = SharedAs<PlayerFilterRangedRatingSubView>();
    // A single callback slot, not an event with tokens: this assignment replaces an earlier
    // handler, and OnDestroy empties the slot.
    tabs->onTabSelected = [weak](int index) {
      if (auto self = weak.lock()) self->HandleOnTabSelected(index);
    };
  }
}

void PlayerFilterRangedRatingSubView::OnDestroy() {
  BasePlayerFilterRangedView::OnDestroy();
  // The tab bar may be destroyed before this view, so it is tested before being touched.
  if (auto* tabs = _tabBarView.get(); tabs && !tabs->IsDestroyed()) tabs->onTabSelected = nullptr;
}

void PlayerFilterRangedRatingSubView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  ConfigureTabButtons(GetPosition());
  // _data has to be filled before GetInitialTab, which picks the tab from it. Without a filter all
  // three pairs are emptied.
  for (std::size_t i = 0; i < _data.size(); ++i)
    _data[i] = _filter ? Pair{(*_filter).*kSubRatingMins[i], (*_filter).*kSubRatingMaxs[i]} : Pair{};
  const int initial = GetInitialTab();
  // With a tab bar the selection is made there, and its callback leads to HandleOnTabSelected;
  // without one the handler is called directly.
  if (auto* tabs = _tabBarView.get()) tabs->SetSelectedTab(initial, true);
  else HandleOnTabSelected(initial);
}

Player::Position PlayerFilterRangedRatingSubView::GetPosition() const {
  // Just the first of the filter's positions decides the tab titles; with none, the titles for
  // Unknown are used.
  if (!_filter || !_filter->positions || _filter->positions->empty()) return Player::Position::Unknown;
  return static_cast<Player::Position>(_filter->positions->front());
}

void PlayerFilterRangedRatingSubView::ConfigureTabButtons(Player::Position position) {
  auto* tabs = _tabBarView.get();
  if (tabs == nullptr) return;
  for (std::int32_t i = 0; i < _amountOfTabs; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // A slot without titles is skipped, and its button keeps the text it has.
    if (slot >= _ratingsPlayerLocalizedRatingTitleCollection.size() || !_ratingsPlayerLocalizedRatingTitleCollection[slot]) continue;
    auto& titles = *_ratingsPlayerLocalizedRatingTitleCollection[slot];
    auto title = std::make_shared<Engine::LocalizedString>(titles.GetLocalization(position, PlayerLocalizationType::Title));
    auto abbreviation =
        std::make_shared<Engine::LocalizedString>(titles.GetLocalization(position, PlayerLocalizationType::Abbreviation));
    // Each button gets a new string built from the template's references, because the arguments
    // are set on the string itself. Setting them on the shared template would mix the tabs'
    // titles.
    Engine::LocalizedString text(_tabTitleTemplateLocalizedString.TableReference(),
                                 _tabTitleTemplateLocalizedString.TableEntryReference());
    text.Arguments() = {Engine::FormatArg(title), Engine::FormatArg(abbreviation)};
    if (auto* button = tabs->GetTabAtIndex<Orvex::UI::BaseTabBarButton>(i)) button->SetTitle(std::move(text));
  }
}

int PlayerFilterRangedRatingSubView::GetInitialTab() const {
  // Finds the first pair with either end set: if only the second pair holds a value, the result is
  // 1. With no value anywhere the first tab opens.
  for (std::size_t i = 0; i < _data.size(); ++i)
    if (_data[i].min || _data[i].max) return static_cast<int>(i);
  return 0;
}

void PlayerFilterRangedRatingSubView::HandleOnTabSelected(int index) {
  // Choosing the open tab again does nothing, so the slider is not reloaded.
  if (index == static_cast<int>(_currentTab)) return;
  _currentTab = static_cast<Tab>(index);
  ReloadData();
}

void PlayerFilterRangedRatingSubView::ReloadData() {
  const auto index = static_cast<std::size_t>(_currentTab);
  // A negative tab value becomes a very large index through the cast and is rejected here as well.
  if (index >= _data.size()) return;
  const Pair& pair = _data[index];
  // Each end falls back on its own: a pair with a minimum of 70 and no maximum shows 70 up to the
  // slider's limit. The fallback is only displayed and does not enter _data.
  const auto low = pair.min ? *pair.min : static_cast<std::int32_t>(SliderMin());
  const auto high = pair.max ? *pair.max : static_cast<std::int32_t>(SliderMax());
  ShowRange(static_cast<float>(low), static_cast<float>(high));
}

void PlayerFilterRangedRatingSubView::SetRange(float lowValue, float highValue) {
  const auto index = static_cast<std::size_t>(_currentTab);
  if (index >= _data.size()) return;
  // Only the open tab's pair changes; the other two keep their values until ApplyFilter writes all
  // three.
  _data[index] = {static_cast<std::int32_t>(lowValue), static_cast<std::int32_t>(highValue)};
}

void PlayerFilterRangedRatingSubView::SetValueTextViews(float lowValue, float highValue) {
  BasePlayerFilterRangedView::SetValueTextViews(lowValue, highValue);
  WriteValueTexts(lowValue, highValue);
}

std::string PlayerFilterRangedRatingSubView::FormatValue(float value) { return InvariantNumber(value); }

// Moving the slider sets both ends, so a set pair alone does not mean a restriction. With limits
// of 50 and 99, the pair 50 to 99 counts as unchanged, while 50 to 90 counts as changed.
bool PlayerFilterRangedRatingSubView::HasValueChanged(const Pair& pair) const {
  return (pair.min && *pair.min > static_cast<std::int32_t>(SliderMin())) ||
         (pair.max && *pair.max < static_cast<std::int32_t>(SliderMax()));
}

void PlayerFilterRangedRatingSubView::ApplyFilter() {
  if (!_filter) return;
  for (std::size_t i = 0; i < _data.size(); ++i) {
    // The ends are kept or dropped together: 50 to 90 writes both, even though 50 is the slider's
    // limit, and 50 to 99 clears both fields.
    const bool narrowed = HasValueChanged(_data[i]);
    (*_filter).*kSubRatingMins[i] = narrowed ? _data[i].min : std::nullopt;
    (*_filter).*kSubRatingMaxs[i] = narrowed ? _data[i].max : std::nullopt;
  }
}

// Clears all three sub-ratings, not just the open tab, and writes to the filter at once instead of
// waiting for ApplyFilter. With _currentTab at None, HandleOnTabSelected no longer takes the
// previously open tab for a repeat.
void PlayerFilterRangedRatingSubView::ClearFilter() {
  _data = {};
  _currentTab = Tab::None;
  if (_filter)
    _filter->ClearFilterForProperties({Property::SubRatingOne, Property::SubRatingTwo, Property::SubRatingThree});
  BasePlayerFilterRangedView::ClearFilter();
}

}  // namespace VNT::Players
