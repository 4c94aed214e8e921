/*
 * Drives the dialog that shows one owned player and offers to put it in the roster, substitute it,
 * quick sell it or list it on the market. ViewDidLoad takes the player from the route and starts
 * the presenter's load; the DidLoad calls configure the action views, and DidLoadMarketData
 * finally opens the action group. A tap travels from an action view's event to the controller,
 * which shows busy indicators and calls the presenter. Event handlers hold weak pointers, and the
 * tokens kept from Add serve to remove them again.
 */
#include "game/players/presentation/status/PlayerStatusDialog.h"

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenShortcuts.h"
#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/tweening/QVTweenExtensions.h"
#include "game/ui/kit/KitUtilities.h"

namespace VNT::Players {

namespace {

using Location = UserPlayer::Location;

// Whole number with the current culture's group separators: 12500 reads "12,500" in US English.
std::string Grouped(std::int64_t value) { return Engine::FormatNumber(value, "N0", Engine::Culture::Current()); }

// A null player or missing content gives an empty name, so the localized texts still receive their
// argument.
std::string FullName(const UserPlayerViewModelPtr& player) {
  return player && player->content ? player->content->fullName : std::string();
}

// Turns the raw pointer of a component reference into an owning one, so that the controller can
// hold on to exactly the object it subscribed to. Null stays null, which the tests in AddListeners
// rely on.
template <class T>
std::shared_ptr<T> Shared(T* component) {
  return component ? component->template SharedAs<T>() : nullptr;
}

}  // namespace

std::int32_t MarketStatusViewModel::GetTimeRemaining() const {
  // Both sides cut to 32 bits and subtracted with wrap-around, as the countdown always was.
  const std::int64_t now = Engine::DeviceClock::UtcNow().UnixMicroseconds() / Engine::DateTime::kMicrosecondsPerSecond;
  // Unsigned arithmetic makes the wrap-around well defined, and the cast back restores the sign.
  // Expiry 1000 at time 940 gives 60; expiry 940 at time 1000 wraps to 4294967236, which reads as
  // -60. A negative result therefore means the time has passed.
  const auto difference = static_cast<std::uint32_t>(expirationTimestamp) - static_cast<std::uint32_t>(now);
  return static_cast<std::int32_t>(difference);
}

// A card without a behaviour counts as sellable.
bool IsUnsellable(const UserPlayerViewModel& userPlayer) {
  return userPlayer.behaviour && userPlayer.behaviour->id == Orvex::Content::BehaviourIdentifierConstants::Unsellable;
}

// Compares the mainId of the two contents, so two separate owned cards can be duplicates. Without
// a substitute, or with content missing on either side, the answer is false.
bool IsDuplicateOfSubstitute(const UserPlayerViewModel& userPlayer) {
  const auto& substitute = userPlayer.substituteUserPlayer;
  return substitute && userPlayer.content && substitute->content && userPlayer.content->mainId == substitute->content->mainId;
}

// ---- Stat difference -----------------------------------------------------------------------------

void PlayerMainStatDifferenceIndicator::Bind(UserPlayerViewModelPtr userPlayer) {
  // A null player leaves the indicator showing what it showed before.
  if (!userPlayer) return;
  auto substitute = userPlayer->substituteUserPlayer;
  if (auto* card = toSubstituteUserPlayerBindableView.get()) card->Bind(userPlayer);
  if (auto* card = fromSubstituteUserPlayerBindableView.get()) card->Bind(substitute);
  auto* text = _substituteDifferenceValueTextView.get();
  auto* direction = _substituteDirectionIndicator.get();
  auto* from = _fromSubstitutePlayerRectTransform.get();
  auto* to = _toSubstitutePlayerRectTransform.get();
  const Engine::Vector3 full(1, 1, 1);
  // The object is switched both on and off here, so an indicator bound again after a player
  // without a substitute gets its from side back.
  if (from) {
    if (auto* object = from->GetGameObject()) object->SetActive(substitute != nullptr);
  }
  if (direction) {
    if (auto* object = direction->GetGameObject()) object->SetActive(substitute != nullptr);
  }
  // With nothing to compare, the number is cleared and the to side returns to full size, undoing
  // the shrink of an earlier downgrade.
  if (!substitute) {
    if (text) text->SetText("");
    if (to) to->SetLocalScale(full);
    return;
  }
  const std::int32_t rating = userPlayer->primaryRating();
  const std::int32_t other = substitute->primaryRating();
  Engine::Color color = _downgradeColor;
  // The side that loses is drawn at _downgradeScale. Ratings 80 and 80 show "+0" in the neutral
  // colour; 85 against 80 with isUpgrade set shows "+5" and shrinks the from side; 78 against 80
  // without it shows "-2" and shrinks the to side.
  if (rating == other || userPlayer->isUpgrade) {
    color = rating == other ? _neutralColor : _upgradeColor;
    if (text) text->SetText("+" + std::to_string(rating - other));
    if (from) from->SetLocalScale(_downgradeScale);
    if (to) to->SetLocalScale(full);
  } else {
    // Widened to 64 bits before subtracting, so that neither the difference nor its absolute value
    // can overflow.
    if (text) text->SetText("-" + std::to_string(std::abs(static_cast<std::int64_t>(rating) - other)));
    if (from) from->SetLocalScale(full);
    if (to) to->SetLocalScale(_downgradeScale);
  }
  if (text) text->SetColor(color);
  if (direction) direction->SetColor(color);
}

// ---- Action views --------------------------------------------------------------------------------

void PlayerStatusBaseView::Awake() {
  UIComponent::Awake();
  if (auto* button = _button.get()) {
    // The handler is stored in the button, so a strong pointer in it would keep this view alive.
    // IsDestroyed is asked as well because a destroyed component can still be held by other shared
    // pointers.
    std::weak_ptr<PlayerStatusBaseView> weak = SharedAs<PlayerStatusBaseView>();
    _clickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnButtonClicked();
    });
  }
}

