/*
 * Drives the filter grid around one shared filter object: the grid picks it up on first
 * appearance, hands the same pointer to its tile controllers, and each of those passes it on to
 * its tile view. Tiles display the filter, clear their own properties in it and pass it on as a
 * deeplink parameter, so edits made elsewhere show up only after the next bind. Both binding and
 * clearing go through ApplyActionOnFilters, which relies on the city flag having been refreshed by
 * ViewWillAppear. Button handlers end in Complete, which gives that same filter to the opener's
 * callback.
 */
#include "game/players/presentation/filters/PlayerFilterGridViews.h"

#include <algorithm>

#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/players/presentation/filters/PlayerFilterViews.h"
#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Players {

using State = Orvex::UI::StyleBootstrap::State;

// ---- Tiles --------------------------------------------------------------------------------------

std::shared_ptr<Orvex::Core::Dictionary> PlayerFilterTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // The shared pointer itself is stored, not a copy of the filter, so the receiver works on the
  // same object as the grid.
  parameters->Set(PlayerFilterRouteKeys::kFilter, Orvex::Core::Value(_filter));
  return parameters;
}

void PlayerFilterTileView::Bind(PlayerFilterViewModelPtr filter) {
  _filter = std::move(filter);
  if (auto* bindable = _playerFilterBindableView.get()) bindable->Bind(_filter);
}

void PlayerFilterTileView::ClearFilter() {
  // Works on the filter from the last Bind, so a tile that was never bound clears nothing.
  if (_filter) _filter->ClearFilterForProperties(_filterProperties());
}

void PlayerFilterNameTileView::Bind(PlayerFilterViewModelPtr filter) {
  PlayerFilterTileView::Bind(std::move(filter));
  // The argument was moved from by the base call, so only the member may be read from here on.
  if (!_filter || !_filter->userPlayer) return;
  for (const auto& ref : _playerBindableViews)
    if (auto* card = ref.get()) card->Bind(_filter->userPlayer);
}

void PlayerFilterPositionTileView::Bind(PlayerFilterViewModelPtr filter) {
  PlayerFilterTileView::Bind(std::move(filter));
  const PlayerFilterViewModel::List positions = _filter ? _filter->positions : nullptr;
  const std::pair<Platoon, Orvex::UI::StyleBootstrap*> platoons[] = {{Platoon::Offense, _offenseStyleBootstrap.get()},
                                                                      {Platoon::Defense, _defenseStyleBootstrap.get()},
                                                                      {Platoon::Special, _specialStyleBootstrap.get()}};
  const auto& table = UI::VNTUIConstants::positions();
  for (const auto& [platoon, style] : platoons) {
    // A platoon without a style component in the layout is skipped; the others are still updated.
    if (style == nullptr) continue;
    // Stays false when there is no filter, no position list or no table entry, so the style is set
    // back to Default instead of keeping an earlier Selected. Platoons are judged separately: a
    // list with one offense and one defense position selects both.
    bool any = false;
    if (const auto members = table.find(platoon); positions && members != table.end())
      any = std::any_of(positions->begin(), positions->end(), [&members](std::int32_t number) {
        return std::find(members->second.begin(), members->second.end(), static_cast<Player::Position>(number)) != members->second.end();
      });
    style->ApplyStyles(any ? State::Selected : State::Default);
  }
}

void PlayerFilterTileViewController::Bind() {
  // The controller keeps its filter even without a view, so a later Bind can still show it.
  if (!view) return;
  view->Bind(_filter);
  Orvex::UI::UIButton* button = _button.get();
  if (button == nullptr) return;
  const Orvex::Presentation::TileUnavailableOverlayView* overlay = view->unavailableOverlayView.get();
  // The alpha is read only at this moment: 0 enables the button and 0.5 disables it, and a later
  // fade has no effect until the next Bind.
  const Engine::CanvasGroup* group = overlay ? overlay->unavailableCanvasGroup() : nullptr;
  // Without an overlay nothing covers the tile.
  button->SetInteractable(group == nullptr || group->alpha() <= 0);
}

void PlayerFilterTileViewController::SetFilter(PlayerFilterViewModelPtr filter) {
  _filter = std::move(filter);
  Bind();
}

// ---- The grid -----------------------------------------------------------------------------------

void BasePlayerFilterGridViewController::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  ViewController::CollectInjectionMethods(methods);
  methods.Add(&BasePlayerFilterGridViewController::Constructor);
}

