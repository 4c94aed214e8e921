/*
 * Turns a player filter's positions, rarities and franchise ids into selectable choices and writes
 * the result back. Each Bind copies the filter's list into the view's own _data, taps and toggles
 * change that copy and redraw from it, and ApplyFilter stores it in the filter, so choices reach
 * the filter at ApplyFilter and not before. The rarities on offer come from a remote config text
 * of comma-separated numbers, looked up in the rarity definitions, and must reach the view before
 * it binds. Subscriptions are held as tokens where 0 means not attached, which lets AddListeners
 * and RemoveListeners be repeated without doubling a handler.
 */
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "framework/core/container/DependencyContainer.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"
#include "startup/account/bindings/FranchiseDefinitions.h"

namespace Orvex::CollectionView {
// Explicit instantiations emit the member code of these collection templates for the two item
// types in this translation unit. They have to stand in a namespace that encloses the templates.
template class UICollectionView<std::int32_t, VNT::Players::PlayerFilterRarityItem>;
template class internal::StatusCollectionView<std::int32_t, VNT::Players::PlayerFilterRarityItem>;
template class BaseCollectionView<std::int32_t, VNT::Players::PlayerFilterRarityItem>;
template class UICollectionView<std::int32_t, VNT::Players::PlayerFilterCityItem>;
template class internal::StatusCollectionView<std::int32_t, VNT::Players::PlayerFilterCityItem>;
template class BaseCollectionView<std::int32_t, VNT::Players::PlayerFilterCityItem>;
}  // namespace Orvex::CollectionView

