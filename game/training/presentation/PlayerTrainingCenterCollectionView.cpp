/*
 * Shows the training centre's slots as a list and plays the animations inside its cells.
 * GetCellForIndexPath picks the cell type from the slot's state, connects its taps to the view's
 * events and calls Configure, which runs down the class chain with each level binding its own
 * views. The cells build sequences for a shortened timer and for a focus gain, reporting steps and
 * completion through callbacks. The view's start, update and complete methods only raise events
 * keyed by slot. Delayed callbacks hold the cell or view weakly, and cells read `_model` again
 * when they run.
 */
#include "game/training/presentation/PlayerTrainingCenterCollectionView.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"

namespace VNT::Training {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using State = PlayerTrainingCenterSlotViewModel::State;

// ---- Cells ----------------------------------------------------------------------------------------

void BasePlayerTrainingCenterCollectionViewCell::Configure(PlayerTrainingCenterSlotViewModelPtr model, Orvex::CollectionView::IndexPath indexPath,
                                                           bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // Model and session may both be missing. The views are then bound to null and not skipped,
  // because a reused cell would otherwise keep the contents of its previous slot.
  const PlayerTrainingSessionViewModelPtr session = model ? model->trainingSession : nullptr;
  if (auto* view = _playerTrainingBindableView.get()) view->Bind(session ? session->training : nullptr);
  if (auto* view = _playerTrainingSessionBindableView.get()) view->Bind(session);
  if (auto* view = _playerTrainingCenterSlotBindableView.get()) view->Bind(model);
  // Both branches act, so a reused cell left busy is switched back. Reducing is not counted here:
  // the progress cell shows that state on its own buttons.
  if (auto* indicator = _activityIndicator.get()) {
    const bool busy = model && (model->state == State::Starting || model->state == State::Claiming);
    if (busy)
      indicator->SetEnabled(_activityIndicatorVisibleAnimated);
    else
      indicator->SetDisabled(_activityIndicatorVisibleAnimated);
  }
}

// Adds the player card. A slot without a session has no player, so the card is bound to null and
// loses the one it showed before.
void BasePlayerTrainingCenterPlayerCardCollectionViewCell::Configure(PlayerTrainingCenterSlotViewModelPtr model,
                                                                     Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BasePlayerTrainingCenterCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* view = userPlayerBindableView.get())
    view->Bind(model && model->trainingSession ? model->trainingSession->userPlayer : nullptr);
}

void PlayerTrainingCenterProgressCollectionViewCell::Configure(PlayerTrainingCenterSlotViewModelPtr model,
                                                               Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BasePlayerTrainingCenterPlayerCardCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  // Set on each Configure, so a cell reused from a slot that was being reduced gets its titles
  // back.
  SetButtonsBusy(model && model->state == State::Reducing);
  if (auto* button = _instantTrainingButton.get()) {
    // The button keeps the callback and the cell refers to the button, so a strong pointer to the
    // cell in the callback could keep the cell alive through its own button.
    std::weak_ptr<PlayerTrainingCenterProgressCollectionViewCell> weak = SharedAs<PlayerTrainingCenterProgressCollectionViewCell>();
    button->Configure(model && model->trainingSession ? model->trainingSession->timer : nullptr, [weak] {
      if (auto self = weak.lock()) self->HandleInstantTraining();
    });
  }
}

// Swaps title and indicator on both buttons together, so a reduction in progress blocks neither
// only one of them nor leaves a title beside an indicator.
void PlayerTrainingCenterProgressCollectionViewCell::SetButtonsBusy(bool busy) {
  // The two buttons have different types, and a braced list in a range loop needs a single element
  // type, hence the casts to the common base.
  for (UI::BaseButton* button : {static_cast<UI::BaseButton*>(_instantTrainingButton.get()),
                                 static_cast<UI::BaseButton*>(_reduceTrainingButton.get())}) {
    if (!button) continue;
    if (busy) {
      button->ShowIndicator();
      button->SetTitleEnabled(false);
    } else {
      button->HideIndicator();
      button->SetTitleEnabled(true);
    }
  }
}

// Binds only the session view again, so a changed end time shows up without running Configure and
// touching the player card or the buttons.
void PlayerTrainingCenterProgressCollectionViewCell::UpdatePlayerTrainingSession() {
  if (auto* view = _playerTrainingSessionBindableView.get()) view->Bind(_model ? _model->trainingSession : nullptr);
}

