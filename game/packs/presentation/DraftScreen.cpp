/*
 * Shows a draft round by round, with the option cards, a strip of the picks so far and a roster
 * panel, and joins the view to its presenter. Pressing a card gives its option to DraftView, which
 * opens the continue button; Continue sends the option's id through the controller to
 * DraftPlayerAsync. DidDraftPick then plays the cards out, and the end of that animation raises
 * onNext, which leads to NextRoundAsync and another DidLoadRound on the same card views. Handlers
 * hold weak pointers, so a button or a running animation does not keep its view alive.
 */
#include "game/packs/presentation/DraftScreen.h"

#include <string>

#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"

namespace VNT::Packs {

namespace Canvas = Orvex::UI::CanvasGroupExtensions;

namespace {

// Builds the controller's sequence (none without a controller) with the callbacks and plays it. A
// missing controller starts and completes at once.
Engine::Sequence PlaySequence(const SequencerPtr& controller, Engine::TweenCallback onStart, Engine::TweenCallback onComplete,
                              float delay = 0) {
  if (!controller) {
    if (onStart) onStart();
    if (onComplete) onComplete();
    // The empty handle is fine for callers to store, as KillIfActive tests for it. Both callbacks
    // have already run by the time the caller stores it.
    return {};
  }
  Engine::Sequence sequence = controller->GenerateSequence();
  if (delay > 0) sequence.SetDelay(delay);
  // The callbacks are attached before Play, so that neither can be missed.
  if (onStart) sequence.OnStart(std::move(onStart));
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  sequence.Play();
  return sequence;
}

// Accepts an empty or finished sequence and does nothing with it, so callers need not track
// whether an animation is still running.
void KillIfActive(Engine::Sequence& sequence, bool complete) {
  if (sequence && sequence.IsActive()) sequence.Kill(complete);
}

}  // namespace

// ---- Option card ---------------------------------------------------------------------------------

void DraftCardView::Awake() {
  UIView::Awake();
  std::weak_ptr<DraftCardView> weak = SharedAs<DraftCardView>();
  // Both buttons share this one handler, so pressing the card or its pick button does the same
  // thing.
  auto pick = [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Pick();
  };
  if (auto* button = _cardButton.get()) _cardToken = button->onClick.Add(pick);
  if (auto* button = _pickButton.get()) _pickToken = button->onClick.Add(pick);
}

void DraftCardView::OnDestroy() {
  UIView::OnDestroy();
  // A token of 0 means that the handler was never added, so there is nothing to remove.
  if (auto* button = _cardButton.get(); button && _cardToken) button->onClick.Remove(_cardToken);
  if (auto* button = _pickButton.get(); button && _pickToken) button->onClick.Remove(_pickToken);
  _cardToken = _pickToken = 0;
}

// Replaces the model but leaves the selection state alone; NextRound clears that through Deselect.
// An option that is not a player passes a null player to both views.
void DraftCardView::Attach(DraftPickOptionViewModelPtr model) {
  _model = std::move(model);
  auto player = _model ? _model->userPlayer : nullptr;
  if (auto* card = userPlayerBindableView.get()) card->Bind(player);
  if (auto* indicator = _playerMainStatDifferenceIndicator.get()) indicator->Bind(player);
}

void DraftCardView::Pick() {
  if (_isSelected) Deselect();
  else Select();
}

void DraftCardView::Select() {
  // The earlier animation is ended before the state is checked, so a deselect still running does
  // not overlap the new one.
  KillIfActive(_playingSequence, true);
  if (_isSelected) return;
  _isSelected = true;
  // Raised with _isSelected already true and before the animation starts, so listeners see the
  // card as selected.
  onDraftPickOptionSelected.Raise(_model);
  std::weak_ptr<DraftCardView> weak = SharedAs<DraftCardView>();
  // The buttons go off as the select animation starts and come back only when the deselect
  // animation has ended, so a card takes no press in between.
  _playingSequence = PlaySequence(_selectSequence, [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetInteractable(false);
  }, {});
}

void DraftCardView::Deselect() {
  KillIfActive(_playingSequence, true);
  if (!_isSelected) return;
  _isSelected = false;
  std::weak_ptr<DraftCardView> weak = SharedAs<DraftCardView>();
  _playingSequence = PlaySequence(_deselectSequence, {}, [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetInteractable(true);
  });
}

void DraftCardView::SetInteractable(bool value) {
  // The pick button is switched through its root canvas group, while the card button is switched
  // directly.
  if (auto* pick = _pickButton.get()) {
    if (auto* group = pick->_rootCanvasGroup.get()) group->SetInteractable(value);
  }
  if (auto* card = _cardButton.get()) card->SetInteractable(value);
}

// ---- Picked strip --------------------------------------------------------------------------------

void DraftSelectedView::Awake() {
  UIView::Awake();
  std::weak_ptr<DraftSelectedView> weak = SharedAs<DraftSelectedView>();
  if (auto* button = _toggleButton.get()) _toggleToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Toggle();
    });
  // The strip starts disabled, and UpdateCanvas enables it once there is a pick to show.
  if (auto* group = _canvasGroup.get()) Canvas::DisableCanvasGroup(*group, false);
}