namespace VNT::Players {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using State = Orvex::UI::StyleBootstrap::State;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Reads one piece of the list as a signed 32-bit number. Blanks around it and a single leading
// sign are accepted: " -7 " gives -7 and "+3" gives 3. An empty piece, a lone sign, "--5", "- 5"
// and "4x" give no number.
std::optional<std::int32_t> ReadWholeNumber(std::string_view piece) {
  while (!piece.empty() && IsBlank(piece.front())) piece.remove_prefix(1);
  while (!piece.empty() && IsBlank(piece.back())) piece.remove_suffix(1);
  bool negative = false;
  if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
    negative = piece.front() == '-';
    piece.remove_prefix(1);
  }
  if (piece.empty() || !std::all_of(piece.begin(), piece.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  // Read as the magnitude so that the lowest number, whose magnitude has no positive form, reads.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), magnitude);
  // A run of digits too long for 64 bits comes back as an error here, so it counts as no number
  // instead of a wrapped one.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
  if (negative) {
    // The negative side reaches one further than the positive: "-2147483648" has magnitude kMax +
    // 1 and is accepted, "-2147483649" is not. The sum is 64-bit, so it does not overflow.
    if (magnitude > kMax + 1) return std::nullopt;
    // Negated in 64 bits, because 2147483648 does not fit a 32-bit int until it is negative.
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<std::int32_t>(magnitude);
}

// Returns a reference, so a platoon missing from the table is answered with a static empty list
// that outlives the call.
const std::vector<Player::Position>& PlatoonPositions(Platoon platoon) {
  static const std::vector<Player::Position> none;
  const auto& table = UI::VNTUIConstants::positions();
  const auto found = table.find(platoon);
  return found != table.end() ? found->second : none;
}

// An absent list holds nothing, so callers can pass a filter's list without a null check.
bool Holds(const PlayerFilterViewModel::List& list, std::int32_t value) {
  return list && std::find(list->begin(), list->end(), value) != list->end();
}

// The service when the container has one (tests and screens without it get none).
template <class T>
std::shared_ptr<T> ResolveIfRegistered() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  return container.IsRegistered(Engine::TypeOf<T>()) ? container.Resolve<T>() : nullptr;
}

// Attaches `handler` to a collection view's selection event, made when the layout left it none.
template <class TView, class THandler>
void AttachSelection(TView* collection, std::shared_ptr<Engine::Event<IndexPath>>& event,
                     Engine::Event<IndexPath>::Token& token, THandler handler) {
  // A non-zero token means the handler is already attached. A second one would flip the tapped
  // item twice and leave it unchanged.
  if (collection == nullptr || token != 0) return;
  if (!collection->onDidSelectItem) collection->onDidSelectItem = std::make_shared<Engine::Event<IndexPath>>();
  // The event itself is kept beside the token, so DetachSelection removes the handler from the
  // event it was added to, even if the collection view is gone or has been given another event.
  event = collection->onDidSelectItem;
  token = event->Add(std::move(handler));
}

void DetachSelection(std::shared_ptr<Engine::Event<IndexPath>>& event, Engine::Event<IndexPath>::Token& token) {
  if (event && token != 0) event->Remove(token);
  // Both are cleared whether or not anything was attached; the zero token is what lets
  // AttachSelection attach again.
  event.reset();
  token = 0;
}

}  // namespace

// ---- The offered rarities -----------------------------------------------------------------------

std::vector<std::int32_t> PlayerFilterRarityText::Parse(const std::string& text) {
  // Splits at commas and skips the pieces that are not numbers, keeping order and duplicates: "1,
  // x,,3" gives 1 and 3, and an empty text gives an empty list.
  std::vector<std::int32_t> numbers;
  std::string_view rest(text);
  while (true) {
    const std::size_t comma = rest.find(',');
    // After the last comma find returns npos, and substr then takes all that remains, so the final
    // piece is read before the loop ends.
    if (const auto number = ReadWholeNumber(rest.substr(0, comma))) numbers.push_back(*number);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return numbers;
}

std::vector<UI::BasePlayerCardRarityDefinitionPtr> PlayerFilterRarityText::AvailableRarities(
    const std::string& text, UI::IPlayerRarityDefinitionCollection& definitions) {
  std::vector<UI::BasePlayerCardRarityDefinitionPtr> available;
  // The offer follows the order of the text, not of the definitions. A number without a definition
  // is dropped, so the result holds no null.
  for (const std::int32_t number : Parse(text))
    if (auto definition = definitions.GetByRarity(static_cast<Orvex::Content::Rarity>(number))) available.push_back(std::move(definition));
  return available;
}

// ---- Positions ----------------------------------------------------------------------------------

void PlayerFilterPositionPlatoonToggleView::Awake() {
  UIToggle::Awake();
  // The handler is stored in the toggle's own event, so it holds a weak pointer; a shared one
  // would make the toggle keep itself alive.
  std::weak_ptr<PlayerFilterPositionPlatoonToggleView> weak = SharedAs<PlayerFilterPositionPlatoonToggleView>();
  _titleToken = onValueChanged.Add([weak](bool isOn) {
    if (auto self = weak.lock()) self->UpdateTitle(isOn);
  });
}

void PlayerFilterPositionPlatoonToggleView::OnDestroy() {
  if (_titleToken != 0) onValueChanged.Remove(_titleToken);
  _titleToken = 0;
  UIToggle::OnDestroy();
}

// The title names what the next press does, not the present state: a toggle that is on shows the
// deselect text.
void PlayerFilterPositionPlatoonToggleView::UpdateTitle(bool isOn) {
  if (auto* title = _title.get())
    title->SetText((isOn ? _deselectLocalizedString : _selectLocalizedString).GetLocalizedString());
}

void PlayerFilterPositionPlatoonToggleView::SetIsOnWithoutNotify(bool isOn) {
  // The title is set directly because the handler added in Awake answers to onValueChanged, which
  // a silent change is not meant to raise.
  UpdateTitle(isOn);
  UIToggle::SetIsOnWithoutNotify(isOn);
}

void PlayerFilterPositionPlatoonToggleView::Toggle() { SetIsOn(!isOn()); }

void PlayerFilterPositionView::Awake() {
  BasePlayerFilterViewT::Awake();
  if (auto* positions = playerPositionsView.get()) positions->Configure();
}

void PlayerFilterPositionView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  // The IsFilterSet test comes before the dereference; a filter that is absent or has no positions
  // set starts from an empty selection. The list is copied, so taps leave the filter untouched
  // until ApplyFilter.
  _data = _filter && _filter->IsFilterSet(Property::Position) ? *_filter->positions : std::vector<std::int32_t>{};
  UpdateSelectedPositions();
  UpdateAllPlatoonToggles();
}

void PlayerFilterPositionView::UpdateSelectedPositions() {
  auto* positions = playerPositionsView.get();
  if (positions == nullptr) return;
  // Position numbers run from 1 to 14. Each one is set to selected or not, so marks left from an
  // earlier selection are cleared as well.
  for (std::int32_t number = 1; number <= 14; ++number)
    positions->SetPositionSelected(static_cast<Player::Position>(number),
                                   std::find(_data.begin(), _data.end(), number) != _data.end());
}

// A platoon's toggle is on when every position of that platoon is in _data. With members 1, 2 and
// 3, the selection 1, 2, 3, 9 turns it on and 1, 3, 9 turns it off.
void PlayerFilterPositionView::UpdateAllPlatoonToggles() {
  const std::pair<Platoon, PlayerFilterPositionPlatoonToggleView*> toggles[] = {
      {Platoon::Offense, _offensePlatoonToggleView.get()},
      {Platoon::Defense, _defensePlatoonToggleView.get()},
      {Platoon::Special, _specialPlatoonToggleView.get()}};
  for (const auto& [platoon, toggle] : toggles) {
    const auto& members = PlatoonPositions(platoon);
    const bool allIn = std::all_of(members.begin(), members.end(), [this](Player::Position position) {
      return std::find(_data.begin(), _data.end(), static_cast<std::int32_t>(position)) != _data.end();
    });
    // Must stay silent. A raised change would run IsOn for the platoon, so deselecting one
    // position would turn its toggle off and thereby erase the platoon's other positions too.
    if (toggle != nullptr) toggle->SetIsOnWithoutNotify(allIn);
  }
}

// Flips one position: a selected one is removed, another is appended, so _data keeps the order of
// choice. Just that position's mark is redrawn, but the toggles are worked out again since one tap
// can complete or break a platoon.
void PlayerFilterPositionView::HandleOnSelectPosition(Player::Position position) {
  const auto number = static_cast<std::int32_t>(position);
  const auto found = std::find(_data.begin(), _data.end(), number);
  auto* positions = playerPositionsView.get();
  if (found != _data.end()) {
    _data.erase(found);
    if (positions) positions->SetPositionSelected(position, false);
  } else {
    _data.push_back(number);
    if (positions) positions->SetPositionSelected(position, true);
  }
  UpdateAllPlatoonToggles();
}

// Runs when the player changes a platoon toggle, and replaces that platoon's share of the
// selection.
void PlayerFilterPositionView::IsOn(Platoon platoon, bool on) {
  const auto& members = PlatoonPositions(platoon);
  // The platoon's positions are erased in both cases, so adding them afterwards makes no
  // duplicates. With members 1, 2, 3 and the selection 2, 9, switching on gives 9, 1, 2, 3 and
  // switching off gives 9.
  std::erase_if(_data, [&members](std::int32_t number) {
    return std::find(members.begin(), members.end(), static_cast<Player::Position>(number)) != members.end();
  });
  if (on)
    for (Player::Position position : members) _data.push_back(static_cast<std::int32_t>(position));
  UpdateSelectedPositions();
}

void PlayerFilterPositionView::ApplyFilter() {
  if (!_filter) return;
  // The filter gets its own copy, and never a null one: applying without a choice stores a
  // present, empty list.
  _filter->positions = std::make_shared<std::vector<std::int32_t>>(_data);
  // Sub-ratings are tied to a single position, so they survive with exactly one chosen. An empty
  // selection or one of two positions clears all three.
  if (_data.size() != 1)
    _filter->ClearFilterForProperties({Property::SubRatingOne, Property::SubRatingTwo, Property::SubRatingThree});
}

void PlayerFilterPositionView::AddListeners() {
  BasePlayerFilterViewT::AddListeners();
  std::weak_ptr<PlayerFilterPositionView> weak = SharedAs<PlayerFilterPositionView>();
  // The token check keeps a repeated call from adding a second handler, which would select and at
  // once deselect the tapped position.
  if (auto* positions = playerPositionsView.get(); positions && _selectToken == 0)
    _selectToken = positions->OnSelectPosition.Add([weak](Player::Position position) {
      if (auto self = weak.lock()) self->HandleOnSelectPosition(position);
    });
  // This helper borrows the weak pointer by reference and runs before the method returns; the
  // handler it adds outlives the method and therefore captures its own copy.
  auto attach = [&weak](PlayerFilterPositionPlatoonToggleView* toggle, Engine::Event<bool>::Token& token, Platoon platoon) {
    if (toggle == nullptr || token != 0) return;
    token = toggle->onValueChanged.Add([weak, platoon](bool on) {
      if (auto self = weak.lock()) self->IsOn(platoon, on);
    });
  };
  attach(_offensePlatoonToggleView.get(), _offenseToken, Platoon::Offense);
  attach(_defensePlatoonToggleView.get(), _defenseToken, Platoon::Defense);
  attach(_specialPlatoonToggleView.get(), _specialToken, Platoon::Special);
}

void PlayerFilterPositionView::RemoveListeners() {
  BasePlayerFilterViewT::RemoveListeners();
  if (auto* positions = playerPositionsView.get(); positions && _selectToken != 0) positions->OnSelectPosition.Remove(_selectToken);
  _selectToken = 0;
  auto detach = [](PlayerFilterPositionPlatoonToggleView* toggle, Engine::Event<bool>::Token& token) {
    if (toggle != nullptr && token != 0) toggle->onValueChanged.Remove(token);
    // Zeroed even when the toggle is gone, so that a later AddListeners can attach to a new one.
    token = 0;
  };
  detach(_offensePlatoonToggleView.get(), _offenseToken);
  detach(_defensePlatoonToggleView.get(), _defenseToken);
  detach(_specialPlatoonToggleView.get(), _specialToken);
}

// ---- Rarities -----------------------------------------------------------------------------------

void PlayerFilterRarityCollectionViewCell::Configure(PlayerFilterRarityItem item, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(item, indexPath, shouldAnimateAppear);
  _isSelected = item.selected;
  // Without a definition the cell keeps the picture and title it already had.
  if (item.definition) {
    if (auto* image = _playerCardRarityImageView.get()) image->SetSprite(item.definition->smallPreviewCard);
    if (auto* title = _titleLocalizationEvent.get()) title->SetStringReference(item.definition->rarityLocalization);
  }
  // Applied for both states, because a dequeued cell may still wear the style of the item it
  // showed before.
  ApplyStyles(item.selected ? State::Selected : State::Default);
}

std::shared_ptr<PlayerFilterRarityCollectionView::Cell> PlayerFilterRarityCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<PlayerFilterRarityCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

void PlayerFilterRarityCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // Index paths of other types stand for no item, so they raise no event and GetValue is not asked
  // for one.
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  onRaritySelected.Raise(GetValue(indexPath).definition);
}