void PlayerTrainingCenterProgressCollectionViewCell::HandleInstantTraining() {
  auto* button = _instantTrainingButton.get();
  // A tap without a listener, button or model is dropped. The session itself is not checked and
  // may reach the listener as null.
  if (!onInstantTraining || !button || !_model) return;
  // The price is read at the moment of the tap and not when the cell was configured, so the
  // listener gets what the button holds now.
  const auto& price = button->currentPriceData();
  onInstantTraining(_model->trainingSession, _model->slot, price.product, price.priceId);
}

void PlayerTrainingCenterProgressCollectionViewCell::HandleReduceTraining() {
  auto* button = _reduceTrainingButton.get();
  if (!onReduceTraining || !button || !_model) return;
  const auto& price = button->currentPriceData;
  onReduceTraining(_model->trainingSession, _model->slot, price.product, price.priceId);
}

// Builds a tween that counts the removed time up from 0 and reports the end time left after it.
// With an end of 10000 and a reduction of 600, the steps run from 10000 down to 9400. The method
// only builds the sequence; the buttons turn busy when the tween starts.
Engine::Sequence PlayerTrainingCenterProgressCollectionViewCell::GenerateReduceTimer(std::int64_t endTimestamp, std::int64_t reduction,
                                                                                   std::function<void(std::int64_t)> step,
                                                                                   std::function<void()> completion) {
  // Shared between the getter, the setter and the update callback, which outlive this call; a
  // local variable would be gone by the first step.
  auto removed = std::make_shared<std::int64_t>(0);
  std::weak_ptr<PlayerTrainingCenterProgressCollectionViewCell> weak = SharedAs<PlayerTrainingCenterProgressCollectionViewCell>();
  // A negative reduction is raised to 0 as the target, so it cannot move the end time later.
  Engine::Tween tween = Engine::Tweening::To<std::int64_t>([removed] { return *removed; },
                                                           [removed](std::int64_t value) { *removed = value; },
                                                           std::max<std::int64_t>(0, reduction), _timerReduceAnimationDuration);
  tween.SetEase(_timerReduceAnimationEase)
      .OnStart([weak] {
        if (auto self = weak.lock()) self->SetButtonsBusy(true);
      })
      .OnUpdate([removed, endTimestamp, step] {
        if (step) step(endTimestamp - *removed);
      })
      .OnComplete([weak, completion] {
        // Only the button reset depends on the cell. The completion runs even when the cell is
        // gone, so a caller waiting for it is not left hanging.
        if (auto self = weak.lock()) self->SetButtonsBusy(false);
        if (completion) completion();
      });
  Engine::Sequence sequence = Engine::Tweening::Sequence();
  sequence.Append(tween);
  if (const Engine::GameObject* object = GetGameObject()) sequence.SetLink(*object);
  return sequence;
}

// Subscribes to the reduce button once per cell and not in Configure, which runs on every reuse
// and would add one handler after another. The instant button differs: its callback is handed over
// by its own Configure.
void PlayerTrainingCenterProgressCollectionViewCell::Awake() {
  BasePlayerTrainingCenterPlayerCardCollectionViewCell::Awake();
  if (auto* button = _reduceTrainingButton.get()) {
    std::weak_ptr<PlayerTrainingCenterProgressCollectionViewCell> weak = SharedAs<PlayerTrainingCenterProgressCollectionViewCell>();
    _reduceClickToken = button->onClick.Add([weak] {
      if (auto self = weak.lock()) self->HandleReduceTraining();
    });
  }
}

void PlayerTrainingCenterProgressCollectionViewCell::OnDestroy() {
  // The token from Awake removes exactly this cell's handler and leaves other listeners on the
  // button alone.
  if (auto* button = _reduceTrainingButton.get()) button->onClick.Remove(_reduceClickToken);
  BasePlayerTrainingCenterPlayerCardCollectionViewCell::OnDestroy();
}

