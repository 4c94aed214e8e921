/*
 * Turns a loaded product track into a row of day cells and carries a tap on a cell's button back
 * to the presenter. The controller starts the load, and the view's DidLoadData hands the days to
 * the graphic and the collection view, which picks a cell kind for each day and configures it.
 * Free functions decide from the day alone which kind, buttons and countdown apply, and the cells
 * only apply the result. A tap travels from button to cell callback, to a collection view event,
 * to the controller, to the presenter. Cells are recycled, so PrepareForReuse has to undo what
 * Configure and taps leave behind.
 */
#include "game/packs/presentation/ProductTrackScreen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/foundation/IDictionaryExtensions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/shop/presentation/ProductDefinitionIAPMetadata.h"

namespace Orvex::CollectionView {
// The header declares these three instantiations as extern, so code that includes it does not
// generate them itself. They have to be instantiated here once, or linking fails on the base class
// members.
template class UICollectionView<std::int32_t, VNT::Packs::ProductTrackDayPtr>;
template class internal::StatusCollectionView<std::int32_t, VNT::Packs::ProductTrackDayPtr>;
template class BaseCollectionView<std::int32_t, VNT::Packs::ProductTrackDayPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Packs {

using Orvex::CollectionView::IndexPath;
using Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup;
using Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup;
using Color = UI::BaseButton::ButtonColor;

namespace {

// Shared by the fades of the row's content and of the close button, so they keep the same pace.
constexpr float kFadeDuration = 0.2f;

// Gives -1 when the day has no balance or the balance has no currency. Callers test a price's
// currency for null before comparing ids, so a price without a currency does not match the track
// currency.
std::int64_t TrackCurrencyOf(const ProductTrackDay& day) {
  return day.balance && day.balance->currency ? day.balance->currency->id : -1;
}

// Needs both the store metadata and its isIAP flag. A product without a definition or without that
// metadata is treated as priced in virtual currency.
bool IsStoreProduct(const Orvex::Economy::ProductViewModel& product) {
  if (!product.definition) return false;
  const auto store = product.definition->metadata.GetMetadata<Shop::ProductDefinitionIAPMetadata>();
  return store && store->isIAP;
}

// A component reference can still be non-null after the engine has destroyed its object, so both
// conditions are tested before a button is used.
bool Alive(const UI::BaseButton* button) { return button && !button->IsDestroyed(); }

void SetShown(UI::BaseButton* button, bool shown) {
  if (Alive(button) && button->GetGameObject()) button->GetGameObject()->SetActive(shown);
}

}  // namespace

ProductTrackCellKind ProductTrackCellKindOf(const ProductTrackDay& day, bool isLast) {
  // Being purchased decides first and the position second, so a purchased final day is
  // LastCompleted, not Last.
  if (day.isPurchased) return isLast ? ProductTrackCellKind::LastCompleted : ProductTrackCellKind::Completed;
  return isLast ? ProductTrackCellKind::Last : ProductTrackCellKind::Cell;
}

std::int32_t ProductTrackFocusRow(const std::vector<ProductTrackDayPtr>& days) {
  for (std::size_t i = 0; i < days.size(); ++i) {
    // A null entry is passed over like a purchased one. For purchased, null, open the result is
    // row 2.
    if (days[i] && !days[i]->isPurchased) return static_cast<std::int32_t>(i);
  }
  // With three purchased days this gives 2, and with an empty list 0 - 1 = -1, which SetDays
  // raises to 0 before using it as a row.
  return static_cast<std::int32_t>(days.size()) - 1;
}

bool ProductTrackShowsTimer(const ProductTrackDay& day) {
  // A missing balance counts as 0, so it does not by itself rule the countdown out.
  const std::int64_t amount = day.balance ? day.balance->amount : 0;
  if (amount > 0 || day.isPurchased) return false;
  const std::size_t prices = day.product && day.product->prices ? day.product->prices->size() : 0;
  // The price limit applies to the current day only. At balance 0, an unpurchased current day with
  // two prices shows no countdown, while the next day with two prices does.
  return (day.isCurrentDay && prices <= 1) || day.isNextDay;
}

// Works in two steps: facts about the whole day first, then one pass over the prices in order. The
// result only describes the buttons, and SetUpButtons applies it. A day without a product yields
// an empty plan, with no button shown.
ProductTrackButtonPlan PlanProductTrackButtons(const ProductTrackDay& day) {
  ProductTrackButtonPlan plan;
  if (!day.product) return plan;
  const auto& product = *day.product;
  if (IsStoreProduct(product)) {
    // Returns before the prices are looked at, so a store product does not get a claim or currency
    // button even if it also lists prices.
    plan.store = {true, day.isCurrent ? Color::Green : Color::Gray, day.isCurrent};
    return plan;
  }
  const std::int64_t trackCurrency = TrackCurrencyOf(day);
  bool hasPrice = false;
  if (product.prices) {
    for (const auto& price : *product.prices) hasPrice = hasPrice || (price.currency && price.currency->id == trackCurrency);
  }
  // Compares the balance with the day's required amount, not with the price's own amount. It also
  // needs at least one price in the track currency, otherwise a large balance changes nothing.
  const bool hasEnough = hasPrice && day.balance && day.balance->amount >= day.requiredBalanceAmountForPurchase;
  const bool canPurchase = day.CanPurchase();
  const ProductTrackButtonPlan::Button claim{true, canPurchase ? Color::Orange : Color::Gray, canPurchase};
  if (!product.prices) return plan;
  for (std::size_t position = 0; position < product.prices->size(); ++position) {
    const auto& price = (*product.prices)[position];
    const bool inTrackCurrency = price.currency && price.currency->id == trackCurrency;
    // A free day is settled at the first price, before a currency button can be planned. With an
    // empty price list the loop does not run and the plan stays empty.
    if (day.isFree) {
      plan.claim = claim;
      plan.claimIsFree = true;
      break;
    }
    // Take prices of 50 in the track currency and 5 in another, with 50 required. At balance 60
    // the first price yields the claim button and the loop ends, so the second gets no button. At
    // balance 30 the first price yields nothing and the second gets the currency button at
    // position 1.
    if (hasEnough && inTrackCurrency) {
      plan.claim = claim;
      break;
    }
    if (!inTrackCurrency) {
      // The position is the index in the full price list, not a running count of planned buttons,
      // because SetUpButtons uses it to pick the button.
      plan.currencies.push_back({position, price.id, price.currency ? price.currency->id : 0, price.amount, day.isCurrent});
    }
  }
  return plan;
}

// ---- ProductTrackCollectionViewCell ----

void ProductTrackCollectionViewCell::Awake() {
  BaseCollectionViewCell::Awake();
  if (Alive(_iapButton.get())) _iapButton->onClick.Add([this] { HandleOnIAP(); });
  if (Alive(_claimButton.get())) _claimButton->onClick.Add([this] { HandleOnVirtualCurrencyPurchase(); });
  std::vector<UI::BaseButton*> buttons;
  for (const auto& button : _currencyButtons) buttons.push_back(button.get());
  buttons.push_back(_iapButton.get());
  buttons.push_back(_claimButton.get());
  for (const auto& button : buttons) {
    if (Alive(button)) button->SetNonInteractableToastLocalization(_requiresSequentialPurchaseLocalizedString, {});
  }
}

// Returns the cell to a neutral state before it shows another day. Configure mostly switches
// things on, so whatever is not reset here could carry over from the previous day.
void ProductTrackCollectionViewCell::PrepareForReuse() {
  BaseCollectionViewCell::PrepareForReuse();
  if (_overlayCanvasGroup) _overlayCanvasGroup->SetAlpha(0);
  // Configure sets a scale only for closed days. Without this reset, an open day would stay shrunk
  // in a cell last used for a closed one.
  rectTransform().SetLocalScale({1, 1, 1});
  if (_appearNextRewardSequence.IsActive()) _appearNextRewardSequence.Kill(true);
  // Killed after the appear sequence, because that sequence's completion callback is what creates
  // and starts the pulse.
  if (_pulseNextRewardSequence.IsActive()) _pulseNextRewardSequence.Kill(true);
  if (_nextRewardReminderCanvasGroup) DisableCanvasGroup(*_nextRewardReminderCanvasGroup.get(), false);
  if (Alive(_iapButton.get())) _iapButton->HideIndicator();
  SetShown(_iapButton.get(), false);
  if (Alive(_claimButton.get())) _claimButton->HideIndicator();
  SetShown(_claimButton.get(), false);
  for (const auto& button : _currencyButtons) {
    if (Alive(button.get())) button->HideIndicator();
    SetShown(button.get(), false);
  }
  if (_backgroundShiny) _backgroundShiny->Stop();
}

// Call it after PrepareForReuse on a recycled cell. The callbacks are stored before the null
// check, so a cell without a day still drops those of its previous day, but nothing else is
// updated.
void ProductTrackCollectionViewCell::Configure(ProductTrackDayPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                                               VirtualPurchase onVirtualPurchase, StorePurchase onIAP) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  _onVirtualPurchase = std::move(onVirtualPurchase);
  _onIAP = std::move(onIAP);
  if (!model) return;
  if (_productTrackProductBindableView) _productTrackProductBindableView->Bind(model);
  if (_overlayCanvasGroup) {
    if (model->isPurchased) EnableCanvasGroup(*_overlayCanvasGroup.get(), false);
    else DisableCanvasGroup(*_overlayCanvasGroup.get(), false);
  }
  // SetUpButtons shows the claim button when the plan asks for it but does not hide it otherwise,
  // so it has to start hidden here.
  if (Alive(_claimButton.get())) _claimButton->HideIndicator();
  SetShown(_claimButton.get(), false);
  if (model->isNextDay && _appearNextRewardAnimation) {
    _appearNextRewardSequence = _appearNextRewardAnimation->GenerateSequence();
    // The pulse follows the appear animation and is created only once that has completed. It is
    // kept in a member so that PrepareForReuse can stop it.
    _appearNextRewardSequence.OnComplete([this] {
      if (!_pulseNextRewardAnimation) return;
      _pulseNextRewardSequence = _pulseNextRewardAnimation->GenerateSequence();
      _pulseNextRewardSequence.Play();
    });
    _appearNextRewardSequence.Play();
  }
  if (_headerTextView) {
    if (model->isCurrentDay) {
      _headerTextView->SetText(_todayLocalizedString.GetLocalizedString());
    } else {
      // Rows count from zero and the displayed days from one, so row 0 is day 1.
      _headerTextView->SetText(_dayLocalizedString.GetLocalizedString({indexPath.row + 1}));
    }
  }
  ApplyStyles(model->isAvailable ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  // Bound on each configure, with null when no countdown is due, so the balance of the cell's
  // previous day is not left in place.
  if (_balanceBindableView) _balanceBindableView->Bind(ProductTrackShowsTimer(*model) ? model->balance : nullptr);
  if (model->isAvailable) {
    if (_backgroundShiny) _backgroundShiny->Play();
    SetUpButtons(*model);
  } else {
    rectTransform().SetLocalScale(_notCurrentCellScale);
  }
}

// Runs only for an available day. It shows what the plan lists and relies on the other buttons
// being hidden already.
void ProductTrackCollectionViewCell::SetUpButtons(const ProductTrackDay& day) {
  const ProductTrackButtonPlan plan = PlanProductTrackButtons(day);
  if (Alive(_iapButton.get())) _iapButton->HideIndicator();
  if (plan.store.shown && Alive(_iapButton.get())) {
    _iapButton->SetColor(plan.store.color);
    SetShown(_iapButton.get(), true);
    _iapButton->SetInteractable(plan.store.interactable);
  }
  if (plan.claim.shown && Alive(_claimButton.get())) {
    if (plan.claimIsFree) _claimButton->SetTitle(_freeLocalizedString.GetLocalizedString());
    _claimButton->SetColor(plan.claim.color);
    _claimButton->SetInteractable(plan.claim.interactable);
    SetShown(_claimButton.get(), true);
  }
  for (const auto& currency : plan.currencies) {
    // There may be more prices than button slots. With three slots, a price at position 3 is
    // skipped, as is one whose button is gone.
    if (currency.position >= _currencyButtons.size() || !Alive(_currencyButtons[currency.position].get())) continue;
    UI::BaseButton* button = _currencyButtons[currency.position].get();
    // The price is copied into the click handler, so a later tap does not depend on the model's
    // price list.
    const auto price = day.product->GetPriceById(currency.priceId);
    button->SetColor(Color::Green);
    button->ConfigureAsCurrency(currency.currencyId, currency.amount, [this, price] { HandleOnVirtualCurrencyPurchase(price); },
                                false);
    const auto& definition = price.currency ? price.currency->definition : nullptr;
    // The currency's own format is applied with the current culture. Without a definition the
    // amount appears as plain digits, so 1500 becomes "1500".
    button->SetTitle(definition ? Engine::Format(definition->format, {currency.amount}, Engine::Culture::Current())
                                : std::to_string(currency.amount));
    button->SetInteractable(currency.interactable);
    SetShown(button, true);
    button->HideIndicator();
  }
}

ProductTrackOrigin ProductTrackCollectionViewCell::CellRect() {
  return rectTransform().SharedAs<Engine::RectTransform>();
}

void ProductTrackCollectionViewCell::HandleOnIAP() {
  // The indicator goes up before the callback. In the reverse order, a failure reported during the
  // call could reload the row first and leave the indicator running afterwards.
  if (Alive(_iapButton.get())) _iapButton->ShowIndicator();
  if (_onIAP && _model) _onIAP(CellRect(), _model->product);
}

void ProductTrackCollectionViewCell::HandleOnVirtualCurrencyPurchase() {
  // The claim button's click carries no price, so one is read from the model. Without a price this
  // returns before any indicator is shown, and no purchase is requested.
  if (!_model || !_model->product || !_model->product->prices || _model->product->prices->empty()) return;
  HandleOnVirtualCurrencyPurchase(_model->product->prices->front());
}

void ProductTrackCollectionViewCell::HandleOnVirtualCurrencyPurchase(const Orvex::Economy::ProductViewModel::PriceViewModel& price) {
  // The indicators go up on the claim button and all currency buttons, not just the tapped one,
  // because the whole day is busy with one purchase.
  for (const auto& button : _currencyButtons) {
    if (Alive(button.get())) button->ShowIndicator();
  }
  if (Alive(_claimButton.get())) _claimButton->ShowIndicator();
  // A price without a currency is reported with currency id 0.
  if (_onVirtualPurchase && _model) _onVirtualPurchase(_model->product, price.id, price.currency ? price.currency->id : 0, CellRect());
}

// ---- ProductTrackCompletedCollectionViewCell ----

void ProductTrackCompletedCollectionViewCell::PrepareForReuse() {
  ProductTrackCollectionViewCell::PrepareForReuse();
  if (_claimedCanvasGroup) DisableCanvasGroup(*_claimedCanvasGroup.get(), false);
  // Brings back the footer that ShowIndicator hides.
  if (_footerTextCanvasGroup) EnableCanvasGroup(*_footerTextCanvasGroup.get(), false);
  if (_indicator) _indicator->SetDisabled(false);
}

void ProductTrackCompletedCollectionViewCell::Configure(ProductTrackDayPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                                                        VirtualPurchase onVirtualPurchase, StorePurchase onIAP) {
  // The model is moved into the base call and must not be read from the parameter after it. The
  // claimed look is applied afterwards, even when the day was null.
  ProductTrackCollectionViewCell::Configure(std::move(model), indexPath, shouldAnimateAppear, std::move(onVirtualPurchase),
                                            std::move(onIAP));
  isClaiming = false;
  if (_footerTextView) {
    _footerTextView->SetText(_claimedLocalizedString.GetLocalizedString());
    _footerTextView->SetColor(_claimedTextColorStyleDefinition);
  }
  if (_claimedCanvasGroup) EnableCanvasGroup(*_claimedCanvasGroup.get(), false);
}

void ProductTrackCompletedCollectionViewCell::ShowIndicator() {
  isClaiming = true;
  if (_footerTextCanvasGroup) DisableCanvasGroup(*_footerTextCanvasGroup.get(), false);
  if (_indicator) _indicator->SetEnabled(true);
}

// ---- ProductTrackCollectionView ----

void ProductTrackCollectionView::Awake() {
  Base::Awake();
  // SetDays starts its own reload with a target row, so setting the data source must not trigger
  // another one.
  _hasAutomaticReloadDataOnSetDataSource = false;
  // The content starts hidden so that the row is not seen before it has days and a position.
  // ProductTrackView fades it in after loading.
  if (_contentCanvasGroup) DisableCanvasGroup(*_contentCanvasGroup.get(), false);
}

void ProductTrackCollectionView::OnDestroy() {
  if (_sequence.IsActive()) _sequence.Kill();
  Base::OnDestroy();
}

// The list is copied into a new data source, so later changes to the caller's vector do not reach
// the row, though the day objects stay shared. The source has to be set before the reload that
// reads it. For two purchased days followed by an open one, the reload centres row 2.
void ProductTrackCollectionView::SetDays(const std::vector<ProductTrackDayPtr>& days) {
  SetDataSource(std::make_shared<std::vector<ProductTrackDayPtr>>(days));
  const std::int32_t row = std::max(0, ProductTrackFocusRow(days));
  ReloadData(false, IndexPath{.section = 0, .row = row, .index = row, .type = Orvex::CollectionView::UICollectionViewCellType::Cell},
             Orvex::CollectionView::UICollectionViewScrollPosition::Center);
}

bool ProductTrackCollectionView::IsLast(const IndexPath& indexPath) const {
  // Tested first because the section lookup below needs a valid path. With five days only row 4
  // passes, as 4 + 1 = 5.
  if (!Exists(indexPath)) return false;
  return static_cast<std::size_t>(indexPath.row) + 1 == GetValuesInSection(indexPath.section)->size();
}

std::shared_ptr<ProductTrackCollectionView::Cell> ProductTrackCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const ProductTrackDayPtr day = GetValue(indexPath);
  std::shared_ptr<ProductTrackCollectionViewCell> cell;
  // A null day falls back to the plain cell kind, whose Configure accepts a null model.
  switch (day ? ProductTrackCellKindOf(*day, IsLast(indexPath)) : ProductTrackCellKind::Cell) {
    case ProductTrackCellKind::Completed: cell = Dequeue<ProductTrackCompletedCollectionViewCell>(indexPath); break;
    case ProductTrackCellKind::LastCompleted: cell = Dequeue<ProductTrackLastCompletedCollectionViewCell>(indexPath); break;
    case ProductTrackCellKind::Last: cell = Dequeue<ProductTrackLastCollectionViewCell>(indexPath); break;
    case ProductTrackCellKind::Cell: cell = Dequeue<ProductTrackCollectionViewCell>(indexPath); break;
  }
  if (!cell) return nullptr;
  // The callbacks live inside the cells. A weak reference keeps them from holding the view alive,
  // and a tap that arrives after the view is gone does nothing.
  std::weak_ptr<ProductTrackCollectionView> self = SharedAs<ProductTrackCollectionView>();
  cell->Configure(
      day, indexPath, _shouldAnimateAppearingCells(),
      [self](Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId, std::int64_t currencyId, ProductTrackOrigin origin) {
        if (auto view = self.lock()) view->onProductVirtualPurchase.Raise(std::move(product), priceId, currencyId, std::move(origin));
      },
      [self](ProductTrackOrigin origin, Orvex::Economy::ProductViewModelPtr product) {
        // The argument order differs from the virtual purchase event: here the rectangle comes
        // first and the product second.
        if (auto view = self.lock()) view->onIAP.Raise(std::move(origin), std::move(product));
      });
  return cell;
}

// The height fills the content's inset size and the width follows from the aspect ratio. At height
// 200 with the default ratios, a normal cell is 120 wide and the last one 200. Without content or
// a layout, both are 0.
Engine::Vector2 ProductTrackCollectionView::SizeForItemAtIndexPath(const IndexPath& indexPath) {
  float height = 0;
  if (Engine::RectTransform* content = contentTransform.get(); content && layout()) height = layout()->GetDesiredInsetSize(*content);
  return {height * (IsLast(indexPath) ? _lastCellAspectRatio : _cellAspectRatio), height};
}

// ---- ProductTrackGraphicView ----

void ProductTrackGraphicView::Configure(const Shop::ProductTrackViewModelPtr& track, const ProductTrackDayPtr& day) {
  if (productTrackBindableView) productTrackBindableView->Bind(track);
  if (_productBindableView) _productBindableView->Bind(day ? day->product : nullptr);
}

// ---- ProductTrackView ----

void ProductTrackView::DidLoadData(Shop::ProductTrackViewModelPtr model) {
  // Both checks come before the first change to the view, so a rejected track leaves the screen as
  // it was.
  if (!model) throw Engine::InvalidOperationException("The product track screen got no track.");
  const auto& days = model->productTrackProducts;
  // The final reward is the last day: a track without days cannot be shown.
  if (days.empty()) throw Engine::InvalidOperationException("The product track has no day to show.");
  // The focus row alone is not enough: a track with a single purchased day also gives row 0,
  // through the fallback to the last row. The extra test on the first day keeps the intro from
  // playing then.
  _shouldPlayIntro = ProductTrackFocusRow(days) == 0 && days.front() && !days.front()->isPurchased;
  if (_graphicView) _graphicView->Configure(model, days.back());
  if (_productTrackBindableView) _productTrackBindableView->Bind(model);
  if (_collectionView) _collectionView->SetDays(days);
  if (_shouldPlayIntro) {
    // One of the two branches has to reveal the content that the collection view hid in Awake.
    // PlayIntro does its own fade after moving the row to its end.
    PlayIntro();
  } else if (_collectionView && _collectionView->contentCanvasGroup()) {
    EnableCanvasGroup(*_collectionView->contentCanvasGroup(), true, kFadeDuration, Engine::Ease::InOutSine);
  }
}

// Called both when data arrives and when the screen first appears, as either can happen first.
// Before the load _shouldPlayIntro is still false, so an early call does nothing and DidLoadData
// calls again.
void ProductTrackView::PlayIntro() {
  if (!_shouldPlayIntro || _introMade) return;
  if (!GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;  // not appeared yet: the controller asks again
  // Set only after the active check, so an attempt on an inactive screen does not use up the
  // single intro.
  _introMade = true;
  if (_collectionView) {
    _collectionView->ScrollToEnd(false);
    if (auto* content = _collectionView->contentCanvasGroup())
      EnableCanvasGroup(*content, true, kFadeDuration, Engine::Ease::InOutSine);
  }
  _introAnimationSequenceController = Engine::Tweening::Sequence();
  // The fade runs outside this sequence. With the defaults it takes 0.2 of the 0.5 seconds of
  // delay, the row then rests for about 0.3, and the scroll back ends about 1.5 seconds after the
  // start.
  _introAnimationSequenceController.AppendInterval(_scrollToStartDelay);
  if (_collectionView && _collectionView->scrollView.get()) {
    Orvex::CollectionView::UIScrollView* scroll = _collectionView->scrollView.get();
    // The tween holds a raw pointer to the scroll view and so must not outlive it. OnDestroy kills
    // the sequence for that reason.
    _introAnimationSequenceController.Append(
        Engine::Tweening::To<float>([scroll] { return scroll->horizontalNormalizedPosition(); },
                                    [scroll](float value) { scroll->SetHorizontalNormalizedPosition(value); }, 0.0f,
                                    _scrollToStartDuration)
            .SetEase(_scrollToStartEase));
  }
  _introAnimationSequenceController.SetLink(*GetGameObject());
}

void ProductTrackView::OnDestroy() {
  if (_introAnimationSequenceController.IsActive()) _introAnimationSequenceController.Kill();
  BaseViewControllerView::OnDestroy();
}

void ProductTrackView::Complete() {
  onCompleted.Raise();
  ReloadRow();
}

void ProductTrackView::ReloadRow() {
  if (_collectionView) {
    // Passes no target row, unlike SetDays, and reads the data source already set instead of
    // fetching the track again.
    _collectionView->ReloadData(false, IndexPath::empty, Orvex::CollectionView::UICollectionViewScrollPosition::Top);
  }
}

// ---- ProductTrackViewController ----

void ProductTrackViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  std::int64_t currencyId = 0;
  // The context itself may be null, in which case the id stays 0, the same as for a missing key.
  if (const auto& shown = context()) currencyId = Orvex::Core::Extensions::GetLongValue(*shown, kCurrencyIdentifier, 0);
  if (_presenter) _presenter->LoadDataAsync(currencyId).Forget();
}

void ProductTrackViewController::ViewWillAppear(bool animated) {
  Base::ViewWillAppear(animated);
  // The base call above runs on each appearance, but the intro is requested only on the first.
  if (_hasAppeared) return;
  _hasAppeared = true;
  if (view) view->PlayIntro();
}

void ProductTrackViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // The handlers capture the controller, so each token is kept for RemoveListeners to detach
  // exactly that handler.
  _completedToken = view->onCompleted.Add([this] { HandleOnCompleted(); });
  if (auto* row = view->collectionView()) {
    _purchaseToken = row->onProductVirtualPurchase.Add(
        [this](Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId, std::int64_t currencyId, ProductTrackOrigin origin) {
          HandleOnProductVirtualPurchase(std::move(product), priceId, currencyId, std::move(origin));
        });
    _iapToken = row->onIAP.Add([this](ProductTrackOrigin origin, Orvex::Economy::ProductViewModelPtr product) {
      HandleOnIAPPurchasedPressed(std::move(origin), std::move(product));
    });
  }
}

