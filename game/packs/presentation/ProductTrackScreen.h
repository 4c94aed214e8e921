#pragma once
// The daily product track's overlay: its days as a horizontal row of cells, the track's title,
// countdowns and final reward; the current day is taken with the track currency, another
// currency or through the app store. The overlay queue opens it with "CurrencyIdentifier".
//
// ProductTrackViewController
//   ViewDidLoad      the presenter loads the context's "CurrencyIdentifier" (0 when missing), not awaited
//   ViewWillAppear   the first time: the view's PlayIntro
//   taps             a day's currency price → PurchaseProductAsync(product, price, currency,
//                    {"origin": the cell's rectangle}); a store day → BuyProductIAPAsync(product, {"origin"})
//   onCompleted      the back key answered from then on, the close button faded in (0.2 s, in-out-sine)
// ProductTrackView
//   DidLoadData      the first untaken day decides the intro (nothing taken yet); the graphic shows
//                    the track and its last day; the row gets the days; the intro, else a fade-in
//   no data, a failed load or purchase: onCompleted, then the row re-rendered as it stands (so
//                    the cells' busy indicators go)
//   PlayIntro        once per screen, once the first fresh track has loaded and the screen appeared:
//                    the row at its end and faded in, `_scrollToStartDelay`, then back to the start
// ProductTrackCollectionView  one section; a taken day gets a completed cell, the last day a "last"
//                    cell of `_lastCellAspectRatio`; the reload centres the first untaken day (all
//                    taken: the last)
// ProductTrackCollectionViewCell  an open day shines and shows its buttons (PlanProductTrackButtons);
//                    a closed day is scaled to `_notCurrentCellScale` without buttons
//
// A track without an enabled product fails on its missing last day: the view reports a load failure.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/UIEffect.h"
#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/shop/presentation/ProductTrackBindings.h"
#include "game/shop/presentation/ProductTrackPresenter.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Packs {

using ProductTrackDay = Shop::ProductTrackViewModel::ProductTrackProductViewModel;
using ProductTrackDayPtr = Shop::ProductTrackProductViewModelPtr;
// The tapped cell's rectangle, handed on as the purchase context's "origin".
using ProductTrackOrigin = std::shared_ptr<Engine::RectTransform>;

// ---- What a day shows, free of the engine ----

enum class ProductTrackCellKind { Cell, Last, Completed, LastCompleted };
ProductTrackCellKind ProductTrackCellKindOf(const ProductTrackDay& day, bool isLast);
// The row of the first day not taken; all taken: the last; none: -1.
std::int32_t ProductTrackFocusRow(const std::vector<ProductTrackDayPtr>& days);
// The balance countdown: at balance 0 or less on an untaken day that is today's (its product with
// at most one price) or the next day.
bool ProductTrackShowsTimer(const ProductTrackDay& day);

// The buttons of an open day: a store product shows the store button only (green and interactable
// when current, else grey); otherwise the prices in order: a free day → the free claim button; a
// covered track price → the claim button; a price in another currency → the currency button of
// that position (green, interactable only when current). A track price not covered gets nothing.
struct ProductTrackButtonPlan {
  using Color = UI::BaseButton::ButtonColor;
  struct Button {
    bool shown = false;
    Color color = Color::Gray;
    bool interactable = false;
  };
  struct CurrencyButton {
    std::size_t position = 0;
    std::int64_t priceId = 0;
    std::int64_t currencyId = 0;
    std::int64_t amount = 0;
    bool interactable = false;
  };
  Button store;
  Button claim;  // orange and interactable exactly when the day's CanPurchase
  bool claimIsFree = false;
  std::vector<CurrencyButton> currencies;
};
ProductTrackButtonPlan PlanProductTrackButtons(const ProductTrackDay& day);

// ---- The cells ----

class ProductTrackCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<ProductTrackDayPtr> {
 public:
  using VirtualPurchase = std::function<void(Orvex::Economy::ProductViewModelPtr, std::int64_t, std::int64_t, ProductTrackOrigin)>;
  using StorePurchase = std::function<void(ProductTrackOrigin, Orvex::Economy::ProductViewModelPtr)>;
  using BaseCollectionViewCell::Configure;

  virtual void Configure(ProductTrackDayPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                         VirtualPurchase onVirtualPurchase, StorePurchase onIAP);
  void PrepareForReuse() override;
  // The day last configured.
  const ProductTrackDayPtr& day() const { return _model; }

  // ---- Editor data ----
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;
  Engine::ComponentRef<Shop::ProductTrackProductBindableView> _productTrackProductBindableView;
  Engine::LocalizedString _freeLocalizedString;
  Engine::ComponentRef<Engine::CanvasGroup> _overlayCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _todayCanvasGroup;  // not driven by code
  Engine::ComponentRef<Engine::CanvasGroup> _nextRewardReminderCanvasGroup;
  std::vector<Engine::ComponentRef<UI::BaseButton>> _currencyButtons;
  Engine::ComponentRef<UI::BaseButton> _claimButton;
  Engine::ComponentRef<UI::BaseButton> _iapButton;
  Engine::ComponentRef<Orvex::UI::UITextView> _headerTextView;
  Engine::LocalizedString _todayLocalizedString;
  Engine::LocalizedString _dayLocalizedString;
  Engine::LocalizedString _requiresSequentialPurchaseLocalizedString;
  Engine::Vector3 _notCurrentCellScale{0.9f, 0.9f, 0.9f};
  Engine::ComponentRef<Engine::UIEffectTweener> _backgroundShiny;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearNextRewardAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _pulseNextRewardAnimation;

 protected:
  void Awake() override;
  void HandleOnIAP();
  void HandleOnVirtualCurrencyPurchase();
  void HandleOnVirtualCurrencyPurchase(const Orvex::Economy::ProductViewModel::PriceViewModel& price);
  ProductTrackOrigin CellRect();