void DraftSelectedView::OnDestroy() {
  UIView::OnDestroy();
  if (auto* button = _toggleButton.get(); button && _toggleToken) button->onClick.Remove(_toggleToken);
  _toggleToken = 0;
}

void DraftSelectedView::DidSelectDraftOption(DraftPickOptionViewModelPtr selectedModel) {
  // Once each slot has a pick, a further one is not stored and the strip is disabled. With three
  // slots this happens at the fourth pick.
  if (_selectedDraftPickOptionModels.size() >= _draftSelectedPlayersBindableViews.size()) {
    if (auto* group = _canvasGroup.get()) Canvas::DisableCanvasGroup(*group, true, 0);
    return;
  }
  _selectedDraftPickOptionModels.push_back(std::move(selectedModel));
  // Each slot is bound again on every pick. After the second pick of three, slots 0 and 1 show the
  // picks and slot 2 is bound to null.
  for (std::size_t i = 0; i < _draftSelectedPlayersBindableViews.size(); ++i) {
    auto* slot = _draftSelectedPlayersBindableViews[i].get();
    if (!slot) continue;
    const auto& entry = i < _selectedDraftPickOptionModels.size() ? _selectedDraftPickOptionModels[i] : nullptr;
    slot->Bind(entry ? entry->userPlayer : nullptr);
  }
  UpdateCanvas();
}

void DraftSelectedView::UpdateCanvas() {
  // In a draft of one round the strip is left as Awake set it, disabled.
  if (_isOneRound) return;
  auto* group = _canvasGroup.get();
  if (!group) return;
  if (_selectedDraftPickOptionModels.empty()) Canvas::DisableCanvasGroup(*group, true, _toggleCanvasDuration, Engine::Ease::InOutSine);
  else Canvas::EnableCanvasGroup(*group, true, _toggleCanvasDuration, Engine::Ease::InOutSine);
}

void DraftSelectedView::Toggle() {
  std::weak_ptr<DraftSelectedView> weak = SharedAs<DraftSelectedView>();
  // The state changes in the callback given to Play, not on the press, so a press before then
  // still plays the same direction. The callback writes the opposite of this captured value
  // instead of flipping the field, so running it twice for one direction gives the same state.
  const bool showing = _isShowing;
  auto done = [weak, showing] {
    if (auto self = weak.lock()) self->_isShowing = !showing;
  };
  if (showing) {
    if (_hideSequence) _hideSequence->Play(done);
    else done();
  } else {
    if (_showSequence) _showSequence->Play(done);
    else done();
  }
}

// ---- Screen view ---------------------------------------------------------------------------------

void DraftView::Awake() {
  BaseViewControllerView::Awake();
  // The whole view stays disabled until the first appear animation starts, so nothing can be
  // pressed before a round has loaded.
  if (auto* group = _viewCanvasGroup.get()) Canvas::DisableCanvasGroup(*group, false);
  std::weak_ptr<DraftView> weak = SharedAs<DraftView>();
  if (auto* button = _continueButton.get()) {
    button->SetInteractable(false);
    _continueToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Continue();
    });
  }
  if (auto* button = _showRosterButton.get()) _showRosterToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->ShowRoster();
    });
  if (auto* button = _hideRosterButton.get()) _hideRosterToken = button->onClick.Add([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HideRoster();
    });
}

void DraftView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  if (auto* button = _continueButton.get(); button && _continueToken) button->onClick.Remove(_continueToken);
  if (auto* button = _showRosterButton.get(); button && _showRosterToken) button->onClick.Remove(_showRosterToken);
  if (auto* button = _hideRosterButton.get(); button && _hideRosterToken) button->onClick.Remove(_hideRosterToken);
  _continueToken = _showRosterToken = _hideRosterToken = 0;
}