void ProductTrackViewController::RemoveListeners() {
  // Mirrors AddListeners and runs before the base teardown, while the view can still be reached.
  if (view) {
    view->onCompleted.Remove(_completedToken);
    if (auto* row = view->collectionView()) {
      row->onProductVirtualPurchase.Remove(_purchaseToken);
      row->onIAP.Remove(_iapToken);
    }
  }
  Base::RemoveListeners();
}

void ProductTrackViewController::HandleOnProductVirtualPurchase(Orvex::Economy::ProductViewModelPtr product, std::int64_t priceId,
                                                                std::int64_t currencyId, ProductTrackOrigin origin) {
  if (!_presenter) return;
  auto purchaseContext = std::make_shared<Orvex::Core::Dictionary>();
  purchaseContext->Set("origin", Orvex::Core::Value(std::move(origin)));
  // A null product is sent as id 0. The task is not awaited, so the outcome comes back through the
  // view's callbacks and not to this method.
  _presenter->PurchaseProductAsync(product ? product->id : 0, priceId, currencyId, purchaseContext).Forget();
}

void ProductTrackViewController::HandleOnIAPPurchasedPressed(ProductTrackOrigin origin, Orvex::Economy::ProductViewModelPtr product) {
  if (!_presenter) return;
  auto purchaseContext = std::make_shared<Orvex::Core::Dictionary>();
  purchaseContext->Set("origin", Orvex::Core::Value(std::move(origin)));
  _presenter->BuyProductIAPAsync(std::move(product), purchaseContext).Forget();
}

void ProductTrackViewController::HandleOnCompleted() {
  // Set outside the view check, so the back key works even when there is no close button to fade
  // in.
  respondsToBackButton = true;
  if (view && view->closeButtonCanvasGroup())
    EnableCanvasGroup(*view->closeButtonCanvasGroup(), true, kFadeDuration, Engine::Ease::InOutSine);
}

}  // namespace VNT::Packs