void PlayerStatusBaseView::OnDestroy() {
  UIComponent::OnDestroy();
  // Token 0 stands for no subscription; clearing it below means that a repeated call removes
  // nothing.
  if (auto* button = _button.get(); button && _clickToken) button->onClick.Remove(_clickToken);
  _clickToken = 0;
}

// Shows the overlay with its reason and leaves the button's own state alone; DisableWith is the
// form that also switches the button off.
void PlayerStatusBaseView::SetDisabled(const Engine::LocalizedString& reason) {
  if (auto* overlay = _disabledOverlayView.get()) overlay->Configure(true, reason);
}

void PlayerStatusBaseView::DisableWith(const Engine::LocalizedString& reason) {
  if (auto* button = _button.get()) button->SetInteractable(false);
  SetDisabled(reason);
}

// The order of the checks decides which reason is shown: already in the roster comes before having
// no substitute. A duplicate is not refused; it just gets replacement wording and goes on to the
// rating comparison. The player is stored before the null check, so a later tap reports what was
// passed last.
void PlayerStatusToRosterView::Configure(UserPlayerViewModelPtr userPlayer) {
  _userPlayer = userPlayer;
  if (!userPlayer) return;
  if (userPlayer->location == Location::Roster) {
    DisableWith(_inRosterLocalizedString);
    return;
  }
  if (!userPlayer->substituteUserPlayer) {
    SetDisabled(_noSubstitutesLocalizedString);
    return;
  }
  if (IsDuplicateOfSubstitute(*userPlayer)) {
    if (auto* title = _titleTextView.get()) title->SetText(_duplciateReplaceTextTitle.GetLocalizedString());
    if (auto* description = _descriptionTextView.get()) description->SetText(_duplciateReplaceTextSubTitle.GetLocalizedString());
  }
  if (auto* indicator = _mainStatDifferenceIndicator.get()) indicator->Bind(userPlayer);
}