void PlayerFilterRarityButton::SetSelected(bool isSelected) {
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(isSelected ? State::Selected : State::Default);
}

void PlayerFilterRarityView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  _data.clear();
  const PlayerFilterViewModel::List chosen = _filter ? _filter->rarities : nullptr;
  // One entry per offered rarity, in the order of the offer. A rarity the filter holds but the
  // offer lacks gets no entry, so it is not in the list ApplyFilter writes.
  for (const auto& definition : _availableRarities)
    _data.push_back({definition, definition && Holds(chosen, static_cast<std::int32_t>(definition->rarity))});
  ShowData();
}

void PlayerFilterRarityView::ShowData() {
  // The collection gets a fresh copy, so a change to _data does not show until this is called
  // again.
  if (auto* collection = playerFilterRarityCollectionView.get())
    collection->SetDataSource(std::make_shared<std::vector<PlayerFilterRarityItem>>(_data));
}

void PlayerFilterRarityView::HandleOnDidSelectRarity(const IndexPath& indexPath) {
  // The row is used directly as the index into _data, so the two must keep the same order; a row
  // outside the list is ignored.
  if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= _data.size()) return;
  auto& item = _data[static_cast<std::size_t>(indexPath.row)];
  item.selected = !item.selected;
  ShowData();
}