template <class TAction>
void BasePlayerFilterGridViewController::ApplyActionOnFilters(TAction&& action) {
  // A copy: an action may change the screens below.
  const auto children = childViewControllers();
  for (const auto& child : children) {
    auto tile = std::dynamic_pointer_cast<PlayerFilterTileViewController>(child);
    if (!tile) continue;
    // The cast also yields null for a tile without a view, so such a tile still reaches the
    // action, which must check the view itself.
    if (!_shouldShowCity && std::dynamic_pointer_cast<PlayerFilterCityTileView>(tile->view)) continue;
    action(*tile);
  }
}

void BasePlayerFilterGridViewController::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  // Runs only until a filter is held; later appearances keep the same object and completion, so
  // the user's choices survive returning from a property screen.
  if (!_filter) {
    const auto& route = context();
    _filter = route ? Orvex::Core::Extensions::GetValue<PlayerFilterViewModelPtr>(*route, UI::PlayerFilterKeys::kFilter, nullptr)
                    : nullptr;
    if (!_filter) {
      _filter = std::make_shared<PlayerFilterViewModel>();
      _filter->isPriceAvailable = true;
    }
    // Read even when the filter was created just above, so the opener then receives that new
    // filter.
    _onComplete = route ? Orvex::Core::Extensions::GetValue<std::shared_ptr<UI::PlayerFilterCompletion>>(
                              *route, UI::PlayerFilterKeys::kCompletion, nullptr)
                        : nullptr;
  }
  // Must be set before the tiles are bound below, because ApplyActionOnFilters reads it.
  _shouldShowCity = _remoteConfigCollection && _remoteConfigCollection->GetValue<bool>(PlayerFilterGridKeys::kShowCityVariable);
  // The weak reference lets the screen go away before the frame ends; the callback then does
  // nothing.
  std::weak_ptr<BasePlayerFilterGridViewController> weak = SharedAs<BasePlayerFilterGridViewController>();
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(SharedAs<Engine::Component>(), [weak] {
    auto self = weak.lock();
    if (!self) return;
    PlayerFilterTileViewController* city = self->_cityFilterTileViewController.get();
    Engine::GameObject* object = city && city->view ? city->view->GetGameObject() : nullptr;
    if (object != nullptr) object->SetActive(self->_shouldShowCity);
  }));
  ApplyActionOnFilters([this](PlayerFilterTileViewController& tile) {
    tile._filter = _filter;
    tile.Bind();
  });
}

void BasePlayerFilterGridViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  std::weak_ptr<BasePlayerFilterGridViewController> weak = SharedAs<BasePlayerFilterGridViewController>();
  // A token of 0 means not subscribed, so a repeated call does not register the handler twice.
  if (UI::BaseButton* search = view->searchButton.get(); search && _searchToken == 0) {
    // Keeps the button that was subscribed to, so RemoveListeners unsubscribes from that very one
    // even if the view's reference has changed.
    _search = search->SharedAs<UI::BaseButton>();
    _searchToken = _search->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnSearchButtonClicked();
    });
  }
  if (UI::BaseButton* clear = view->clearFilterButton.get(); clear && _clearToken == 0) {
    _clear = clear->SharedAs<UI::BaseButton>();
    _clearToken = _clear->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnClearButtonClicked();
    });
  }
}

void BasePlayerFilterGridViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_search && _searchToken != 0) _search->onClick.Remove(_searchToken);
  if (_clear && _clearToken != 0) _clear->onClick.Remove(_clearToken);
  _search.reset();
  _clear.reset();
  // Resetting the tokens lets a later AddListeners subscribe again.
  _searchToken = _clearToken = 0;
}

void BasePlayerFilterGridViewController::Complete() {
  // Held here: the completion may close the screen that holds it.
  const auto completion = _onComplete;
  if (completion && *completion) (*completion)(_filter);
}

void BasePlayerFilterGridViewController::HandleOnClearButtonClicked() {
  // Clearing finishes for all offered tiles before any is bound again, so no tile is drawn from a
  // half-cleared filter.
  ApplyActionOnFilters([](PlayerFilterTileViewController& tile) {
    if (tile.view) tile.view->ClearFilter();
  });
  ApplyActionOnFilters([this](PlayerFilterTileViewController& tile) {
    tile._filter = _filter;
    tile.Bind();
  });
  Complete();
}

void BasePlayerFilterGridViewController::HandleOnSearchButtonClicked() { Complete(); }

void PlayerFilterGridViewController::HandleOnSearchButtonClicked() {
  BasePlayerFilterGridViewController::HandleOnSearchButtonClicked();
  // The completion has already run and may have changed the navigation, so the controller is
  // looked up only now and nothing is removed when it is gone.
  if (auto stack = navigationController.lock()) stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

}  // namespace VNT::Players