// Besides showing the overlay, this hides the rating comparison by its alpha and blocks the
// button.
void PlayerStatusToRosterView::SetDisabled(const Engine::LocalizedString& reason) {
  if (auto* group = _mainStatDifferenceIndicatorCanvasGroup.get()) group->SetAlpha(0);
  if (auto* button = _button.get()) button->SetButtonInteractable(false);
  PlayerStatusBaseView::SetDisabled(reason);
}

void PlayerStatusToRosterView::HandleOnButtonClicked() {
  // The button turns busy before the event is raised, so handlers already find it in that state.
  if (auto* button = _button.get()) button->ShowIndicator();
  onPlayerAddedToRoster.Raise(_userPlayer);
}

void PlayerStatusSubstituteView::Configure(UserPlayerViewModelPtr userPlayer) {
  _userPlayer = userPlayer;
  if (!userPlayer) return;
  // The duplicate reason takes precedence over the market one. A card in the roster is exempt:
  // sharing its mainId with the substitute, it still gets the roster description below, while the
  // same card in the collection is disabled.
  if (IsDuplicateOfSubstitute(*userPlayer) && userPlayer->location != Location::Roster) {
    DisableWith(_duplicateLocalizedString);
    return;
  }
  if (userPlayer->location == Location::Market) {
    DisableWith(_inMarketLocalizedString);
    return;
  }
  // Stays null for a location other than collection or roster; the text is then left as it is and
  // nothing is disabled.
  const Engine::LocalizedString* description = nullptr;
  if (userPlayer->location == Location::Collection) description = &_collectionDescriptionLocalizedString;
  else if (userPlayer->location == Location::Roster) description = &_rosterDescriptionLocalizedString;
  if (!description) return;
  if (auto* text = _descriptionTextView.get()) text->SetText(description->GetLocalizedString({FullName(userPlayer)}));
}

void PlayerStatusSubstituteView::HandleOnButtonClicked() {
  if (auto* button = _button.get()) button->ShowIndicator();
  onPlayerSubstituted.Raise(_userPlayer);
}

void PlayerStatusQuickSellView::Configure(UserPlayerViewModelPtr userPlayer, std::int64_t quickSellValue) {
  _userPlayer = userPlayer;
  if (!userPlayer) return;
  // Written before the checks, so the card's name and value also stand in the text when the action
  // is refused.
  if (auto* text = _descriptionTextView.get())
    text->SetText(_descriptionLocalizedString.GetLocalizedString({FullName(userPlayer), Grouped(quickSellValue)}));
  // Unsellable outranks the other reasons, and a zero value outranks the roster. A value of 500
  // enables the button for a card in the collection and gives the roster reason for one in the
  // roster; a value of 0 gives the cannot-sell reason in both places.
  if (IsUnsellable(*userPlayer)) {
    DisableWith(_nonSellableLocalizedString);
  } else if (quickSellValue != 0 && userPlayer->location != Location::Roster) {
    // Switched on explicitly, since an earlier Configure may have switched the same button off.
    if (auto* button = _button.get()) button->SetInteractable(true);
  } else if (quickSellValue != 0) {
    DisableWith(_inRosterLocalizedString);
  } else {
    DisableWith(_cantQuickSellLocalizedString);
  }
}

void PlayerStatusQuickSellView::HandleOnButtonClicked() {
  if (auto* button = _button.get()) button->ShowIndicator();
  onPlayerQuickSold.Raise(_userPlayer);
}