void DraftView::AddListeners() {
  // Removing first makes a repeated call harmless: no card ends up with two handlers.
  RemoveListeners();
  std::weak_ptr<DraftView> weak = SharedAs<DraftView>();
  for (auto& card : _draftCardViews) {
    Engine::Event<DraftPickOptionViewModelPtr>::Token token = 0;
    if (auto* view = card.get()) token = view->onDraftPickOptionSelected.Add([weak](DraftPickOptionViewModelPtr option) {
        if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnSelected(option);
      });
    // A missing card still stores a token of 0, which keeps the token at index i matched to the
    // card at index i for RemoveListeners.
    _selectionTokens.push_back(token);
  }
}

void DraftView::RemoveListeners() {
  for (std::size_t i = 0; i < _selectionTokens.size() && i < _draftCardViews.size(); ++i) {
    if (auto* view = _draftCardViews[i].get(); view && _selectionTokens[i]) view->onDraftPickOptionSelected.Remove(_selectionTokens[i]);
  }
  _selectionTokens.clear();
}

void DraftView::SetContinueInteractable(bool value) {
  if (auto* button = _continueButton.get()) {
    button->SetButtonInteractable(value);
    button->SetInteractable(value);
  }
}

void DraftView::KillPlaying() { KillIfActive(_playingSequence, true); }

void DraftView::DidLoadRound(std::int32_t currentRound, std::int32_t totalRounds, DraftPickOptionViewModelList models) {
  KillPlaying();
  // The round index counts from zero: of three rounds, index 2 is the last, as 2 + 1 == 3, and the
  // title is given 3 and 3.
  _lastRound = currentRound + 1 == totalRounds;
  if (auto* title = _draftRoundTextView.get()) title->SetText(_draftRoundLocalizedString.GetLocalizedString({currentRound + 1, totalRounds}));
  if (auto* caption = _continueButtonTextView.get())
    caption->SetText((_lastRound ? _continueLastRoundLocalizedString : _continueLocalizedString).GetLocalizedString());
  // The cards are editor data of a fixed number: options past them cannot be shown.
  if (models.size() > _draftCardViews.size())
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "DraftView - " + std::to_string(models.size() - _draftCardViews.size()) +
                                                               " option(s) beyond the " + std::to_string(_draftCardViews.size()) +
                                                               " card views are not shown");
  for (std::size_t i = 0; i < models.size() && i < _draftCardViews.size(); ++i) {
    if (auto* card = _draftCardViews[i].get()) card->Attach(models[i]);
  }
  if (auto* strip = _draftSelectedView.get()) strip->Configure(totalRounds == 1);
  std::weak_ptr<DraftView> weak = SharedAs<DraftView>();
  // The view's group is enabled as the animation starts, or at once when there is no appear
  // sequence.
  _playingSequence = PlaySequence(_appearSequence, [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) {
      if (auto* group = self->_viewCanvasGroup.get()) Canvas::EnableCanvasGroup(*group, false);
    }
  }, {});
}

void DraftView::HandleOnSelected(const DraftPickOptionViewModelPtr& option) {
  // Kept even without a continue button, since both Continue and the strip of picks read it.
  _selectedDraftPickOption = option;
  if (auto* button = _continueButton.get()) {
    button->SetStyle(_lastRound ? UI::BaseButton::ButtonColor::Orange : UI::BaseButton::ButtonColor::LightBlue);
    SetContinueInteractable(true);
    button->HideIndicator();
  }
}

void DraftView::Continue() {
  if (!_selectedDraftPickOption) return;
  // Switched off before the event is raised, so a second press cannot send another pick while the
  // first is under way. DidFailToDraftPick switches it on again, and after a success the next
  // selection does.
  SetContinueInteractable(false);
  if (auto* button = _continueButton.get()) button->ShowIndicator();
  onContinue.Raise(_selectedDraftPickOption->optionId);
}

void DraftView::DidDraftPick() {
  // The strip has to take the option now, because NextRound clears it at the end of the animation.
  if (auto* strip = _draftSelectedView.get()) strip->DidSelectDraftOption(_selectedDraftPickOption);
  KillPlaying();
  std::weak_ptr<DraftView> weak = SharedAs<DraftView>();
  auto next = [weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->NextRound();
  };
  Engine::Sequence sequence = _disappearSequence ? _disappearSequence->GenerateSequence() : Engine::Tweening::Sequence();
  for (std::size_t i = 0; i < _draftCardViews.size(); ++i) {
    auto* card = _draftCardViews[i].get();
    // Card i takes entry i from the list that fits its state, and a missing card counts as
    // unselected. With card 1 chosen out of three, entry 1 comes from the selected list and
    // entries 0 and 2 from the unselected one.
    const bool selected = card && card->isSelected();
    const auto& controllers = selected ? _disappearSelectedSequences : _disappearUnselectedSequences;
    // The lists may be shorter than the number of cards or have gaps; such a card simply adds no
    // animation.
    if (i >= controllers.size() || !controllers[i]) continue;
    Engine::Sequence part = controllers[i]->GenerateSequence();
    if (selected && _disappearSelectedDelay > 0) part.SetDelay(_disappearSelectedDelay);
    sequence.Join(part);
  }
  // Set on the joined sequence, so the next round waits for the longest part, the selected card's
  // delay included.
  sequence.OnComplete(next);
  sequence.Play();
  _playingSequence = sequence;
}