namespace {
// Stands in an empty sequence for an unassigned controller, so callers can append the result
// without checking.
Engine::Sequence Generate(const std::shared_ptr<Engine::IAnimationSequenceController>& controller) {
  return controller ? controller->GenerateSequence() : Engine::Tweening::Sequence();
}

// A whole count at the eased fraction, as a whole-number tween gives it: the end exactly at 1, else
// the distance's share rounded half to even (an overshooting ease may pass the end).
template <class I>
I CountAt(I start, I end, double fraction) {
  // Returning the end itself avoids the trip through double, which cannot hold every 64-bit value
  // exactly.
  if (fraction == 1) return end;
  if (fraction == 0) return start;
  // The distance is signed, so counting down works too. From 40 to 45 at 0.5 the share is 2.5,
  // which rounds to 2 and gives 42; from 40 to 47 it is 3.5, which rounds to 4 and gives 44.
  return static_cast<I>(static_cast<double>(start) + std::nearbyint((static_cast<double>(end) - static_cast<double>(start)) * fraction));
}
}  // namespace

void PlayerTrainingCenterResultCollectionViewCell::Configure(PlayerTrainingCenterSlotViewModelPtr model,
                                                             Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  // Drops the record of what the updatable player view shows, so the next UpdatePlayer for the new
  // slot binds in full.
  _boundPlayer.reset();
  PlayerTrainingCenterClaimCollectionViewCell::Configure(std::move(model), indexPath, shouldAnimateAppear);
}

void PlayerTrainingCenterResultCollectionViewCell::UpdateTrainingResult() {
  // Clears the record here as well, so the UpdatePlayer that follows a new result does not settle
  // for a partial bind.
  _boundPlayer.reset();
  if (auto* view = _playerResultBindableView.get()) view->Bind(_model ? _model->trainingResult : nullptr);
}

// Brings the updatable player view up to date at the least cost: a full Bind for a new player,
// BindChanged for the same player with other values, and nothing when the shown values are equal.
// `_boundPlayer` records the player, focus and fitness last bound.
void PlayerTrainingCenterResultCollectionViewCell::UpdatePlayer() {
  auto* view = updateableUserPlayerBindableView.get();
  if (!view) return;
  // A named empty pointer lets both branches of the next line yield a reference, so repeated calls
  // do not copy the shared pointer.
  static const Players::UserPlayerViewModelPtr kNone;
  const Players::UserPlayerViewModelPtr& player = _model && _model->trainingSession ? _model->trainingSession->userPlayer : kNone;
  if (!player) {
    _boundPlayer.reset();
    view->Bind(nullptr);
    return;
  }
  const std::int64_t moment = player->fitnessReplenishedTimestamp;
  // Compares the calculated fitness and not the moment, so a timestamp that moves without changing
  // the fitness number causes no bind. Without a calculator the raw timestamp is compared.
  const std::int64_t fitness = _fitnessCalculator ? _fitnessCalculator->Calculate(moment) : moment;
  // When neither pointer orders before the other, both share one owner, which shows that the
  // player is the same without locking the weak pointer.
  if (_boundPlayer && !_boundPlayer->player.expired() && !_boundPlayer->player.owner_before(player) &&
      !player.owner_before(_boundPlayer->player)) {
    // The same player: only the bindings of what changed show anything new.
    const Orvex::Presentation::BoundFields changed =
        (_boundPlayer->focus != player->focus ? Players::UserPlayerViewModel::kFocusField : 0) |
        (_boundPlayer->fitness != fitness ? Players::UserPlayerViewModel::kFitnessReplenishedTimestampField : 0);
    if (changed == 0) return;
    _boundPlayer->focus = player->focus;
    _boundPlayer->fitness = fitness;
    view->BindChanged(player, changed);
    return;
  }
  const Players::UserPlayerViewModelPtr bound = player;  // the binding may replace the slot's player
  view->Bind(bound);
  _boundPlayer = BoundPlayer{bound, bound->focus, fitness};
}

Engine::Sequence PlayerTrainingCenterResultCollectionViewCell::GenerateBoostIntroSequence() {
  // Any missing link in this chain, from the model to the visual definition, falls back to the
  // ordinary boost intro.
  const bool super = _model && _model->trainingResult && _model->trainingResult->visualDefinition &&
                     _model->trainingResult->visualDefinition->quality == PlayerTrainingResult::Quality::Super;
  return Generate(super ? _superBoostAnimation : _focusGainOutroBoostIntroAnimation);
}