void PlayerStatusToMarketView::Awake() {
  PlayerStatusBaseView::Awake();
  std::weak_ptr<PlayerStatusToMarketView> weak = SharedAs<PlayerStatusToMarketView>();
  if (auto* input = priceInputView.get()) {
    _valueChangedToken = input->onValueChanged.Add([weak](const std::string& text) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleValueChanged(text);
    });
    // Run once by hand so that the list button's style fits the initial text before the first
    // change event arrives.
    HandleValueChanged(input->text());
  }
  // List and relist share this handler, so both end in onPlayerAddedToMarket with the entered
  // price.
  auto listPressed = [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnListButtonPressed();
  };
  if (auto* button = _listButton.get()) _listToken = button->onClick.Add(listPressed);
  if (auto* button = _relistButton.get()) _relistToken = button->onClick.Add(listPressed);
  if (auto* button = _delistButton.get()) {
    _delistToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleDeListButtonPressed();
    });
  }
  // Without fee data the description is filled with 0.
  const auto fee = _transferFee.GetData();
  if (auto* text = _descriptionTextView.get())
    text->SetText(_descriptionLocalizedString.GetLocalizedString({fee ? fee->value : std::int64_t{0}}));
}

void PlayerStatusToMarketView::OnDestroy() {
  PlayerStatusBaseView::OnDestroy();
  if (auto* input = priceInputView.get(); input && _valueChangedToken) input->onValueChanged.Remove(_valueChangedToken);
  if (auto* button = _listButton.get(); button && _listToken) button->onClick.Remove(_listToken);
  if (auto* button = _relistButton.get(); button && _relistToken) button->onClick.Remove(_relistToken);
  if (auto* button = _delistButton.get(); button && _delistToken) button->onClick.Remove(_delistToken);
  _valueChangedToken = _listToken = _relistToken = _delistToken = 0;
}

// The text argument is not used; the input view itself judges what it holds. Without an input view
// the button turns gray.
void PlayerStatusToMarketView::HandleValueChanged(const std::string&) {
  auto* input = priceInputView.get();
  if (auto* button = _listButton.get())
    button->SetStyle(input && input->IsValidString() ? UI::BaseButton::ButtonColor::LightBlue : UI::BaseButton::ButtonColor::Gray);
}

std::int64_t PlayerStatusToMarketView::EnteredPrice() const {
  auto* input = priceInputView.get();
  // Nothing entered is answered here with 0, without asking the parser.
  if (!input || input->text().empty()) return 0;
  // A text that does not read as a whole number would otherwise end the tap in an exception and
  // leave the button busy; 0 gets the presenter's invalid-price answer instead.
  try {
    return UI::BaseInputViewExtensions::ParsePrice(input->text());
  } catch (const std::exception&) {
    return 0;
  }
}

void PlayerStatusToMarketView::HandleOnListButtonPressed() {
  if (auto* button = _listButton.get()) button->ShowIndicator();
  onPlayerAddedToMarket.Raise(_userPlayer, EnteredPrice());
}

// Shows no indicator itself; the controller's handler turns on those of the whole dialog.
void PlayerStatusToMarketView::HandleDeListButtonPressed() { onPlayerRemovedFromMarket.Raise(_userPlayer); }

void PlayerStatusToMarketView::Configure(UserPlayerViewModelPtr userPlayer, MarketStatusViewModelPtr marketStatus, std::int32_t price,
                                         std::int32_t playersOnMarketCount) {
  _userPlayer = userPlayer;
  using State = MarketStatusViewModel::State;
  const bool expired = marketStatus && marketStatus->state == State::Expired;
  const bool activeOrExpired = marketStatus && (marketStatus->state == State::Active || expired);
  // No market status shows the list button alone, an active listing the delist button alone, an
  // expired one both, and another state neither. The relist button stays hidden throughout, so an
  // expired card is listed again through the list button.
  if (auto* button = _listButton.get()) button->GetGameObject()->SetActive(!marketStatus || expired);
  if (auto* button = _relistButton.get()) button->GetGameObject()->SetActive(false);
  if (auto* button = _delistButton.get()) button->GetGameObject()->SetActive(activeOrExpired);
  // Filled before the null check on the player, so the link is given fresh data on each call, even
  // when the player or the status is null.
  if (auto* deeplink = _compareDeeplinkButton.get()) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("player", Orvex::Core::Value(userPlayer));
    data->Set("marketStatus", Orvex::Core::Value(marketStatus));
    deeplink->SetData(std::move(data));
  }
  // A negative price stands for none and empties the field, whereas 0 is written out as a number.
  if (auto* input = priceInputView.get()) input->SetTextWithoutNotify(price < 0 ? std::string() : Grouped(price));
  if (!userPlayer) return;
  if (IsUnsellable(*userPlayer)) {
    DisableWith(_nonSellableLocalizedString);
    return;
  }
  // Unlike the unsellable case above, this calls SetDisabled and not DisableWith, so the base
  // button's interactable state is not changed here.
  if (userPlayer->location == Location::Roster) {
    SetDisabled(_inRosterLocalizedString);
    return;
  }
  const auto maximum = _maxPlayersOnMarket.GetData();
  // The limit concerns cards without a market status; one that has a status can still be managed
  // when the market is full. With a maximum of 10, a count of 9 passes and 10 is refused. Without
  // limit data the check is skipped.
  if (!marketStatus && maximum && playersOnMarketCount >= maximum->value) SetDisabled(_maxOnTransferListLocalizedString);
}

