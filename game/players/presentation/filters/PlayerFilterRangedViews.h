#pragma once
// The ranged property screens (primary rating, sub-ratings, age, height, weight): a two-handle
// slider, the low and high value texts and a row of preset buttons.
//
//   wake          every preset button shows its range through FormatValue
//   slider moved  SetRange (the edit) then SetValueTextViews (texts and preset alpha)
//   preset i      a preset above the current range moves the high handle first, any other the low
//                 one, so the moving handle is never clamped by the other; each move that changes
//                 the slider stores the range; then the preset alpha
//   preset alpha  1 for a preset whose range meets the slider's, else `_disabledCanvasGroupAlpha`
//   listeners     the slider's event comes and goes with the view's listeners; the preset clicks
//                 are attached once and stay
//   Bind          a set property (both bounds) puts the slider at its bounds; an unset one at the
//                 slider's full range with no edit, so applying an untouched screen leaves it unset
//   ApplyFilter   both ends of the edit, absent ones included
// The age screen stores birth timestamps on the server clock (the oldest age is the earliest
// birth) and reads them back as whole years, which can be one year off around a birthday. The
// sub-rating screen edits all three sub-ratings, one tab each; a range spanning the whole slider
// is no filter. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"

namespace VNT::Players {

class PlayerFilterRangeButton : public Orvex::UI::UIButton {
 public:
  // The template with {0} the low and {1} the high text.
  void SetRange(const std::string& lowValue, const std::string& highValue);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _rangeTextView;
  Engine::ComponentRef<Engine::CanvasGroup> canvasGroup;
  Engine::LocalizedString _rangeTemplateLocalizedString;
};

// A rating preset's look, set in the layout.
class PlayerFilterRangeRatingButton : public PlayerFilterRangeButton {
 public:
  Engine::ComponentRef<Orvex::UI::UIImageView> _assetImageView;
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _titleLocalizationEvent;
  UI::BasePlayerCardRarityDefinitionPtr _definition;
};

template <class TValue>
class BasePlayerFilterRangedView : public BasePlayerFilterViewT<TValue> {
 public:
  // Stores a slider range in the edit.
  virtual void SetRange(float lowValue, float highValue) = 0;
  // The preset alpha; the concrete views then write the two value texts.
  virtual void SetValueTextViews(float lowValue, float highValue);
  virtual std::string FormatValue(float value) = 0;

  void HandleOnValueChanged(float lowValue, float highValue);
  void HandleOnPlayerFilterButtonClicked(std::size_t index);
  void ToggleAlpha();

  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<PlayerFilterRangeButton>> _buttons;
  std::vector<float> _minValues;
  std::vector<float> _maxValues;
  Engine::ComponentRef<Orvex::UI::UITextView> _minValueTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _maxValueTextView;
  float _disabledCanvasGroupAlpha = 0.35f;
  Engine::ComponentRef<Orvex::View::Elements::UIRangeSlider> slider;

 protected:
  void Awake() override;
  // Both value texts through FormatValue.
  void WriteValueTexts(float lowValue, float highValue);
  // The slider placed without notification, then the texts and the preset alpha.
  void ShowRange(float lowValue, float highValue);
  float SliderMin() const;
  float SliderMax() const;

 private:
  Engine::Event<float, float>::Token _sliderToken = 0;
  bool _presetsAttached = false;
};

extern template class BasePlayerFilterRangedView<PlayerFilterRange<std::int32_t>>;
extern template class BasePlayerFilterRangedView<PlayerFilterRange<std::int64_t>>;
extern template class BasePlayerFilterRangedView<std::array<PlayerFilterRange<std::int32_t>, 3>>;

// Rating, weight and height: whole slider values stored in two filter fields.
class PlayerFilterRangedIntView : public BasePlayerFilterRangedView<PlayerFilterRange<std::int32_t>> {
 public:
  using Field = std::optional<std::int32_t> PlayerFilterViewModel::*;