// Builds the whole gain: intro, the count of focus and fitness together with the bar, boost intro,
// boost outro, then the trail. `step` receives the values to show; the model is only read here.
// `completion` is passed along to the end of the trail, or called earlier when there is no trail
// to play.
Engine::Sequence PlayerTrainingCenterResultCollectionViewCell::GenerateFocusGainAnimation(std::int32_t focusGain, Trail trail,
                                                                                        FocusStep step,
                                                                                        std::function<void()> completion) {
  const Players::UserPlayerViewModelPtr player = _model && _model->trainingSession ? _model->trainingSession->userPlayer : nullptr;
  const std::int32_t startingFocus = player ? player->focus : 0;
  Engine::Sequence sequence = Engine::Tweening::Sequence();
  // Nothing left to gain (or nobody to gain it): no bar, boost or trail.
  if (!player || startingFocus >= 100) {
    // Even the empty sequence reports its completion, so callers need no separate path; they just
    // get no steps.
    sequence.OnComplete([completion] {
      if (completion) completion();
    });
    return sequence;
  }
  // Caps the count at 100: a start of 92 with a gain of 15 ends at 100, not 107.
  const std::int32_t endFocus = std::min(startingFocus + focusGain, 100);
  // A replenish moment already in the past is lifted to the server's present, so the cost is taken
  // from now and not from an old moment.
  const std::int64_t fitnessStart = std::max(player->fitnessReplenishedTimestamp, Orvex::Core::ServerDateTime::CurrentTimestamp());
  // The session can be used without a check because a player was found through it above. Without a
  // training the cost is 0.
  const std::int32_t cost = _model->trainingSession->training ? _model->trainingSession->training->cost : 0;
  // Without a calculator start and end are equal, so the fitness stands still while the focus
  // counts.
  const std::int64_t fitnessEnd = _fitnessCalculator ? _fitnessCalculator->DecreaseFitness(fitnessStart, cost) : fitnessStart;

  // One eased fraction drives both counts, so each step carries the focus and the fitness of the same
  // moment (a whole-number tween each cost as much again, the 64-bit one in extended precision).
  auto fraction = std::make_shared<double>(0.0);
  Engine::Tween count = Engine::Tweening::To<double>([fraction] { return *fraction; },
                                                     [fraction](double value) { *fraction = value; }, 1.0, _focusGainDuration);
  count.SetEase(_focusGainEase).SetDelay(_focusGainDelay).OnUpdate([fraction, startingFocus, endFocus, fitnessStart, fitnessEnd, step] {
    if (step) step(CountAt(startingFocus, endFocus, *fraction), CountAt(fitnessStart, fitnessEnd, *fraction));
  });

  sequence.Append(Generate(_focusGainIntroAnimation));
  sequence.Append(count);
  // Joined and not appended, so the bar fills alongside the count instead of after it.
  if (auto* bar = _playerTrainingStagedProgressBarView.get())
    sequence.Join(bar->GenerateFocusGainTween(static_cast<float>(startingFocus), static_cast<float>(endFocus), _focusGainDuration));
  sequence.Append(GenerateBoostIntroSequence());
  sequence.Append(Generate(_BoostOutroAnimation));
  std::weak_ptr<PlayerTrainingCenterResultCollectionViewCell> weak = SharedAs<PlayerTrainingCenterResultCollectionViewCell>();
  // Carries the starting focus along because the player's focus may have moved on by the time the
  // sequence ends, and the trail needs the difference. If the cell is gone, the completion is
  // called directly.
  sequence.OnComplete([weak, startingFocus, trail = std::move(trail), completion] {
    if (auto self = weak.lock())
      self->OnFocusGainAnimationCompleted(startingFocus, trail, completion);
    else if (completion)
      completion();
  });
  if (const Engine::GameObject* object = GetGameObject()) sequence.SetLink(*object);
  return sequence;
}