// Rebuilds the entries from the offer with one common state, which discards the single choices
// made before.
void PlayerFilterRarityView::HandleSelectAllFilters(bool selected) {
  _data.clear();
  for (const auto& definition : _availableRarities) _data.push_back({definition, selected});
  ShowData();
}

void PlayerFilterRarityView::ApplyFilter() {
  if (!_filter) return;
  auto rarities = std::make_shared<std::vector<std::int32_t>>();
  // An entry without a definition has no rarity number to store and is skipped, even when
  // select-all marked it. With nothing selected the filter gets a present, empty list.
  for (const auto& item : _data)
    if (item.selected && item.definition) rarities->push_back(static_cast<std::int32_t>(item.definition->rarity));
  _filter->rarities = std::move(rarities);
}

void PlayerFilterRarityView::AddListeners() {
  BasePlayerFilterViewT::AddListeners();
  std::weak_ptr<PlayerFilterRarityView> weak = SharedAs<PlayerFilterRarityView>();
  AttachSelection(playerFilterRarityCollectionView.get(), _selectEvent, _selectToken, [weak](IndexPath indexPath) {
    if (auto self = weak.lock()) self->HandleOnDidSelectRarity(indexPath);
  });
}

void PlayerFilterRarityView::RemoveListeners() {
  BasePlayerFilterViewT::RemoveListeners();
  DetachSelection(_selectEvent, _selectToken);
}