  VirtualPurchase _onVirtualPurchase;
  StorePurchase _onIAP;
  Engine::Sequence _appearNextRewardSequence;
  Engine::Sequence _pulseNextRewardSequence;

 private:
  void SetUpButtons(const ProductTrackDay& day);
};

class ProductTrackCompletedCollectionViewCell : public ProductTrackCollectionViewCell {
 public:
  void Configure(ProductTrackDayPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                 VirtualPurchase onVirtualPurchase, StorePurchase onIAP) override;
  void PrepareForReuse() override;
  // For the editor's use: the footer hidden, the spinner on.
  void ShowIndicator();

  Engine::ComponentRef<Engine::CanvasGroup> _claimedCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _footerTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _footerTextCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::Color _defaultTextColorStyleDefinition{1, 1, 1, 1};
  Engine::Color _claimedTextColorStyleDefinition{1, 1, 1, 1};
  Engine::Color _missedTextColorStyleDefinition{1, 1, 1, 1};
  Engine::LocalizedString _claimLocalizedString;
  Engine::LocalizedString _claimedLocalizedString;
  Engine::LocalizedString _missedLocalizedString;
  bool isClaiming = false;
};

class ProductTrackLastCollectionViewCell : public ProductTrackCollectionViewCell {};
class ProductTrackLastCompletedCollectionViewCell : public ProductTrackCompletedCollectionViewCell {};

// ---- The row ----

class ProductTrackCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, ProductTrackDayPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, ProductTrackDayPtr>;

  // (product, price id, currency id, the cell's rectangle)
  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, std::int64_t, ProductTrackOrigin> onProductVirtualPurchase;
  // (the cell's rectangle, product)
  Engine::Event<ProductTrackOrigin, Orvex::Economy::ProductViewModelPtr> onIAP;

  // Stores the days (one section) and reloads centred on the first untaken day.
  void SetDays(const std::vector<ProductTrackDayPtr>& days);
  Engine::CanvasGroup* contentCanvasGroup() const { return _contentCanvasGroup.get(); }

  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  float _cellAspectRatio = 0.6f;
  float _lastCellAspectRatio = 1.0f;

 protected:
  void Awake() override;
  void OnDestroy() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

  Engine::Sequence _sequence;

 private:
  bool IsLast(const Orvex::CollectionView::IndexPath& indexPath) const;
};

// ---- The screen ----

class ProductTrackGraphicView : public Orvex::UI::UIComponent {
 public:
  void Configure(const Shop::ProductTrackViewModelPtr& track, const ProductTrackDayPtr& day);
  Engine::ComponentRef<Orvex::Economy::ProductBindableView> _productBindableView;
  Engine::ComponentRef<Shop::ProductTrackBindableView> productTrackBindableView;
};

class ProductTrackView : public Orvex::Presentation::BaseViewControllerView, public virtual Shop::IProductTrackView {
 public:
  Engine::Event<> onCompleted;

  void DidLoadData(Shop::ProductTrackViewModelPtr model) override;
  void DidLoadNoData() override { Complete(); }
  void DidFailToLoadData() override { Complete(); }
  void DidFailToBuyProduct() override { Complete(); }
  void PlayIntro();

  ProductTrackCollectionView* collectionView() const { return _collectionView.get(); }
  Engine::CanvasGroup* closeButtonCanvasGroup() const { return _closeButtonCanvasGroup.get(); }
  bool shouldPlayIntro() const { return _shouldPlayIntro; }
  bool hasPlayedIntro() const { return _introAnimationSequenceController.IsActive() || _introMade; }

  Engine::ComponentRef<ProductTrackGraphicView> _graphicView;
  Engine::ComponentRef<Shop::ProductTrackBindableView> _productTrackBindableView;
  Engine::ComponentRef<ProductTrackCollectionView> _collectionView;
  Engine::ComponentRef<Engine::CanvasGroup> _closeButtonCanvasGroup;
  float _scrollToStartDelay = 0.5f;
  float _scrollToStartDuration = 1.0f;
  Engine::Ease _scrollToStartEase = Engine::Ease::InOutSine;

 protected:
  void OnDestroy() override;

 private:
  void Complete();
  void ReloadRow();

  bool _shouldPlayIntro = false;
  bool _introMade = false;
  Engine::Sequence _introAnimationSequenceController;
};

class ProductTrackViewController
    : public Orvex::Presentation::BaseOverlayViewController<ProductTrackView, Shop::IProductTrackView,
                                                             Shop::IProductTrackPresenter> {
 public:
  using Base = Orvex::Presentation::BaseOverlayViewController<ProductTrackView, Shop::IProductTrackView,
                                                               Shop::IProductTrackPresenter>;
  static constexpr const char* kCurrencyIdentifier = "CurrencyIdentifier";

  void ViewDidLoad() override;
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnProductVirtualPurchase(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                      std::int64_t currencyId, ProductTrackOrigin rect);
  void HandleOnIAPPurchasedPressed(ProductTrackOrigin rect, Orvex::Economy::ProductViewModelPtr product);
  void HandleOnCompleted();

 private:
  bool _hasAppeared = false;
  Engine::Event<>::Token _completedToken = 0;
  Engine::Event<Orvex::Economy::ProductViewModelPtr, std::int64_t, std::int64_t, ProductTrackOrigin>::Token _purchaseToken = 0;
  Engine::Event<ProductTrackOrigin, Orvex::Economy::ProductViewModelPtr>::Token _iapToken = 0;
};

}  // namespace VNT::Packs

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Packs::ProductTrackDayPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Packs::ProductTrackDayPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Packs::ProductTrackDayPtr>;
}  // namespace Orvex::CollectionView