  void Bind(PlayerFilterViewModelPtr filter) override;
  void SetRange(float lowValue, float highValue) override;
  void SetValueTextViews(float lowValue, float highValue) override;
  void ApplyFilter() override;

 protected:
  virtual Field MinField() const = 0;
  virtual Field MaxField() const = 0;
};

class PlayerFilterRangedRatingView : public PlayerFilterRangedIntView {
 public:
  Property _filterProperty() const override { return Property::PrimaryRating; }
  std::string FormatValue(float value) override;

 protected:
  Field MinField() const override { return &PlayerFilterViewModel::minPrimaryRating; }
  Field MaxField() const override { return &PlayerFilterViewModel::maxPrimaryRating; }
};

class PlayerFilterRangedWeightView : public PlayerFilterRangedIntView {
 public:
  Property _filterProperty() const override { return Property::Weight; }
  std::string FormatValue(float value) override;

  Engine::LocalizedString _weightLocalizedString;

 protected:
  Field MinField() const override { return &PlayerFilterViewModel::minWeight; }
  Field MaxField() const override { return &PlayerFilterViewModel::maxWeight; }
};

// Inches, shown as {0} feet and {1} inches.
class PlayerFilterRangedHeightView : public PlayerFilterRangedIntView {
 public:
  Property _filterProperty() const override { return Property::Height; }
  std::string FormatValue(float value) override;

  Engine::LocalizedString _heightLocalizedString;

 protected:
  Field MinField() const override { return &PlayerFilterViewModel::minHeight; }
  Field MaxField() const override { return &PlayerFilterViewModel::maxHeight; }
};

// Slider values are ages in years; the edit is (earliest, latest) birth timestamp in Unix seconds.
class PlayerFilterRangedAgeView : public BasePlayerFilterRangedView<PlayerFilterRange<std::int64_t>> {
 public:
  Property _filterProperty() const override { return Property::Age; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void SetRange(float lowValue, float highValue) override;
  void SetValueTextViews(float lowValue, float highValue) override;
  std::string FormatValue(float value) override;
  void ApplyFilter() override;
};

class PlayerFilterRangedRatingSubView : public BasePlayerFilterRangedView<std::array<PlayerFilterRange<std::int32_t>, 3>> {
 public:
  enum class Tab : std::int32_t { SubRatingOne = 0, SubRatingTwo = 1, SubRatingThree = 2, None = 3 };
  using Pair = PlayerFilterRange<std::int32_t>;

  Property _filterProperty() const override { return Property::SubRatingOne; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void ClearFilter() override;
  void ApplyFilter() override;
  void SetRange(float lowValue, float highValue) override;
  void SetValueTextViews(float lowValue, float highValue) override;
  std::string FormatValue(float value) override;

  void HandleOnTabSelected(int index);
  Tab currentTab() const noexcept { return _currentTab; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITabBar> _tabBarView;
  std::vector<std::shared_ptr<PlayerLocalizedRatingTitleCollection>> _ratingsPlayerLocalizedRatingTitleCollection;
  Engine::LocalizedString _tabTitleTemplateLocalizedString;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Player::Position GetPosition() const;
  void ConfigureTabButtons(Player::Position position);
  int GetInitialTab() const;
  void ReloadData();
  bool HasValueChanged(const Pair& pair) const;

  Tab _currentTab = Tab::None;
  std::int32_t _amountOfTabs = 0;
};

// ---- Screens --------------------------------------------------------------------------------------

class PlayerFilterRatingViewController : public BasePlayerFilterViewController<PlayerFilterRangedRatingView> {};
class PlayerFilterRatingSubViewController : public BasePlayerFilterViewController<PlayerFilterRangedRatingSubView> {};
class PlayerFilterAgeViewController : public BasePlayerFilterViewController<PlayerFilterRangedAgeView> {};
class PlayerFilterHeightViewController : public BasePlayerFilterViewController<PlayerFilterRangedHeightView> {};
class PlayerFilterWeightViewController : public BasePlayerFilterViewController<PlayerFilterRangedWeightView> {};

}  // namespace VNT::Players