void PlayerFilterRarityViewController::ViewDidLoad() {
  _playerRarityDefinitionCollection = ResolveIfRegistered<UI::IPlayerRarityDefinitionCollection>();
  // A config collection that is already set is kept; the container is asked only when there is
  // none.
  if (!_remoteConfigCollection) _remoteConfigCollection = ResolveIfRegistered<Orvex::Core::IRemoteConfigCollection>();
  // No variable, or no definitions, offers no rarity.
  std::vector<UI::BasePlayerCardRarityDefinitionPtr> available;
  if (_remoteConfigCollection && _playerRarityDefinitionCollection)
    available = PlayerFilterRarityText::AvailableRarities(
        _remoteConfigCollection->GetValue<std::string>(PlayerFilterRarityText::kVariableName), *_playerRarityDefinitionCollection);
  // Handed over before the base ViewDidLoad, since the view's Bind builds its entries from this
  // list. An empty list is passed on too.
  if (view) view->SetAvailableRarities(std::move(available));
  BasePlayerFilterViewController::ViewDidLoad();
}

void PlayerFilterRarityViewController::AddListeners() {
  BasePlayerFilterViewController::AddListeners();
  if (!view || _checkBoxToken != 0) return;
  Orvex::UI::CheckBoxView* box = view->selectAllFiltersCheckBoxView.get();
  if (box == nullptr) return;
  // The box is held as a shared pointer so that RemoveListeners removes the handler from the same
  // box, whatever has become of the view by then.
  _checkBox = box->SharedAs<Orvex::UI::CheckBoxView>();
  // The box's event holds the view weakly, so a remaining subscription does not keep the view
  // alive.
  std::weak_ptr<PlayerFilterRarityView> weakView = view;
  _checkBoxToken = _checkBox->onDidValueChange.Add([weakView](bool selected) {
    if (auto target = weakView.lock()) target->HandleSelectAllFilters(selected);
  });
}

