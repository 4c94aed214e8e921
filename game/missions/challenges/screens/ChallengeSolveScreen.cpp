/*
 * Lays a challenge's slots out over two rows of slot views, shows player cards in them and hands
 * button and slot taps to the presenter. The controller reads the challenge from the route for
 * each action, and results reach the view through its Did methods, which fill or empty slots and
 * lift the busy states. ShowSlots has to run before slot data arrives: the row lengths it stores
 * decide how SlotAt turns a combined index into a slot view and how IndexOf turns a tapped view
 * back into an index.
 */
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"

namespace VNT::Missions {

namespace {

// A hidden group stays active at zero alpha, so its input and raycast blocking go off with it;
// otherwise the invisible look would still catch taps meant for what lies beneath.
void ShowGroup(Engine::CanvasGroup* group, bool visible) {
  if (!group) return;
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractableAndBlocksRaycasts(visible, visible);
}

void SetActive(Engine::Component* component, bool active) {
  if (component)
    if (auto* object = component->GetGameObject()) object->SetActive(active);
}

}  // namespace

// The top row takes the odd slot: 7 gives 4 and 3, 12 gives 6 and 6, while 6 stays a single row.
// Zero or a negative count gives two empty rows.
ChallengeSlotRows SplitChallengeSlots(std::int32_t slotCount) noexcept {
  if (slotCount <= 0) return {};
  if (slotCount > 6) {
    const std::int32_t top = (slotCount + 1) / 2;
    return {top, slotCount - top};
  }
  return {slotCount, 0};
}

float ChallengeBoardScale(float boardWidth, float topRowWidth) noexcept {
  // Written as a negated test so that a NaN width also ends here, as well as zero, before the
  // division.
  if (!(topRowWidth > 0.0f)) return 1.0f;
  // A board 900 wide with a top row of 1200 gives 0.75; a board of 1600 would give 1.33 and is
  // held at 1.
  return std::min(1.0f, boardWidth / topRowWidth);
}

// A missing context, a missing key and a value of the wrong type all come back as null, so callers
// need a single null check.
UserChallengeViewModelPtr RoutedChallenge(const std::shared_ptr<Orvex::Core::Dictionary>& context) {
  if (!context) return nullptr;
  Orvex::Core::Value routed;
  if (!context->TryGetValue("challenge", routed)) return nullptr;
  try {
    return routed.As<UserChallengeViewModelPtr>();
  } catch (const Engine::InvalidCastException&) {
    return nullptr;
  }
}

// ---- Slot ------------------------------------------------------------------------------------------

void ChallengeSlotView::ConfigurePlayer(Players::UserPlayerViewModelPtr userPlayer) {
  // The argument is moved from here, so the card below has to bind the member and not the
  // parameter.
  _player = std::move(userPlayer);
  _isFilled = true;
  if (auto* card = userPlayerBindableView.get()) card->Bind(_player);
  ShowGroup(_playerCardCanvasGroup.get(), true);
  ShowGroup(_emptySlotCanvasGroup.get(), false);
}

// The card view is hidden but not unbound: it keeps its last player until the next ConfigurePlayer
// binds another.
void ChallengeSlotView::ConfigureEmpty() {
  _player = nullptr;
  _isFilled = false;
  ShowGroup(_playerCardCanvasGroup.get(), false);
  ShowGroup(_emptySlotCanvasGroup.get(), true);
}

// ---- View ------------------------------------------------------------------------------------------

void ChallengeSolveView::Awake() {
  BaseViewControllerView::Awake();
  SetClaimInteractable(false);
  // The board stays transparent until ShowSlots has set the rows, so the layout's full set of
  // slots is not seen first.
  if (auto* board = slotContainerCanvasGroup.get()) board->SetAlpha(0.0f);
  if (auto* tooltip = rewardTooltipView.get()) tooltip->Close(false);
}

void ChallengeSolveView::Start() {
  BaseViewControllerView::Start();
  auto* board = _slotContainerRectTransform.get();
  auto* top = _topChallengeSlotsRectTransform.get();
  if (!board || !top) return;
  const float factor = ChallengeBoardScale(board->rect().width, top->rect().width);
  // One factor for x and y keeps the cards' proportions; z keeps its own scale.
  board->SetLocalScale({factor, factor, board->localScale().z});
}

// With 8 slots on a layout of 6 top views, the shown rows are 4 and 4, so index 3 is the last top
// slot and index 4 is the first bottom view. Before ShowSlots the negative row length selects the
// full arrays instead.
ChallengeSlotView* ChallengeSolveView::SlotAt(std::int32_t slotIndex) const {
  if (slotIndex < 0) return nullptr;
  // The top row is as long as it is shown: a layout holding more top views than this challenge
  // uses still puts the next slot on the bottom row.
  const auto index = static_cast<std::size_t>(slotIndex);
  const std::size_t top = _shownTop < 0 ? _topSlots.size() : std::min(_topSlots.size(), static_cast<std::size_t>(_shownTop));
  const std::size_t bottom = _shownTop < 0 ? _bottomSlots.size() : std::min(_bottomSlots.size(), static_cast<std::size_t>(_shownBottom));
  if (index < top) return _topSlots[index].get();
  if (index - top < bottom) return _bottomSlots[index - top].get();
  return nullptr;
}

// The reverse of SlotAt, but the position counts every view in the layout, hidden ones included.
// With 8 slots on 6 top views, bottom position 6 becomes 0 in its row and so index 4, while top
// position 4 is unused and gives -1.
std::int32_t ChallengeSolveView::IndexOf(bool isTopRow, std::int32_t position) const noexcept {
  const auto topLength = static_cast<std::int32_t>(_topSlots.size());
  const std::int32_t top = _shownTop < 0 ? topLength : std::min(topLength, _shownTop);
  if (isTopRow) return position < top ? position : -1;
  const std::int32_t inRow = position - topLength;
  const std::int32_t bottom = _shownTop < 0 ? static_cast<std::int32_t>(_bottomSlots.size()) : _shownBottom;
  return inRow >= 0 && inRow < bottom ? top + inRow : -1;
}

void ChallengeSolveView::ShowSlots(std::int32_t slotCount) {
  const auto rows = SplitChallengeSlots(slotCount);
  _shownTop = rows.top;
  _shownBottom = rows.bottom;
  if (auto* board = slotContainerCanvasGroup.get()) board->SetAlpha(1.0f);
  // The limit of 6 has to match the one in SplitChallengeSlots, or a bottom row with slots in it
  // would stay hidden.
  SetActive(_bottomChallengeSlotsRow.get(), slotCount > 6);
  for (std::size_t i = 0; i < _topSlots.size(); ++i) SetActive(_topSlots[i].get(), static_cast<std::int32_t>(i) < rows.top);
  for (std::size_t i = 0; i < _bottomSlots.size(); ++i) SetActive(_bottomSlots[i].get(), static_cast<std::int32_t>(i) < rows.bottom);
}

void ChallengeSolveView::DidLoadPlayers(const ChallengeSlotData& slotData) {
  // Slots are emptied first because the data names just the filled ones; a card from an earlier
  // load would otherwise remain. Hidden views are emptied too.
  for (auto* row : {&_topSlots, &_bottomSlots})
    for (auto& slot : *row)
      if (slot) slot->ConfigureEmpty();
  for (const auto& [index, player] : slotData) DidSelectPlayer(index, player);
}

void ChallengeSolveView::DidSelectPlayer(std::int32_t slotIndex, const Players::UserPlayerViewModelPtr& userPlayer) {
  // A stored squad may name a slot the board does not have (a challenge whose size shrank).
  auto* slot = SlotAt(slotIndex);
  if (!slot) {
    Engine::Console::LogWarning("Challenge slot " + std::to_string(slotIndex) + " has no slot view; the card is not shown.");
    return;
  }
  slot->ConfigurePlayer(userPlayer);
}

void ChallengeSolveView::SetClaimInteractable(bool isInteractable) {
  if (auto* claim = claimButton.get()) claim->SetInteractable(isInteractable);
  if (auto* effect = _claimButtonEffectTweener.get()) {
    if (isInteractable) effect->Play();
    else effect->Stop();
  }
}

void ChallengeSolveView::DidValidate(bool isValid) { SetClaimInteractable(isValid); }

void ChallengeSolveView::SetBoardInteractable(bool isInteractable) {
  if (auto* board = slotContainerCanvasGroup.get()) board->SetInteractable(isInteractable);
}

void ChallengeSolveView::WillClearAllPlayers() {
  _clearAllBusy = true;
  if (auto* clear = clearAllButton.get()) clear->ShowIndicator();
  SetBoardInteractable(false);
}

void ChallengeSolveView::DidClearAllPlayers() {
  DidValidate(false);
  for (auto* row : {&_topSlots, &_bottomSlots})
    for (auto& slot : *row)
      if (slot) slot->ConfigureEmpty();
  // The failure path does nothing but lift the busy state, so success shares it after emptying the
  // slots.
  DidFailToClearAllPlayers();
  if (auto* claim = claimButton.get()) claim->SetInteractable(false);
}

void ChallengeSolveView::DidFailToClearAllPlayers() {
  _clearAllBusy = false;
  if (auto* clear = clearAllButton.get()) clear->HideIndicator();
  SetBoardInteractable(true);
}

void ChallengeSolveView::SetInteractable(bool isInteractable) {
  for (auto* button : {claimButton.get(), clearAllButton.get(), viewRewardButton.get()})
    if (button) button->SetButtonInteractable(isInteractable);
  for (auto* row : {&_topSlots, &_bottomSlots})
    for (auto& slot : *row)
      if (slot)
        if (auto* select = slot->selectButton.get()) select->SetInteractable(isInteractable);
}

void ChallengeSolveView::WillClaimChallenge() {
  SetInteractable(false);
  _claimBusy = true;
  if (auto* claim = claimButton.get()) claim->ShowIndicator();
}

void ChallengeSolveView::DidClaimChallenge() {
  SetInteractable(true);
  _claimBusy = false;
  if (auto* claim = claimButton.get()) claim->HideIndicator();
}

void ChallengeSolveView::DidFailToClaimChallenge() { DidClaimChallenge(); }

// Auto-fill that is not available removes the button from view rather than greying it out.
void ChallengeSolveView::SetAutoFillEnabled(bool autoFillEnabled) { SetActive(autoFillButton.get(), autoFillEnabled); }

void ChallengeSolveView::ShowRewardTooltip() {
  auto* tooltip = rewardTooltipView.get();
  if (!tooltip) return;
  // The target is set before showing, so the tooltip opens at the reward button; without that
  // button it opens with the target it already had.
  if (auto* button = viewRewardButton.get())
    if (auto* object = button->GetGameObject())
      tooltip->SetTarget(Engine::RectTransform::GetOrAdd(*object).SharedAs<Engine::RectTransform>());
  tooltip->Show();
}

// ---- Controller ------------------------------------------------------------------------------------

Players::PlayerFilterViewModelPtr ChallengeSolveViewController::MakeFilter() {
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  filter->viewType = Players::PlayerFilterViewModel::ViewType::RightInset;
  return filter;
}

// Nothing is cached: each call looks the challenge up in the current context, and the result may
// be null.
UserChallengeViewModelPtr ChallengeSolveViewController::model() const { return RoutedChallenge(context()); }

void ChallengeSolveViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  auto challenge = model();
  if (auto* requirements = _challengeRequirementsViewController.get()) {
    requirements->SetNavigationController(navigationController.lock());
    requirements->SetChallenge(challenge);
  }
  if (view) {
    // The rows are set before loading starts, since loaded players are placed by the row lengths.
    // Without a challenge the board shows no slots and no load is started.
    view->ShowSlots(challenge && challenge->challenge ? challenge->challenge->entityCount : 0);
    if (auto* binding = view->rewardChallengeBindableView.get()) binding->Bind(challenge);
  }
  if (presenter() && challenge) presenter()->LoadDataAsync(challenge).Forget();
}