void PlayerTrainingCenterResultCollectionViewCell::OnFocusGainAnimationCompleted(std::int32_t startingFocus, Trail trail,
                                                                                 std::function<void()> completion) {
  // Looked up again, since the cell may have been given another model while the animation ran.
  const Players::UserPlayerViewModelPtr player = _model && _model->trainingSession ? _model->trainingSession->userPlayer : nullptr;
  // Only roster players add to the roster focus the trail flies to; without a trail the claim ends now.
  if (!player || player->location != Players::UserPlayer::Location::Roster || !trail) {
    if (completion) completion();
    return;
  }
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // The fallback start lies half a screen width left of the screen at mid height: (−500, 1000) for
  // a screen of 1000 by 2000. It serves both a missing origin and one outside the screen.
  const Engine::Vector2 offScreen{-0.5f * width, 0.5f * height};
  Engine::Vector2 start = offScreen;
  if (const Engine::RectTransform* origin = _focusTrailTweenOrigin.get()) {
    start = trail->ConvertTransformToAbsoluteScreenCoordinate(*origin);
    if (start.x < 0 || start.x > width || start.y < 0 || start.y > height) start = offScreen;
  }
  PlayFocusTrail(startingFocus, start, std::move(trail), std::move(completion));
}

void PlayerTrainingCenterResultCollectionViewCell::PlayFocusTrail(std::int32_t startingFocus, Engine::Vector2 startPoint, Trail trail,
                                                                  std::function<void()> completion) {
  // Plays one sprite for the starting stage and one for each whole stage gained. A scaled start of
  // 1.5 and a present scaled focus of 3.25 give 3 − 1 = 2 stages, so the sprites are looked up at
  // 1.5, 2.5 and 3.5.
  const float scaledStart = PlayerTrainingFocusConversionCalculator::GetScaledFocus(static_cast<float>(startingFocus));
  // Relies on OnFocusGainAnimationCompleted having checked model, session and player; a new caller
  // has to do the same.
  const std::int32_t focusNow = _model->trainingSession->userPlayer->focus;
  // Held at 0 or above, in case the focus is now lower than at the start.
  const std::int32_t stages = std::max(0, PlayerTrainingFocusConversionCalculator::GetFlooredScaledFocus(static_cast<float>(focusNow)) -
                                              static_cast<std::int32_t>(std::floor(scaledStart)));
  // A player starting from 0 is looked up at 0.01, then 1.01, so the lookup does not run with
  // exactly 0.
  const float base = std::max(scaledStart, 0.01f);
  auto sprites = std::make_shared<std::vector<SpritePtr>>();
  // The bound is inclusive, so the list has at least one entry; the recursive player reads its
  // first entry without checking.
  for (std::int32_t i = 0; i <= stages; ++i) {
    auto definition = _playerTrainingConeVisualDefinitionCollection
                          ? _playerTrainingConeVisualDefinitionCollection->GetByFocus(base + static_cast<float>(i))
                          : nullptr;
    // A missing definition still adds a null entry, which keeps the number of launches and their
    // delays unchanged.
    sprites->push_back(definition ? definition->trailTweenSprite : nullptr);
  }
  PlayFocusTrailRecursive(0, std::move(trail), std::move(sprites), startPoint, std::move(completion));
}

void PlayerTrainingCenterResultCollectionViewCell::PlayFocusTrailRecursive(std::size_t count, Trail trail,
                                                                           std::shared_ptr<std::vector<SpritePtr>> sprites,
                                                                           Engine::Vector2 startPoint, std::function<void()> completion) {
  // The delay grows with each sprite: a `_trailDelay` of 0.2 gives 0.2, 0.4 and 0.6. Both ends of
  // the range are equal, so there is no random spread. It is set before each Play because the
  // sprites share one trail.
  const float delay = _trailDelay * static_cast<float>(count + 1);
  trail->SetStartDelayRange({delay, delay});
  const SpritePtr sprite = (*sprites)[count];
  if (count + 1 >= sprites->size()) {
    // The last sprite leaves the departure callback empty and passes the completion in the final
    // argument; earlier sprites do the reverse.
    trail->Play(sprite, 1, startPoint, {}, std::move(completion));
    return;
  }
  // The next sprite sets off as this one does; only the last one ends the claim.
  std::weak_ptr<PlayerTrainingCenterResultCollectionViewCell> weak = SharedAs<PlayerTrainingCenterResultCollectionViewCell>();
  trail->Play(sprite, 1, startPoint,
              [weak, count, trail, sprites, startPoint, completion] {
                if (auto self = weak.lock())
                  self->PlayFocusTrailRecursive(count + 1, trail, sprites, startPoint, completion);
                else if (completion)
                  completion();
              },
              {});
}

// ---- Collection view ------------------------------------------------------------------------------

