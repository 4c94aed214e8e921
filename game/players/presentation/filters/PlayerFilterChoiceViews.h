#pragma once
// The property screens that edit sets rather than ranges: positions (with one toggle per platoon),
// the rarities the remote variable "Market.Filters" offers (with a select-all box) and the cities
// (base franchises 1 to 33). Each view keeps a working list and writes the chosen values into the
// filter's array on apply (an empty choice stores an empty array).
//
//   positions  the shared position picker (PlayerPositionsView) shows the choice, configured when the
//              view wakes; a tap adds or removes one position; a platoon toggle removes the platoon's
//              positions and, when on, appends them in the platoon's order; the toggles show
//              "all of the platoon chosen" without notifying; applying anything but exactly one
//              position clears the three sub-rating bounds (they only apply to one position)
//   rarities   the remote text's whole numbers, in its order, that name a rarity with a
//              definition; a cell tap flips its flag; select-all sets every flag (the box itself is
//              not driven by the list); cells show `Selected` when chosen
//   cities     always ids 1 to 33 in order; cells show `Highlighted` when chosen, with the
//              franchise definition's small sprite and name (resolved at each use)
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIToggle.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerPositionsView.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/ui/rarity/PlayerRarityDefinitionCollection.h"

namespace VNT::Players {

// ---- The offered rarities -----------------------------------------------------------------------

namespace PlayerFilterRarityText {
inline constexpr const char* kVariableName = "Market.Filters";
// The pieces between "," that read as whole 32-bit numbers (blanks around them, and one sign,
// allowed), in the text's order; empty pieces, other text and numbers out of range are skipped.
// Never throws.
std::vector<std::int32_t> Parse(const std::string& text);
// The definitions of the parsed numbers, in the text's order; a number without one is left out.
std::vector<UI::BasePlayerCardRarityDefinitionPtr> AvailableRarities(const std::string& text,
                                                                     UI::IPlayerRarityDefinitionCollection& definitions);
}  // namespace PlayerFilterRarityText

// ---- Positions ----------------------------------------------------------------------------------

class PlayerFilterPositionPlatoonToggleView : public Orvex::UI::UIToggle {
 public:
  void UpdateTitle(bool isOn);
  void SetIsOnWithoutNotify(bool isOn);
  // Flips the state with notification (for a button in the layout).
  void Toggle();

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _title;
  Engine::LocalizedString _selectLocalizedString;
  Engine::LocalizedString _deselectLocalizedString;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Event<bool>::Token _titleToken = 0;
};

class PlayerFilterPositionView : public BasePlayerFilterViewT<std::vector<std::int32_t>> {
 public:
  Property _filterProperty() const override { return Property::Position; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void ApplyFilter() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnSelectPosition(Player::Position position);
  void IsOn(Platoon platoon, bool on);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerPositionsView> playerPositionsView;
  Engine::ComponentRef<PlayerFilterPositionPlatoonToggleView> _offensePlatoonToggleView;
  Engine::ComponentRef<PlayerFilterPositionPlatoonToggleView> _defensePlatoonToggleView;
  Engine::ComponentRef<PlayerFilterPositionPlatoonToggleView> _specialPlatoonToggleView;

 protected:
  void Awake() override;

 private:
  void UpdateSelectedPositions();
  void UpdateAllPlatoonToggles();

  Engine::Event<Player::Position>::Token _selectToken = 0;
  Engine::Event<bool>::Token _offenseToken = 0, _defenseToken = 0, _specialToken = 0;
};

// ---- Rarities -----------------------------------------------------------------------------------

struct PlayerFilterRarityItem {
  UI::BasePlayerCardRarityDefinitionPtr definition;
  bool selected = false;
  bool operator==(const PlayerFilterRarityItem&) const = default;
};

class PlayerFilterRarityCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<PlayerFilterRarityItem> {
 public:
  void Configure(PlayerFilterRarityItem item, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _titleLocalizationEvent;
  Engine::ComponentRef<Orvex::UI::UIImageView> _playerCardRarityImageView;
  bool _isSelected = false;
};

class PlayerFilterRarityCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, PlayerFilterRarityItem> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, PlayerFilterRarityItem>;
  using Base::SetDataSource;

