#pragma once
// The price-compare screen: one owned player, its listing state, the price input, the quick-sell,
// list, relist and delist buttons, and the listings of the same card to compare with.
//
// MarketPlayerCompareCollectionView  the search list's rules without a footer row.
// MarketPriceCompareView  when it wakes the header, footer and both status groups are disabled at
//   once and the input handler runs once (the list button's look: allowed only while listing is
//   allowed and the input holds text, else gray; taps still pass). SetMarketStatus: none shows list
//   and the inactive group; a listing shows relist, delist and the active group and writes its price
//   "{0:N0}" into the input without notifying. DidLoadData / DidLoadNoData: the list or its empty
//   state, the lowest and highest price (0 and 0 without any) in `_currencyIdentifier`'s format,
//   the fee text, header and footer faded in (0.2 s, in-out-sine). DidLoadMinMaxPrice: the
//   placeholder "{0:N0}" of each and the input's bounds. UpdateMarketPlayersCount: listing allowed
//   while under `_maxPlayersOnMarket` (never without the setting). DidLoadQuickSellPrice: the
//   button's title, interactive only above 0. DidFailToChangePlayerStatus: every busy indicator
//   ends and the input is emptied to its placeholder. DidFailToLoadData: count 0, quick sell 0.
// MarketPriceCompareViewController  when the view has loaded: "marketStatus" (none allowed) and
//   "player" to the view, then the load with the comparable-limit setting (0 without it). List and
//   relist send the parsed input (0 for an empty or unreadable text), delist the player, quick sell
//   the player with {"origin": the quick-sell button's rectangle}; each shows its busy indicator first.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/market/presentation/MarketBindings.h"
#include "game/market/presentation/MarketPriceComparePresenter.h"
#include "game/market/screens/list/MarketListScreen.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Market {

class MarketPlayerCompareCollectionView : public MarketPlayerCollectionView {
 protected:
  bool SectionHasFooter(std::int32_t) override { return false; }
};

class MarketPriceCompareView : public Orvex::Presentation::BaseViewControllerView, public IMarketPriceCompareView {
 public:
  void SetPlayer(Players::UserPlayerViewModelPtr userPlayer) override;
  void DidLoadData(std::vector<MarketPlayerViewModelPtr> players) override;
  void DidLoadQuickSellPrice(std::int64_t price) override;
  void DidLoadMinMaxPrice(std::int32_t minPrice, std::int32_t maxPrice) override;
  void DidFailToChangePlayerStatus() override;
  void SetMarketStatus(Players::MarketStatusViewModelPtr marketStatus) override;
  void UpdateMarketPlayersCount(std::int32_t marketPlayersLength) override;
  void Tick(std::int64_t timestamp) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void HandleValueChanged(const std::string& text);

  bool allowedToList() const noexcept { return _allowedToList; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<MarketStatusBindableView> marketStatusBindableView;
  Engine::ComponentRef<MarketPlayerCompareCollectionView> collectionView;
  Engine::ComponentRef<Engine::CanvasGroup> _headerCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _footerCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _marketStatusActiveCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _marketStatusInactiveCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _minimumPriceTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _maximumPriceTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _feeTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _placeholderTextView;
  Engine::ComponentRef<UI::BaseButton> quickSellButton;
  Engine::ComponentRef<UI::BaseButton> listButton;
  Engine::ComponentRef<UI::BaseButton> delistButton;
  Engine::ComponentRef<UI::BaseButton> relistButton;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> playerDetailButton;
  Engine::ComponentRef<Orvex::UI::BaseInputView> priceInputView;
  Engine::LocalizedString _feeLocalizedString;
  Engine::LocalizedString _placeholderLocalizedString;
  Orvex::Content::SettingIdentifier _transferFee;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
  Orvex::Content::SettingIdentifier _maxPlayersOnMarket;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowPrices(std::int64_t lowest, std::int64_t highest);
  void ShowHeaderAndFooter();
  void ShowListButtonLook();

  bool _allowedToList = false;
  Engine::Event<const std::string&>::Token _valueChangedToken = 0;
};

class MarketPriceCompareViewController
    : public Players::PlayerModalViewController<MarketPriceCompareView, IMarketPriceCompareView, IMarketPriceComparePresenter> {
  using Base = Players::PlayerModalViewController<MarketPriceCompareView, IMarketPriceCompareView, IMarketPriceComparePresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // The route's player and listing (none when absent).
  Players::UserPlayerViewModelPtr player() const;
  Players::MarketStatusViewModelPtr marketStatus() const;

  void HandleOnListButtonClicked(UI::BaseButton* button);
  void HandleOnDelistButtonClicked();
  void HandleOnQuickSellButtonClicked();

  // ---- Editor data ----------------------------------------------------------------------------
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
  Orvex::Content::SettingIdentifier _comparablePlayerLimitSettingIdentifier;

 private:
  std::int64_t EnteredPrice() const;

  std::shared_ptr<UI::BaseButton> _list, _relist, _delist, _quickSell;
  Engine::Event<>::Token _listToken = 0, _relistToken = 0, _delistToken = 0, _quickSellToken = 0;
};

}  // namespace VNT::Market
