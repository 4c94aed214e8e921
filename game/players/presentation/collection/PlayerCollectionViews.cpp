/*
 * Supplies the rows, headers and mode switch of the owned-player collections and the controller of
 * the player list screen. The controller settles on a filter and asks the presenter to load;
 * loaded groups reach the view through DidLoadData, which passes them to its base and then to the
 * platoon tabs. Taps and newly applied filters come back as events, which the controller holds
 * between AddListeners and RemoveListeners. The collections also share one map of starting paths,
 * keyed by short class name.
 */
#include "game/players/presentation/collection/PlayerCollectionViews.h"

#include <algorithm>
#include <cxxabi.h>
#include <string>
#include <utility>

#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::UI {

namespace internal {

// The map is built on first use and returned by reference, so what one view stores or erases is
// seen by the others. It has no lock of its own.
std::map<std::string, Orvex::CollectionView::IndexPath>& StartingIndexPaths() {
  static std::map<std::string, Orvex::CollectionView::IndexPath> paths;
  return paths;
}

std::string ShortClassName(const std::type_info& type) {
  int status = 0;
  // The demangled buffer is allocated with malloc, so it is copied into name and then released
  // with free, which accepts null. If demangling fails, the raw type name serves as the key.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  // Drop template arguments, then the namespaces.
  if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  // Template arguments have to be gone by now, since they can contain "::" too: A::B<C::D> is cut
  // to A::B and then to B, whereas searching the full name would leave D>.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

}  // namespace internal

namespace {
std::string Text(const Engine::LocalizedString& text) { return text.IsEmpty() ? std::string() : text.GetLocalizedString(); }
}  // namespace

using Path = Orvex::CollectionView::IndexPath;

void PlayerCollectionViewHeader::Configure(Players::Player::Position position, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(position, indexPath, shouldAnimate);
  if (_positionCollection) {
    const std::string title = Text(_positionCollection->GetPositionLocalization(position, Players::PlayerLocalizationType::Title));
    for (Orvex::UI::UITextView* view : _positionTextViews)
      if (view != nullptr) view->SetText(title);
  }
  // Each text view is paired with its own collection, so a missing half skips that stat alone.
  const std::pair<Orvex::UI::UITextView*, Players::PlayerLocalizedRatingTitleCollection*> stats[] = {
      {_ratingStat1TextView.get(), _ratingStat1Collection.get()},
      {_ratingStat2TextView.get(), _ratingStat2Collection.get()},
      {_ratingStat3TextView.get(), _ratingStat3Collection.get()},
  };
  for (const auto& [view, collection] : stats)
    if (view != nullptr && collection != nullptr)
      view->SetText(Text(collection->GetLocalization(position, Players::PlayerLocalizationType::Abbreviation)));
}

void PlayerCollectionViewListCell::Configure(UserPlayerViewModelPtr model, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimate);
  CopyBackgroundSprite();
  if (auto* view = userPlayerBindableView.get()) view->Bind(std::move(model));
}

void PlayerCollectionViewListCell::Configure(UserPlayerViewModelPtr model, UserPlayerViewModelPtr otherModel, Path indexPath,
                                             bool shouldAnimate) {
  // Both models are still needed after this call, so they are moved only in the final Bind, which
  // replaces the single-player binding made here.
  Configure(model, indexPath, shouldAnimate);
  CopyBackgroundSprite();
  if (auto* view = userPlayerBindableView.get()) view->Bind(std::move(model), std::move(otherModel));
}

void PlayerCollectionViewListCell::SetDisabled(bool isDisabled) {
  if (auto* overlay = _disabledOverlay.get()) overlay->SetColor(isDisabled ? _disabledColor : _enabledColor);
}

// The overlay covers the row's exact shape.
void PlayerCollectionViewListCell::CopyBackgroundSprite() {
  auto* overlay = _disabledOverlay.get();
  auto* background = _backgroundImageView.get();
  if (overlay != nullptr && background != nullptr) overlay->SetSprite(background->sprite());
}

