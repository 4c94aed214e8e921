#pragma once
// The draft screen: the round's option cards, the strip of players picked so far, the roster and
// the continue button; a modal overlay that owns the draft presenter.
//
// DraftView
//   wake      the view group off at once; continue not interactable; its click → continue; the
//             roster buttons → show / hide the roster. Listeners: every card's selection.
//   DidLoadRound(round, rounds, models)   the playing sequence completed; `_lastRound`; the title
//             smart-formatted with (round + 1, rounds); the caption of the last or the other rounds;
//             model i on card i (options past the cards are logged and left out); the strip told
//             whether the draft has one round; the appear sequence (the view group on when it starts).
//   a card selected   that option is the one picked (cards tapped before stay selected); continue
//             `Orange` on the last round, else `LightBlue`, interactable, not busy.
//   continue  not interactable, busy, onContinue(option id).
//   DidDraftPick   the strip takes the option; the disappear sequence: each card's disappear-selected
//             (after `_disappearSelectedDelay`) or disappear-unselected sequence; at its end onNext,
//             no option, continue off and not busy, every card deselected.
//   DidFailToDraftPick   continue interactable exactly when an option is selected, not busy.
//   DidLoadRoster   the roster collection's sections by position.
// DraftCardView: the card and pick buttons toggle selection; Select raises onDraftPickOptionSelected
//   and plays the select sequence (the card not interactable when it starts); Deselect plays the
//   deselect sequence (interactable again at its end).
// DraftSelectedView: at most one entry per slot (one more hides the strip at once); slots bound in
//   order, the rest to none; the group shows while the list has entries unless the draft has one
//   round.
// A missing sequence controller counts as a sequence that starts and ends at once.
// DraftViewController: the first appearance loads the context's "UserPackViewModel" and
//   "onComplete"; onContinue → DraftPlayerAsync, onNext → NextRoundAsync.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/packs/presentation/DraftPicks.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Players {
class PlayerMainStatDifferenceIndicator;
}
namespace VNT::UI {
class PlayerCardCollectionView;
}

namespace VNT::Packs {

using SequencerPtr = std::shared_ptr<Engine::IAnimationSequenceController>;

class DraftCardView : public Orvex::UI::UIView {
 public:
  void Attach(DraftPickOptionViewModelPtr model);
  void Select();
  void Deselect();
  void SetInteractable(bool value);
  bool isSelected() const noexcept { return _isSelected; }
  const DraftPickOptionViewModelPtr& model() const noexcept { return _model; }

  Engine::Event<DraftPickOptionViewModelPtr> onDraftPickOptionSelected;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Players::PlayerMainStatDifferenceIndicator> _playerMainStatDifferenceIndicator;
  Engine::ComponentRef<UI::BaseButton> _pickButton;
  Engine::ComponentRef<Orvex::UI::UIButton> _cardButton;
  SequencerPtr _selectSequence;
  SequencerPtr _deselectSequence;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Pick();

  DraftPickOptionViewModelPtr _model;
  bool _isSelected = false;
  Engine::Sequence _playingSequence;
  Engine::Event<>::Token _pickToken = 0;
  Engine::Event<>::Token _cardToken = 0;
};

class DraftSelectedView : public Orvex::UI::UIView {
 public:
  void Configure(bool isLastRound) { _isOneRound = isLastRound; }
  void DidSelectDraftOption(DraftPickOptionViewModelPtr selectedModel);
  const std::vector<DraftPickOptionViewModelPtr>& selected() const noexcept { return _selectedDraftPickOptionModels; }
  bool isShowing() const noexcept { return _isShowing; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> _draftSelectedPlayersBindableViews;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _toggleButton;
  SequencerPtr _showSequence;
  SequencerPtr _hideSequence;
  float _toggleCanvasDuration = 0.2f;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateCanvas();
  void Toggle();

  std::vector<DraftPickOptionViewModelPtr> _selectedDraftPickOptionModels;
  bool _isShowing = false;
  bool _isOneRound = false;
  Engine::Event<>::Token _toggleToken = 0;
};

class DraftView : public Orvex::Presentation::BaseViewControllerView, public virtual IDraftView {
 public:
  void DidLoadRound(std::int32_t currentRound, std::int32_t totalRounds, DraftPickOptionViewModelList models) override;
  void DidLoadRoster(DraftRoster roster) override;
  void DidDraftPick() override;
  void DidFailToDraftPick() override;

  Engine::Event<std::int64_t> onContinue;
  Engine::Event<> onNext;

  const DraftPickOptionViewModelPtr& selectedOption() const noexcept { return _selectedDraftPickOption; }
  bool lastRound() const noexcept { return _lastRound; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _viewCanvasGroup;
  std::vector<Engine::ComponentRef<DraftCardView>> _draftCardViews;
  Engine::ComponentRef<DraftSelectedView> _draftSelectedView;
  Engine::ComponentRef<UI::BaseButton> _continueButton;
  Engine::ComponentRef<UI::PlayerCardCollectionView> _rosterCollectionView;
  Engine::ComponentRef<Orvex::UI::UIButton> _showRosterButton;
  Engine::ComponentRef<Orvex::UI::UIButton> _hideRosterButton;
  Engine::ComponentRef<Orvex::UI::UITextView> _draftRoundTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _continueButtonTextView;
  Engine::LocalizedString _draftRoundLocalizedString;
  Engine::LocalizedString _continueLastRoundLocalizedString;
  Engine::LocalizedString _continueLocalizedString;
  SequencerPtr _appearSequence;
  SequencerPtr _disappearSequence;
  SequencerPtr _showRosterSequence;
  SequencerPtr _hideRosterSequence;
  std::vector<SequencerPtr> _disappearSelectedSequences;
  std::vector<SequencerPtr> _disappearUnselectedSequences;
  float _disappearSelectedDelay = 0.0f;

 void AddListeners() override;
  void RemoveListeners() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetContinueInteractable(bool value);
  void HandleOnSelected(const DraftPickOptionViewModelPtr& option);
  void Continue();
  void NextRound();
  void ShowRoster();
  void HideRoster();
  void KillPlaying();

  bool _lastRound = false;
  Engine::Sequence _playingSequence;
  DraftPickOptionViewModelPtr _selectedDraftPickOption;
  std::vector<Engine::Event<DraftPickOptionViewModelPtr>::Token> _selectionTokens;
  Engine::Event<>::Token _continueToken = 0;
  Engine::Event<>::Token _showRosterToken = 0;
  Engine::Event<>::Token _hideRosterToken = 0;
};

class DraftViewController : public Orvex::Presentation::BaseOverlayViewController<DraftView, IDraftView, IDraftPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<DraftView, IDraftView, IDraftPresenter>;

 public:
  void ViewWillAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  bool _hasAppeared = false;
  Engine::Event<std::int64_t>::Token _continueToken = 0;
  Engine::Event<>::Token _nextToken = 0;
};

// Declares the draft screen's view type for the routes and loaders that name it. Idempotent.
void RegisterDraftViewTypes();

}  // namespace VNT::Packs
