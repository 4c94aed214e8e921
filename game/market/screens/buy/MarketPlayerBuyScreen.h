#pragma once
// The buy screen: a player modal over the search list with the listing's card, its roster context,
// a buy button titled with the price, an information button and a close button.
//
// MarketPlayerBuyView  the buy button's root canvas group is disabled at once when the view wakes
//   and fades in (0.2 s, in-out-sine) once SetPrice has written the title (the currency's format
//   with the price as {0}); DidFailToBuyPlayer hides the busy indicator, so the button can be used
//   again.
// MarketPlayerBuyViewController  when the view has loaded: the three buttons' handlers, the roster
//   context and the card get the listing's player; before every appearance SetPrice with the
//   definition of "currencyId". A buy tap shows the busy indicator (the button stops taking taps)
//   and buys; a tap while busy starts nothing. Without "marketPlayer", or without a currency
//   definition for "currencyId", the screen shows no price and a tap fails before any purchase.
//   Information opens `_playerInformationDeeplinkDefinition` with {"player"}; close removes the
//   screen, animated.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/ui/ComponentRef.h"
#include "framework/economy/presentation/EconomyDefinitions.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/market/presentation/MarketPlayerBuyPresenter.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/screens/roster/RosterContextViewController.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Market {

class MarketPlayerBuyView : public Orvex::Presentation::BaseViewControllerView, public IMarketPlayerBuyView {
 public:
  void SetPlayer(Players::UserPlayerViewModelPtr userPlayer);
  void SetPrice(const Orvex::Economy::CurrencyDefinition& currencyDefinition, std::int32_t price);
  void DidFailToBuyPlayer() override;
  Engine::Sequence GenerateAppearSequence();
  Engine::Sequence GenerateDisappearSequence();

  UI::BaseButton* informationButton() const { return _informationButton.get(); }
  UI::BaseButton* buyButton() const { return _buyButton.get(); }
  UI::BaseButton* closeButton() const { return _closeButton.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<UI::BaseButton> _informationButton;
  Engine::ComponentRef<UI::BaseButton> _buyButton;
  Engine::ComponentRef<UI::BaseButton> _closeButton;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimationController;

 protected:
  void Awake() override;
};

class MarketPlayerBuyViewController
    : public Players::PlayerModalViewController<MarketPlayerBuyView, IMarketPlayerBuyView, IMarketPlayerBuyPresenter> {
  using Base = Players::PlayerModalViewController<MarketPlayerBuyView, IMarketPlayerBuyView, IMarketPlayerBuyPresenter>;

 public:
  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  // The route's listing (none when absent) and currency id (0 when absent).
  MarketPlayerViewModelPtr marketPlayer() const;
  std::int64_t currencyId() const;

  void HandleOnBuyButtonClicked();
  void HandleOnInformationButtonClicked();
  void HandleOnCloseButtonClicked();

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::RosterContextViewController> rosterContextViewController;
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _playerInformationDeeplinkDefinition;
  std::shared_ptr<Orvex::Economy::CurrencyDefinitionCollection> _currencyDefinitionCollection;

 private:
  Orvex::Economy::CurrencyDefinitionPtr CurrencyDefinition() const;

  std::shared_ptr<UI::BaseButton> _buy, _information, _close;
  Engine::Event<>::Token _buyToken = 0, _informationToken = 0, _closeToken = 0;
};

}  // namespace VNT::Market