void DraftView::NextRound() {
  onNext.Raise();
  _selectedDraftPickOption = nullptr;
  SetContinueInteractable(false);
  if (auto* button = _continueButton.get()) button->HideIndicator();
  for (auto& card : _draftCardViews) {
    // Deselect returns early on a card that is not selected, so only a chosen card plays its
    // animation back.
    if (auto* view = card.get()) view->Deselect();
  }
}

void DraftView::DidFailToDraftPick() {
  // The selected option is kept after a failure, so the player can press continue again without
  // choosing anew.
  SetContinueInteractable(_selectedDraftPickOption != nullptr);
  if (auto* button = _continueButton.get()) button->HideIndicator();
}

void DraftView::DidLoadRoster(DraftRoster roster) {
  auto* collection = _rosterCollectionView.get();
  if (!collection) return;
  using ItemList = UI::PlayerCardCollectionView::ItemList;
  auto data = std::make_shared<UI::PlayerCardCollectionView::DataSource>();
  // Each position's models are copied into a list of their own, so the data source does not depend
  // on the roster argument after this call.
  for (const auto& [position, list] : roster) data->Set(position, std::make_shared<ItemList>(list.begin(), list.end()));
  collection->SetDataSource(data);
}

void DraftView::ShowRoster() {
  // The opposite animation is stopped where it is, without jumping to its end, so the two do not
  // move the same panel at once.
  if (_hideRosterSequence && _hideRosterSequence->IsPlaying()) _hideRosterSequence->Kill(false);
  if (_showRosterSequence) _showRosterSequence->Play();
}

void DraftView::HideRoster() {
  if (_showRosterSequence && _showRosterSequence->IsPlaying()) _showRosterSequence->Kill(false);
  if (_hideRosterSequence) _hideRosterSequence->Play();
}

// ---- Controller ----------------------------------------------------------------------------------

void DraftViewController::ViewWillAppear(bool animated) {
  Base::ViewWillAppear(animated);
  // Loading opens a pack, so it must happen only on the first appearance and not when the screen
  // comes back into view.
  if (_hasAppeared) return;
  _hasAppeared = true;
  auto packs = Orvex::Core::ValueOr<UserPackViewModelList>(context(), RewardOverlayKeys::kUserPackViewModel, nullptr);
  auto onComplete = Orvex::Core::ValueOr<IDraftPresenter::Completion>(context(), RewardOverlayKeys::kOnComplete, nullptr);
  // Without packs in the context the presenter gets an empty list. The task is not awaited; its
  // results come back through the view's Did methods.
  if (_presenter)
    _presenter->LoadDataAsync(packs ? *packs : std::vector<Orvex::Content::UserPackViewModelPtr>{}, std::move(onComplete)).Forget();
}

void DraftViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  std::weak_ptr<DraftViewController> weak = SharedAs<DraftViewController>();
  // The task is not awaited here; the view learns the outcome through DidDraftPick or
  // DidFailToDraftPick.
  _continueToken = view->onContinue.Add([weak](std::int64_t optionId) {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->DraftPlayerAsync(optionId).Forget();
  });
  _nextToken = view->onNext.Add([weak] {
    if (auto self = weak.lock(); self && self->_presenter) self->_presenter->NextRoundAsync().Forget();
  });
}

void DraftViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view) {
    view->onContinue.Remove(_continueToken);
    view->onNext.Remove(_nextToken);
  }
  // The tokens are cleared even without a view, so a stale one is not used after the listeners are
  // gone.
  _continueToken = _nextToken = 0;
}

// Ties DraftView to IDraftView, the type that the presenter names when it asks the router to
// remove the draft.
void RegisterDraftViewTypes() { Orvex::Presentation::ViewTypeRegistry::Register<DraftView, IDraftView>(); }

}  // namespace VNT::Packs