  Engine::Event<UI::BasePlayerCardRarityDefinitionPtr> onRaritySelected;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath&) override { return {0, 0}; }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

// A rarity choice as a single button; the rarity screen itself does not use it.
class PlayerFilterRarityButton : public Orvex::UI::UIComponent {
 public:
  void SetSelected(bool isSelected);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _titleLocalizationEvent;
  Engine::ComponentRef<Orvex::UI::UIImageView> _cardImageView;
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Engine::CanvasGroup> canvasGroup;
  UI::BasePlayerCardRarityDefinitionPtr _definition;
};

class PlayerFilterRarityView : public BasePlayerFilterViewT<std::vector<PlayerFilterRarityItem>> {
 public:
  Property _filterProperty() const override { return Property::Rarity; }
  void SetAvailableRarities(std::vector<UI::BasePlayerCardRarityDefinitionPtr> rarities) { _availableRarities = std::move(rarities); }
  const std::vector<UI::BasePlayerCardRarityDefinitionPtr>& availableRarities() const noexcept { return _availableRarities; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void ApplyFilter() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnDidSelectRarity(const Orvex::CollectionView::IndexPath& indexPath);
  void HandleSelectAllFilters(bool selected);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerFilterRarityCollectionView> playerFilterRarityCollectionView;
  Engine::ComponentRef<Orvex::UI::CheckBoxView> selectAllFiltersCheckBoxView;

 private:
  void ShowData();

  std::vector<UI::BasePlayerCardRarityDefinitionPtr> _availableRarities;
  std::shared_ptr<Engine::Event<Orvex::CollectionView::IndexPath>> _selectEvent;
  Engine::Event<Orvex::CollectionView::IndexPath>::Token _selectToken = 0;
};

class PlayerFilterRarityViewController : public BasePlayerFilterViewController<PlayerFilterRarityView> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ----------------------------------------------------------------------------
  // The remote configuration the layout names; the container's when none is set.
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
  std::shared_ptr<UI::IPlayerRarityDefinitionCollection> _playerRarityDefinitionCollection;

 private:
  std::shared_ptr<Orvex::UI::CheckBoxView> _checkBox;
  Engine::Event<bool>::Token _checkBoxToken = 0;
};

// ---- Cities -------------------------------------------------------------------------------------

struct PlayerFilterCityItem {
  std::int32_t id = 0;
  bool selected = false;
  bool operator==(const PlayerFilterCityItem&) const = default;
};

namespace PlayerFilterCities {
inline constexpr std::int32_t kFirstId = 1;
inline constexpr std::int32_t kLastId = 33;
}  // namespace PlayerFilterCities

class PlayerFilterCityCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<PlayerFilterCityItem> {
 public:
  void Configure(PlayerFilterCityItem item, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> _cityImageView;
  Engine::ComponentRef<Orvex::UI::UITextView> _cityTitleTextView;
};

class PlayerFilterCityCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, PlayerFilterCityItem> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, PlayerFilterCityItem>;
  using Base::SetDataSource;

  Engine::Event<std::int32_t> onCitySelected;

 protected:
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath&) override { return {0, 0}; }
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class PlayerFilterCityView : public BasePlayerFilterViewT<std::vector<PlayerFilterCityItem>> {
 public:
  Property _filterProperty() const override { return Property::City; }
  void Bind(PlayerFilterViewModelPtr filter) override;
  void ApplyFilter() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnDidSelectCity(const Orvex::CollectionView::IndexPath& indexPath);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerFilterCityCollectionView> collectionView;

 private:
  void ShowData();

  std::shared_ptr<Engine::Event<Orvex::CollectionView::IndexPath>> _selectEvent;
  Engine::Event<Orvex::CollectionView::IndexPath>::Token _selectToken = 0;
};

// ---- Screens ------------------------------------------------------------------------------------

class PlayerFilterPositionViewController : public BasePlayerFilterViewController<PlayerFilterPositionView> {};
class PlayerFilterCityViewController : public BasePlayerFilterViewController<PlayerFilterCityView> {};

}  // namespace VNT::Players

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Players::PlayerFilterRarityItem>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Players::PlayerFilterRarityItem>;
extern template class BaseCollectionView<std::int32_t, VNT::Players::PlayerFilterRarityItem>;
extern template class UICollectionView<std::int32_t, VNT::Players::PlayerFilterCityItem>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Players::PlayerFilterCityItem>;
extern template class BaseCollectionView<std::int32_t, VNT::Players::PlayerFilterCityItem>;
}  // namespace Orvex::CollectionView
