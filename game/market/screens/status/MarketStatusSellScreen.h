#pragma once
// The sell tab: the owned cards that may be listed, as a card grid by position or one flat grid.
//
// MarketStatusSellView  wakes with the sections check box on (silently); every load hands the
//   groups to the grid and then sets the grid's mode from the check box, so a flat grid stays flat
//   over the next load; no data: the empty state and the zero count.
// MarketStatusSellViewController  at every will-appear: the grid's indicator, then a load with no
//   card preselected, the sellable pre-filter and the route's "filter" when it carries one (it wins
//   over an applied one every time), else the last applied filter. An applied filter is kept, shown
//   on the button and loaded; the check box switches the grid's mode; a tapped card goes to the
//   presenter. Main thread.
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "game/market/presentation/MarketStatusSellPresenter.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerListBaseView.h"
#include "game/players/presentation/collection/PlayerTrainingSelectViews.h"

namespace VNT::Market {

class MarketStatusSellView : public UI::PlayerListBaseView<UI::PlayerCardCollectionView, UI::PlayerCardCollectionViewCell,
                                                           UI::PlayerCardCollectionViewHeader, Players::UserPlayerViewModelPtr,
                                                           IMarketStatusSellView> {
 public:
  void DidLoadData(Groups groups) override;
  void DidLoadNoData() override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::PlayerCollectionViewCountComponent> _countComponent;
  Engine::ComponentRef<Orvex::UI::CheckBoxView> checkBoxView;

 protected:
  void Awake() override;
};

class MarketStatusSellViewController
    : public Orvex::Presentation::EmbeddedViewController<MarketStatusSellView, IMarketStatusSellView, IMarketStatusSellPresenter> {
 public:
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  const Players::PlayerFilterViewModelPtr& filter() const noexcept { return _filter; }

 private:
  void HandleOnFilterApplied(Players::PlayerFilterViewModelPtr filter);
  void Load(Players::PlayerFilterViewModelPtr filter);

  Players::PlayerFilterViewModelPtr _filter = std::make_shared<Players::PlayerFilterViewModel>();
  std::shared_ptr<UI::PlayerCardCollectionView> _grid;
  std::shared_ptr<UI::PlayerFilterDeeplinkButton> _button;
  std::shared_ptr<Orvex::UI::CheckBoxView> _checkBox;
  Engine::Event<Players::UserPlayerViewModelPtr>::Token _selectedToken = 0;
  Engine::Event<Players::PlayerFilterViewModelPtr>::Token _filterToken = 0;
  Engine::Event<bool>::Token _checkToken = 0;
};

}  // namespace VNT::Market