IndexPath PlayerTrainingCenterCollectionView::GetIndexPathForSlot(std::int32_t slot) {
  // Slots count from 1 and rows from 0, so slot 3 is row 2. This holds only while the list
  // contains each slot in order; ReloadItemBySlot searches by slot number instead.
  return IndexPath{.section = 0, .row = slot - 1, .index = slot - 1, .type = UICollectionViewCellType::Cell};
}

// Fits the wanted rows into the viewport and caps the height. For inset width 320, spacing 20 and
// 2 per row the width is (320 − 20) / 2 = 150. With 4 visible cells, 6 slots, viewport 500, insets
// 40 and fold 40, each of 2 rows gets (500 − 40 − 40 − 20) / 2 = 200. That ratio of about 1.33 is
// cut by a maximum of 1.2 to a height of 180.
Engine::Vector2 PlayerTrainingCenterCollectionView::CalculateItemSize(const SizeInputs& in) {
  if (in.elementsPerRow <= 0 || in.desiredVisibleCells <= 0) return {0, 0};
  const float width = (in.insetWidth - in.itemSpacing * static_cast<float>(std::max(0, in.elementsPerRow - 1))) /
                      static_cast<float>(in.elementsPerRow);
  // Written as a negation so that a width that is not a number is turned away too, before it is
  // used as a divisor.
  if (!(width > 0)) return {0, 0};
  // Integer division rounded up: 5 cells at 2 per row need 3 rows.
  const std::int32_t rows = (in.desiredVisibleCells + in.elementsPerRow - 1) / in.elementsPerRow;
  // Gives up the fold height only when there are more slots than visible cells, leaving that strip
  // for the row that follows. The count was checked to be positive, so the cast cannot wrap.
  const float fold = in.slotCount > static_cast<std::size_t>(in.desiredVisibleCells) ? in.foldInset : 0.0f;
  const float ratio = ((in.viewportHeight - in.verticalInsets - fold - in.itemSpacing * static_cast<float>(std::max(0, rows - 1))) /
                       static_cast<float>(rows)) /
                      width;
  return {width, width * std::min(ratio, in.maxAspectRatio)};
}

// Ignores the index path, so the cells share one size. Until layout, content and viewport are
// present the size is zero.
Engine::Vector2 PlayerTrainingCenterCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  const auto& layoutEngine = layout();
  Engine::RectTransform* content = contentTransform.get();
  Engine::RectTransform* viewport = viewportTransform.get();
  if (!layoutEngine || !content || !viewport) return {0, 0};
  SizeInputs inputs;
  inputs.insetWidth = layoutEngine->GetDesiredInsetSize(*content);
  inputs.itemSpacing = layoutEngine->itemSpacing;
  inputs.elementsPerRow = layoutEngine->desiredElementsPerRow;
  inputs.desiredVisibleCells = _desiredAmountOfVisibleCells;
  // Counts as no slots when the first section is absent, which also means no fold.
  inputs.slotCount = SectionCount() > 0 && GetValuesInSection(0) ? GetValuesInSection(0)->size() : 0;
  inputs.foldInset = _foldInset;
  inputs.verticalInsets = layoutEngine->contentInsets.top + layoutEngine->contentInsets.bottom +
                          layoutEngine->sectionInsets.top + layoutEngine->sectionInsets.bottom;
  inputs.viewportHeight = viewport->rect().height;
  inputs.maxAspectRatio = _maxAspectRatio;
  return CalculateItemSize(inputs);
}