// The minimum serves twice: as the limit of the input and, with separators, as the hint in its
// placeholder.
void PlayerStatusToMarketView::SetMinSellPrice(std::int32_t minPrice) {
  auto* input = priceInputView.get();
  if (!input) return;
  input->SetMinValueLimit(minPrice);
  if (auto* placeholder = input->placeHolderText())
    placeholder->SetText(_minimumPriceLocalizedString.GetLocalizedString({Grouped(minPrice)}));
}

void PlayerStatusToMarketView::SetMaxSellPrice(std::int32_t maxPrice) {
  if (auto* input = priceInputView.get()) input->SetMaxValueLimit(maxPrice);
}

void PlayerStatusToMarketView::ShowIndicator() {
  for (auto* button : {_listButton.get(), _relistButton.get(), _delistButton.get(), _compareButton.get()})
    if (button) button->ShowIndicator();
}

void PlayerStatusToMarketView::HideIndicator() {
  for (auto* button : {_listButton.get(), _relistButton.get(), _delistButton.get(), _compareButton.get()})
    if (button) button->HideIndicator();
}

// ---- Dialog view ---------------------------------------------------------------------------------

void PlayerStatusDialogView::Awake() {
  BaseViewControllerView::Awake();
  // The actions start invisible and locked, because their views are not yet configured.
  // DidLoadMarketData is the counterpart that opens them.
  if (auto* group = actionCanvasGroup.get()) {
    group->SetAlpha(0);
    group->SetInteractableAndBlocksRaycasts(false, false);
  }
  // The 0.2 s delay keeps the spinner from flashing up when loading is quick.
  if (auto* spinner = _activityIndicator.get()) spinner->SetEnabledWithDelay(0.2f);
  if (auto* button = openPlayerButton.get()) {
    std::weak_ptr<PlayerStatusDialogView> weak = SharedAs<PlayerStatusDialogView>();
    _openToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->DidOpenPlayerDetails();
    });
  }
}

void PlayerStatusDialogView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  if (auto* button = openPlayerButton.get(); button && _openToken) button->onClick.Remove(_openToken);
  _openToken = 0;
}

void PlayerStatusDialogView::SetPlayer(UserPlayerViewModelPtr userPlayer) {
  if (auto* card = userPlayerBinding.get()) card->Bind(std::move(userPlayer));
}

void PlayerStatusDialogView::DidLoadRosterData(UserPlayerViewModelPtr userPlayer) {
  if (auto* view = toRosterView.get()) view->Configure(std::move(userPlayer));
}

void PlayerStatusDialogView::DidLoadSubstituteData(UserPlayerViewModelPtr userPlayer) {
  if (auto* view = substituteView.get()) view->Configure(std::move(userPlayer));
}