void PlayerCardCollectionView::SetMode(bool withSections) {
  // Returns before the header flag changes, so a grid without sections keeps its previous mode.
  if (_sections.empty()) return;
  _activeHeader = withSections;
  if (withSections) {
    // More than one key means the data is already grouped; only the header flag changes and
    // nothing is set again.
    if (_dataSource->Count() > 1) return;
    std::vector<UserPlayerViewModelPtr> players = *GetValuesInSection(0);
    // Sorts a copy, leaving the shown list untouched. Groups are created as their position first
    // appears, so this order becomes the section order, and the stable sort keeps players of one
    // position in their earlier order. Sort values 2, 1, 2 give a group of one player, then a
    // group of two.
    std::stable_sort(players.begin(), players.end(), [this](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
      return Players::Player::defaultSorter(GetKey(a)) < Players::Player::defaultSorter(GetKey(b));
    });
    auto grouped = std::make_shared<DataSource>();
    for (const auto& player : players) {
      const Position key = GetKey(player);
      if (!grouped->ContainsKey(key)) grouped->Add(key, std::make_shared<ItemList>());
      grouped->At(key)->push_back(player);
    }
    SetDataSource(std::move(grouped));
    return;
  }
  auto flat = std::make_shared<ItemList>();
  // Reads the full data, not the shown data, so players hidden by a tab or location filter are
  // included. Lists of 3 and 2 players become one section of 5.
  for (const auto& [key, list] : *_initialDatasource)
    if (list) flat->insert(flat->end(), list->begin(), list->end());
  SetDataSource(std::move(flat));
}

void PlayerListView::DidLoadData(Groups groups) {
  PlayerListBaseView::DidLoadData(groups);
  if (PlatoonTabBarView* tabs = tabBarView()) {
    tabs->SetPlayers(groups);
    tabs->Configure();
  }
}

}  // namespace VNT::UI

namespace VNT::Players {

void PlayerListViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  Orvex::Core::Value routed;
  if (const auto& route = context(); route && route->TryGetValue(UI::PlayerFilterKeys::kFilter, routed)) {
    // A routed value of another type throws and is ignored; like a null filter, it leaves the
    // controller's own filter in place.
    try {
      if (auto filter = routed.As<PlayerFilterViewModelPtr>()) _filter = std::move(filter);
    } catch (const Engine::InvalidCastException&) {
    }
  }
  Load();
}

void PlayerListViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  // The handlers hold the controller weakly, so a subscription neither keeps it alive nor calls
  // into it once it is destroyed.
  std::weak_ptr<PlayerListViewController> weak = SharedAs<PlayerListViewController>();
  if (auto* grid = view->collectionView()) {
    // The grid and button are kept so that RemoveListeners reaches the same objects the tokens
    // came from. Call it before adding listeners again, or the earlier tokens are overwritten.
    _grid = grid->SharedAs<UI::PlayerCardCollectionView>();
    _selectedToken = _grid->onPlayerSelected.Add([weak](UserPlayerViewModelPtr player) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnPlayerSelected(std::move(player));
    });
  }
  if (auto* button = view->filterButton.get()) {
    _button = button->SharedAs<UI::PlayerFilterDeeplinkButton>();
    _filterToken = _button->onFilterApplied.Add([weak](PlayerFilterViewModelPtr filter) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnFilterCompleted(std::move(filter));
    });
  }
}

void PlayerListViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_grid) _grid->onPlayerSelected.Remove(_selectedToken);
  if (_button) _button->onFilterApplied.Remove(_filterToken);
  // Dropping the pointers makes a second call skip both removals.
  _grid.reset();
  _button.reset();
  _selectedToken = 0;
  _filterToken = 0;
}

void PlayerListViewController::HandleOnFilterCompleted(PlayerFilterViewModelPtr filter) {
  // Stored before Load, which reads the filter from this field.
  _filter = std::move(filter);
  if (view) view->SetFilter(_filter);
  Load();
}

void PlayerListViewController::HandleOnPlayerSelected(UserPlayerViewModelPtr userPlayer) {
  // Without a navigation controller the tap does nothing.
  auto navigation = navigationController.lock();
  if (!navigation) return;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  data->Set("player", Orvex::Core::Value(std::move(userPlayer)));
  navigation->Open(_deeplinkDefinition, std::move(data), true, {}, false);
}

void PlayerListViewController::Load() {
  if (!presenter()) return;
  PlayerFilterViewModelPtr filter = _filter;
  PlayerPreFilter none{};
  presenter()->LoadDataAsync(-1, none, filter).Forget();
}

}  // namespace VNT::Players