std::shared_ptr<PlayerTrainingCenterCollectionView::Cell> PlayerTrainingCenterCollectionView::GetCellForIndexPath(
    const IndexPath& indexPath) {
  const PlayerTrainingCenterSlotViewModelPtr model = GetValue(indexPath);
  // A row without a model gets the same cell type as an available slot.
  const State state = model ? model->state : State::Available;
  // Takes each concrete cell type and returns the common base pointer; a failed dequeue is passed
  // on as null without being configured.
  auto configure = [&](auto cell) -> std::shared_ptr<Cell> {
    if (cell) cell->Configure(model, indexPath, false);
    return cell;
  };
  switch (state) {
    // Both states share one cell type, which can therefore show the running timer and the
    // shortening of it.
    case State::Progress:
    case State::Reducing: {
      auto cell = Dequeue<PlayerTrainingCenterProgressCollectionViewCell>(indexPath);
      if (cell) {
        // The view's events at the moment of the tap, whatever slot the pooled cell showed before.
        std::weak_ptr<PlayerTrainingCenterCollectionView> weak = SharedAs<PlayerTrainingCenterCollectionView>();
        // Assigned and not added, so the handlers replace those of the cell's earlier use. The
        // weak pointer lets a pooled cell exist without keeping the view alive.
        cell->onInstantTraining = [weak](auto session, std::int32_t slot, auto product, std::int64_t priceId) {
          if (auto self = weak.lock()) self->onInstantTraining.Raise(std::move(session), slot, std::move(product), priceId);
        };
        cell->onReduceTraining = [weak](auto session, std::int32_t slot, auto product, std::int64_t priceId) {
          if (auto self = weak.lock()) self->onReduceTraining.Raise(std::move(session), slot, std::move(product), priceId);
        };
      }
      return configure(cell);
    }
    // The same cell serves both states; while claiming, the base cell turns on its activity
    // indicator.
    case State::Claimable:
    case State::Claiming:
      return configure(Dequeue<PlayerTrainingCenterClaimCollectionViewCell>(indexPath));
    case State::Result:
      return configure(Dequeue<PlayerTrainingCenterResultCollectionViewCell>(indexPath));
    // Starting ends up here too, so the available cell shows the activity indicator until the
    // session is under way.
    default:
      return configure(Dequeue<PlayerTrainingCenterAvailableCollectionViewCell>(indexPath));
  }
}

void PlayerTrainingCenterCollectionView::ReloadItemBySlot(const std::vector<std::int32_t>& slots) {
  for (const std::int32_t slot : slots) {
    if (SectionCount() == 0 || !GetValuesInSection(0)) return;
    // The list is fetched again for each slot, because the event and the reload of the previous
    // one may have changed it.
    const auto& items = *GetValuesInSection(0);
    const auto found = std::find_if(items.begin(), items.end(), [slot](const auto& model) { return model && model->slot == slot; });
    if (found == items.end()) return;
    const auto row = static_cast<std::int32_t>(found - items.begin());
    // Raised before the reload, so listeners can still react while the old cell is in place.
    onWillReloadSlot.Raise(slot);
    ReloadItem(IndexPath{.section = 0, .row = row, .index = row, .type = UICollectionViewCellType::Cell});
  }
}

// First of three calls for a reduction, followed by updates and one completion. They change no
// model; listeners do the work and have to compare the slot number to know whether they are meant.
void PlayerTrainingCenterCollectionView::StartReduceTrainingSessionTimestamp(std::int32_t slot, std::int64_t endTimestamp,
                                                                             std::int64_t reduceAmount) {
  onStartReduceTrainingSessionTimestamp.Raise(slot, endTimestamp, reduceAmount);
}
void PlayerTrainingCenterCollectionView::UpdateReduceTrainingSession(std::int32_t slot, std::int64_t newEndTimestamp) {
  onUpdateReduceTrainingSessionTimestamp.Raise(slot, newEndTimestamp);
}
void PlayerTrainingCenterCollectionView::CompleteReduceTrainingSession(std::int32_t slot) {
  onReduceTrainingSessionTimestampCompleted.Raise(slot);
}
// Opens a focus gain and hands the result and the trail to the listeners. The trail is shared, so
// it can outlast this call while its sprites are still flying.
void PlayerTrainingCenterCollectionView::StartFocusGain(std::int32_t slot, PlayerTrainingResultViewModelPtr trainingResult,
                                                        std::shared_ptr<Orvex::UI::TrailTween> focusGainTrailTween) {
  onTrainingResult.Raise(slot, std::move(trainingResult), std::move(focusGainTrailTween));
}
// Focus and fitness travel in one event, matching the step callback of the focus gain animation,
// so a listener can show both for the same moment.
void PlayerTrainingCenterCollectionView::UpdateFocus(std::int32_t slot, std::int32_t focus, std::int64_t fitness) {
  onUpdateFocusGain.Raise(slot, focus, fitness);
}
// Closes what StartFocusGain opened for the slot.
void PlayerTrainingCenterCollectionView::CompleteFocusGain(std::int32_t slot) { onFocusGainCompleted.Raise(slot); }

}  // namespace VNT::Training