void PlayerStatusDialogView::DidLoadQuickSellData(UserPlayerViewModelPtr userPlayer, std::int64_t quickSellValue) {
  if (auto* view = quickSellView.get()) view->Configure(std::move(userPlayer), quickSellValue);
}

void PlayerStatusDialogView::DidLoadMinMaxValue(std::int32_t minValue, std::int32_t maxValue) {
  if (auto* view = toMarketView.get()) {
    view->SetMinSellPrice(minValue);
    view->SetMaxSellPrice(maxValue);
  }
}

// This call ends the loading state. The other DidLoad calls fill their views but leave the spinner
// running and the actions locked, so a load has to arrive here even when the card has no market
// status.
void PlayerStatusDialogView::DidLoadMarketData(UserPlayerViewModelPtr userPlayer, MarketStatusViewModelPtr marketStatus,
                                               std::int32_t price, std::int32_t playersOnMarketCount) {
  if (auto* view = toMarketView.get()) view->Configure(std::move(userPlayer), std::move(marketStatus), price, playersOnMarketCount);
  if (auto* spinner = _activityIndicator.get()) spinner->SetDisabled();
  if (auto* group = actionCanvasGroup.get()) {
    // Input is accepted at once, while the alpha still needs 0.2 s to reach 1. The link ties the
    // fade to the group's object, so the tween does not outlive it.
    group->SetInteractableAndBlocksRaycasts(true, true);
    Orvex::UI::QVTweenExtensions::DOFade(*group, 1, 0.2f).SetEase(Engine::Ease::InOutSine).SetLink(*group->GetGameObject());
  }
}

void PlayerStatusDialogView::ShowIndicators() {
  // The casts give three unrelated view types one common pointer type for the list; a missing view
  // stays null and is skipped. The market view has several buttons and therefore handles its own.
  for (PlayerStatusBaseView* view : {static_cast<PlayerStatusBaseView*>(toRosterView.get()),
                                     static_cast<PlayerStatusBaseView*>(substituteView.get()),
                                     static_cast<PlayerStatusBaseView*>(quickSellView.get())})
    if (view && view->button()) view->button()->ShowIndicator();
  if (auto* view = toMarketView.get()) view->ShowIndicator();
}

void PlayerStatusDialogView::HideIndicators() {
  for (PlayerStatusBaseView* view : {static_cast<PlayerStatusBaseView*>(toRosterView.get()),
                                     static_cast<PlayerStatusBaseView*>(substituteView.get()),
                                     static_cast<PlayerStatusBaseView*>(quickSellView.get())})
    if (view && view->button()) view->button()->HideIndicator();
  if (auto* view = toMarketView.get()) view->HideIndicator();
}

void PlayerStatusDialogView::DidOpenPlayerDetails() {
  auto* card = userPlayerBinding.get();
  // The player comes from the card's current model, so the details open for what is on display;
  // without a card the event carries null.
  onOpenPlayerDetails.Raise(card ? card->model : nullptr);
}

// Without an animation an empty sequence is returned, which lets the caller play the result
// without a test.
Engine::Sequence PlayerStatusDialogView::GenerateHighlightPlayerSequence() {
  return _highlightAnimation ? _highlightAnimation->GenerateSequence() : Engine::Sequence();
}

// ---- Controller ----------------------------------------------------------------------------------

void PlayerStatusDialogViewController::ViewDidLoad() {
  PlayerModalViewController::ViewDidLoad();
  UserPlayerViewModelPtr player;
  // Without a route or a "player" entry the player stays null, and the presenter and the view are
  // still called with it.
  if (auto route = context(); route && route->ContainsKey("player")) player = route->At("player").As<UserPlayerViewModelPtr>();
  if (presenter()) presenter()->LoadDataAsync(player).Forget();
  if (!view) return;
  view->SetPlayer(player);
  // Despite its name, _fromMarket holds a location. A dialog opened from the market for a card
  // that is already in the collection offers the send-to-collection button in place of cancel.
  // Both buttons merely close the dialog, so no move is requested.
  const bool sendsToCollection = _fromMarket == Location::Market && player && player->location == Location::Collection;
  if (auto* button = view->cancelButton.get()) button->GetGameObject()->SetActive(!sendsToCollection);
  if (auto* button = view->sendToCollectionButton.get()) button->GetGameObject()->SetActive(sendsToCollection);
  // The badge marks the card as seen by itself only when the dialog was opened from the
  // collection.
  if (auto* badge = view->newIndicatorView.get()) badge->SetAutoMarkAsSeen(_fromMarket == Location::Collection);
  if (_fromMarket == Location::Market) {
    auto highlight = view->GenerateHighlightPlayerSequence();
    highlight.Play();
  }
}