void ChallengeSolveViewController::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  auto challenge = model();
  // Runs at each appearance, not just after loading, so a squad changed while another screen was
  // in front is checked again.
  if (presenter() && challenge) presenter()->ValidateAsync(challenge).Forget();
}

void ChallengeSolveViewController::HandleClaim() {
  if (auto challenge = model(); presenter() && challenge) presenter()->ClaimAsync(challenge).Forget();
}

void ChallengeSolveViewController::HandleClearAll() {
  auto challenge = model();
  // Checked before the view goes busy: with nobody to answer, the board would stay locked.
  if (!presenter() || !challenge) return;
  // Must come before the call, which may answer before it returns; the busy state set after that
  // would never be lifted.
  if (view) view->WillClearAllPlayers();
  presenter()->ClearAllPlayersAsync(challenge).Forget();
}

void ChallengeSolveViewController::HandleAutoFill() {
  if (auto challenge = model(); presenter() && challenge) presenter()->AutoFillAsync(challenge).Forget();
}

void ChallengeSolveViewController::HandleViewReward() {
  if (view) view->ShowRewardTooltip();
}

void ChallengeSolveViewController::HandleSlot(std::int32_t slotIndex) {
  if (slotIndex < 0) return;
  // The same filter object is passed on each tap, so a change made to it carries over to the next
  // one.
  if (auto challenge = model(); presenter() && challenge) presenter()->DidTapSelectPlayer(challenge, slotIndex, _filter);
}

void ChallengeSolveViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view) return;
  // The buttons' events hold the handlers, so a strong reference here would let a button keep the
  // controller alive.
  std::weak_ptr<ChallengeSolveViewController> weak = SharedAs<ChallengeSolveViewController>();
  auto hook = [this, weak](VNT::UI::BaseButton* button, auto handler) {
    if (!button) return;
    auto shared = button->SharedAs<VNT::UI::BaseButton>();
    auto token = shared->onClick.Add([weak, handler] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) handler(*self);
    });
    // Holding the button together with its token lets RemoveListeners unhook it even if the view's
    // reference has changed since.
    _hooks.push_back({std::move(shared), token});
  };
  hook(view->claimButton.get(), [](ChallengeSolveViewController& c) { c.HandleClaim(); });
  hook(view->clearAllButton.get(), [](ChallengeSolveViewController& c) { c.HandleClearAll(); });
  hook(view->autoFillButton.get(), [](ChallengeSolveViewController& c) { c.HandleAutoFill(); });
  hook(view->viewRewardButton.get(), [](ChallengeSolveViewController& c) { c.HandleViewReward(); });
  // Handlers capture the combined index of the board as the layout holds it (top row, then bottom).
  std::int32_t index = 0;
  for (auto* row : {&view->_topSlots, &view->_bottomSlots})
    for (auto& slot : *row) {
      // Counts up for an empty reference as well, so later slots keep their layout position.
      const std::int32_t i = index++;
      if (slot) hook(slot->selectButton.get(), [v = view.get(), i, row = (row == &view->_topSlots)](ChallengeSolveViewController& c) {
        // The index is worked out at the tap, not when hooking, because ShowSlots may set the row
        // lengths after the listeners are added. An unused view gives -1, which HandleSlot drops.
        c.HandleSlot(v->IndexOf(row, i));
      });
    }
}

void ChallengeSolveViewController::RemoveListeners() {
  for (auto& hook : _hooks) hook.button->onClick.Remove(hook.token);
  // Emptied so that adding the listeners again starts from a clean list and old tokens are not
  // removed twice.
  _hooks.clear();
  ViewController::RemoveListeners();
}

}  // namespace VNT::Missions