void PlayerFilterRarityViewController::RemoveListeners() {
  BasePlayerFilterViewController::RemoveListeners();
  if (_checkBox && _checkBoxToken != 0) _checkBox->onDidValueChange.Remove(_checkBoxToken);
  _checkBox.reset();
  _checkBoxToken = 0;
}

// ---- Cities -------------------------------------------------------------------------------------

void PlayerFilterCityCollectionViewCell::Configure(PlayerFilterCityItem item, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(item, indexPath, shouldAnimateAppear);
  // Looked up each time a cell is configured; without the service the cell still gets its
  // selection style below.
  auto definitions = ResolveIfRegistered<Account::IFranchiseDefinitionCollection>();
  // A city the definitions lack keeps the cell's picture and name.
  if (const auto definition = definitions ? definitions->GetById(item.id) : nullptr) {
    if (auto* image = _cityImageView.get()) image->SetSprite(definition->smallSprite);
    if (auto* title = _cityTitleTextView.get()) title->SetText(definition->localizedName.GetLocalizedString());
  }
  // A chosen city uses the Highlighted style, whereas a chosen rarity uses Selected.
  ApplyStyles(item.selected ? State::Highlighted : State::Default);
}

std::shared_ptr<PlayerFilterCityCollectionView::Cell> PlayerFilterCityCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<PlayerFilterCityCollectionViewCell>(indexPath);
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

void PlayerFilterCityCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  if (indexPath.type != UICollectionViewCellType::Cell) return;
  onCitySelected.Raise(GetValue(indexPath).id);
}

void PlayerFilterCityView::Bind(PlayerFilterViewModelPtr filter) {
  BasePlayerFilterView::Bind(std::move(filter));
  _data.clear();
  const PlayerFilterViewModel::List chosen = _filter ? _filter->baseFranchiseIds : nullptr;
  // Both end ids are included, and the row of a city is its id minus kFirstId. Ids in the filter
  // outside this range get no entry and are not written back by ApplyFilter.
  for (std::int32_t id = PlayerFilterCities::kFirstId; id <= PlayerFilterCities::kLastId; ++id) _data.push_back({id, Holds(chosen, id)});
  ShowData();
}

void PlayerFilterCityView::ShowData() {
  if (auto* collection = collectionView.get()) collection->SetDataSource(std::make_shared<std::vector<PlayerFilterCityItem>>(_data));
}

// Flips the entry at the tapped row, then hands the collection a new copy, without which the cell
// would keep its old style.
void PlayerFilterCityView::HandleOnDidSelectCity(const IndexPath& indexPath) {
  if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= _data.size()) return;
  auto& item = _data[static_cast<std::size_t>(indexPath.row)];
  item.selected = !item.selected;
  ShowData();
}

void PlayerFilterCityView::ApplyFilter() {
  if (!_filter) return;
  auto ids = std::make_shared<std::vector<std::int32_t>>();
  // The entries were built in rising id order, so the stored ids rise too, whatever the order of
  // the taps. No selected city gives a present, empty list.
  for (const auto& item : _data)
    if (item.selected) ids->push_back(item.id);
  _filter->baseFranchiseIds = std::move(ids);
}

void PlayerFilterCityView::AddListeners() {
  BasePlayerFilterViewT::AddListeners();
  std::weak_ptr<PlayerFilterCityView> weak = SharedAs<PlayerFilterCityView>();
  AttachSelection(collectionView.get(), _selectEvent, _selectToken, [weak](IndexPath indexPath) {
    if (auto self = weak.lock()) self->HandleOnDidSelectCity(indexPath);
  });
}

void PlayerFilterCityView::RemoveListeners() {
  BasePlayerFilterViewT::RemoveListeners();
  DetachSelection(_selectEvent, _selectToken);
}

}  // namespace VNT::Players