void PlayerStatusDialogViewController::AddListeners() {
  PlayerModalViewController::AddListeners();
  if (!view) return;
  // The view is remembered separately, as are the action views and buttons below, so that
  // RemoveListeners detaches from the same objects even if the view's references have changed by
  // then.
  _bound = view;
  std::weak_ptr<PlayerStatusDialogViewController> weak = SharedAs<PlayerStatusDialogViewController>();
  // Wraps a member function taking a player into a handler that does nothing once the controller
  // is gone or destroyed. The market's add event also carries a price, which is why it has a
  // lambda of its own.
  auto forward = [weak](void (PlayerStatusDialogViewController::*handler)(UserPlayerViewModelPtr)) {
    return [weak, handler](UserPlayerViewModelPtr player) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) ((*self).*handler)(std::move(player));
    };
  };
  _detailsToken = _bound->onOpenPlayerDetails.Add(forward(&PlayerStatusDialogViewController::HandleOnOpenPlayerDetails));
  // The assignment inside the condition is intended: a missing view skips the subscription and
  // leaves the member null, which RemoveListeners takes as nothing to detach.
  if ((_quickSell = Shared(view->quickSellView.get())))
    _quickSoldToken = _quickSell->onPlayerQuickSold.Add(forward(&PlayerStatusDialogViewController::HandleOnPlayerQuickSold));
  if ((_substitute = Shared(view->substituteView.get())))
    _substitutedToken = _substitute->onPlayerSubstituted.Add(forward(&PlayerStatusDialogViewController::HandleOnPlayerSubstituted));
  if ((_toRoster = Shared(view->toRosterView.get())))
    _rosterToken = _toRoster->onPlayerAddedToRoster.Add(forward(&PlayerStatusDialogViewController::HandleOnPlayerAddedToRoster));
  if ((_toMarket = Shared(view->toMarketView.get()))) {
    _addedToken = _toMarket->onPlayerAddedToMarket.Add([weak](UserPlayerViewModelPtr player, std::int64_t price) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnPlayerAddedToMarket(std::move(player), price);
    });
    _removedToken = _toMarket->onPlayerRemovedFromMarket.Add(forward(&PlayerStatusDialogViewController::HandleOnPlayerRemovedToMarket));
  }
  auto close = [weak] {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Close();
  };
  if ((_cancel = Shared(view->cancelButton.get()))) _cancelToken = _cancel->onClick.Add(close);
  if ((_sendToCollection = Shared(view->sendToCollectionButton.get()))) _sendToCollectionToken = _sendToCollection->onClick.Add(close);
}

// Mirrors AddListeners. The tokens are left as they are; resetting the pointers is what turns a
// second call into a no-op, and it also releases the views and buttons that this controller kept
// alive.
void PlayerStatusDialogViewController::RemoveListeners() {
  PlayerModalViewController::RemoveListeners();
  if (_bound) _bound->onOpenPlayerDetails.Remove(_detailsToken);
  if (_quickSell) _quickSell->onPlayerQuickSold.Remove(_quickSoldToken);
  if (_substitute) _substitute->onPlayerSubstituted.Remove(_substitutedToken);
  if (_toRoster) _toRoster->onPlayerAddedToRoster.Remove(_rosterToken);
  if (_toMarket) {
    _toMarket->onPlayerAddedToMarket.Remove(_addedToken);
    _toMarket->onPlayerRemovedFromMarket.Remove(_removedToken);
  }
  if (_cancel) _cancel->onClick.Remove(_cancelToken);
  if (_sendToCollection) _sendToCollection->onClick.Remove(_sendToCollectionToken);
  _bound.reset();
  _quickSell.reset();
  _substitute.reset();
  _toRoster.reset();
  _toMarket.reset();
  _cancel.reset();
  _sendToCollection.reset();
}

void PlayerStatusDialogViewController::Close() {
  // The navigation controller is held weakly; once it is gone, closing does nothing.
  if (auto navigation = navigationController.lock()) navigation->Remove(SharedAs<PlayerStatusDialogViewController>(), true);
}

void PlayerStatusDialogViewController::HandleOnPlayerAddedToRoster(UserPlayerViewModelPtr player) {
  if (view) view->ShowIndicators();
  // SubstituteAsync belongs to the roster action and SubstitutePlayerAsync to the substitute
  // action below. Both accept the same argument, so mixing them up would still compile.
  if (presenter()) presenter()->SubstituteAsync(std::move(player)).Forget();
}

void PlayerStatusDialogViewController::HandleOnPlayerSubstituted(UserPlayerViewModelPtr player) {
  if (view) view->ShowIndicators();
  if (presenter()) presenter()->SubstitutePlayerAsync(std::move(player)).Forget();
}

void PlayerStatusDialogViewController::HandleOnPlayerAddedToMarket(UserPlayerViewModelPtr player, std::int64_t price) {
  if (view) view->ShowIndicators();
  // First listings and renewed ones take this same call. A price of 0 from an empty or unreadable
  // text is passed on unchanged.
  if (presenter()) presenter()->ReListOnTransferMarketAsync(std::move(player), price, _currencyIdentifier.identifier).Forget();
}

void PlayerStatusDialogViewController::HandleOnPlayerRemovedToMarket(UserPlayerViewModelPtr player) {
  if (view) view->ShowIndicators();
  if (presenter()) presenter()->RemoveFromTransferMarketAsync(std::move(player)).Forget();
}

void PlayerStatusDialogViewController::HandleOnPlayerQuickSold(UserPlayerViewModelPtr player) {
  // The indicators are raised on all actions, not just the tapped one, and the handler does not
  // lower them again; that is left to the view's HideIndicators.
  if (view) view->ShowIndicators();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  std::shared_ptr<Engine::RectTransform> origin;
  // The quick sell button's rectangle travels along as "origin". The key is set even when the
  // view, the button or its rectangle is missing, and then holds a null pointer.
  if (view && view->quickSellView.get() && view->quickSellView->button())
    if (auto* rect = Engine::RectTransform::Of(view->quickSellView->button()->GetGameObject()))
      origin = rect->SharedAs<Engine::RectTransform>();
  context->Set("origin", Orvex::Core::Value(origin));
  if (presenter()) presenter()->QuickSellPlayerAsync(std::move(player), std::move(context)).Forget();
}

void PlayerStatusDialogViewController::HandleOnOpenPlayerDetails(UserPlayerViewModelPtr player) {
  auto navigation = navigationController.lock();
  if (!navigation) return;
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  data->Set("player", Orvex::Core::Value(std::move(player)));
  data->Set("initialtabindex", Orvex::Core::Value(std::int32_t{0}));
  // The dialog's own deeplink wins; the shared default steps in when none is set.
  navigation->Open(_playerInformationDeeplink ? _playerInformationDeeplink : DefaultPlayerInformationDeeplink(), std::move(data), true, {},
                   false);
}

// Returns a reference to one static pointer, so assigning to the result changes the default for
// all dialogs. Until that happens it is null.
std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>& PlayerStatusDialogViewController::DefaultPlayerInformationDeeplink() {
  static std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> link;
  return link;
}

}  // namespace VNT::Players
