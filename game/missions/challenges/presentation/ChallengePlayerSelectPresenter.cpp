/*
 * Offers the owned cards that can go into one challenge slot and judges the squad as it would
 * stand with a highlighted card in place. A load keeps its arguments in fields and gives the
 * players' base a pre-filter; the cards that come back are then split into the slot's current card
 * and those free to pick. That split also records the slot's stored id, which a later validation
 * uses to know whose reference the candidate replaces, so a list load has to come before a
 * validation.
 */
#include "game/missions/challenges/presentation/ChallengePlayerSelectPresenter.h"

#include <algorithm>

#include "game/missions/challenges/presentation/ChallengeRequirementsPresenter.h"

namespace VNT::Missions {

namespace {

using Players::UserPlayer;
using Players::UserPlayerViewModelPtr;

constexpr std::int64_t kNonSellableBehaviour = 1;

}  // namespace

ChallengePlayerSelectPresenter::ChallengePlayerSelectPresenter(
    std::shared_ptr<IUserChallengeProgressGetAction> challengeProgressGetAction,
    std::shared_ptr<IChallengeValidateAction> challengeValidationAction,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
    : PlayerListBasePresenter(std::move(messageBus), std::move(userPlayerViewModelMapper), std::move(userPlayerGetAllAction)),
      _challengeProgressGetAction(std::move(challengeProgressGetAction)),
      _challengeValidationAction(std::move(challengeValidationAction)) {}

Engine::Task<void> ChallengePlayerSelectPresenter::LoadDataAsync(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                                                 Players::PlayerFilterViewModelPtr filter) {
  // Kept before Reload runs, since Reload and DidLoadPlayersAsync read these fields instead of
  // taking arguments; the owned-player handlers repeat the load the same way.
  _challenge = std::move(model);
  _slotIndex = slotIndex;
  _filter = std::move(filter);
  return Reload();
}

Engine::Task<void> ChallengePlayerSelectPresenter::Reload() {
  auto view = _view();
  const bool onlyNonSellable = view && view->ShouldOnlyShowNonSellable();
  // The toggle is copied into the filter, so one load treats each card alike even if the view's
  // toggle changes meanwhile. With it on, a collection card with behaviourId 1 passes and one with
  // 0 is dropped; with it off, both pass.
  Players::PlayerPreFilter preFilter = [onlyNonSellable](const UserPlayer& owned, const Players::Player&) {
    if (owned.location != UserPlayer::Location::Collection) return false;
    return !onlyNonSellable || owned.behaviourId == kNonSellableBehaviour;
  };
  return PlayerListBasePresenter::LoadDataAsync(-1, std::move(preFilter), _filter);
}

Engine::Task<void> ChallengePlayerSelectPresenter::DidLoadPlayersAsync(std::vector<UserPlayerViewModelPtr> players) {
  // The handlers below capture a bare this, so the presenter has to be held until the awaited read
  // has finished.
  auto keep = Self();
  const std::int64_t challengeId = _challenge && _challenge->challenge ? _challenge->challenge->id : 0;
  auto reading = _challengeProgressGetAction->ProcessAsync(challengeId);
  auto onRead = [this, players](const UserChallengeProgressPtr& progress) {
    std::vector<ChallengeSlot> slots;
    if (progress) slots = progress->slots;
    // Stays all zero when no entry has this slot's index, which makes the stored id 0 and leaves
    // no card marked.
    ChallengeSlot slot{0, 0, 0, 0};
    auto found = std::find_if(slots.begin(), slots.end(), [this](const ChallengeSlot& s) { return std::get<0>(s) == _slotIndex; });
    if (found != slots.end()) slot = *found;
    // An entry (2, 901, 55, 3) gives 901, while (2, 0, 55, 3) falls back to 55.
    const std::int64_t inSlot = std::get<1>(slot) != 0 ? std::get<1>(slot) : std::get<2>(slot);
    _slotEntityId = inSlot;
    auto selected = std::find_if(players.begin(), players.end(), [inSlot](const UserPlayerViewModelPtr& p) { return p && p->id == inSlot; });
    _selectedUserPlayer = selected != players.end() ? *selected : nullptr;
    auto view = _view();
    if (view && _selectedUserPlayer) view->SetSelectedPlayer(_selectedUserPlayer);
    std::vector<UserPlayerViewModelPtr> listed;
    for (const auto& player : players) {
      if (!player) continue;
      // Checked against the slots of the whole challenge, so a card used elsewhere in the squad is
      // held back, and so is this slot's own card, which reaches the view only as the marked one.
      const bool slotted = std::any_of(slots.begin(), slots.end(), [&player](const ChallengeSlot& s) {
        return std::get<1>(s) == player->id || std::get<2>(s) == player->id;
      });
      if (!slotted) listed.push_back(player);
    }
    // Null cards were skipped above, so the comparison can dereference both sides. Ratings 80, 91,
    // 80 become 91, 80, 80, with the two equal cards in their incoming order.
    std::stable_sort(listed.begin(), listed.end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
      return a->primaryRating() > b->primaryRating();
    });
    if (view) view->DidLoadData(std::move(listed));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onRead, onFailed);
}

Engine::Task<void> ChallengePlayerSelectPresenter::ValidateAsync(UserChallengeViewModelPtr model, std::int64_t ownedEntityId,
                                                                 std::int64_t entityId, std::int32_t typeId) {
  auto keep = Self();
  EntityList references = model ? model->GetSelectedUserEntityReferences() : EntityList{};
  const std::int64_t replaced = _selectedUserPlayer ? _selectedUserPlayer->id : _slotEntityId;
  // Id 0 means the slot held nothing, so nothing is removed and the candidate simply adds one.
  // With references 10, 11, 12, a replaced id 11 and candidate 20, the judged squad is 10, 12, 20.
  if (replaced != 0)
    std::erase_if(references, [replaced](const Orvex::Content::UserEntityReferencePtr& r) { return r && r->id == replaced; });
  auto candidate = std::make_shared<Orvex::Content::UserEntityReference>();
  candidate->id = ownedEntityId;
  candidate->entity = std::make_shared<Orvex::Content::EntityReference>();
  candidate->entity->id = entityId;
  candidate->entity->typeId = typeId;
  candidate->behaviour = std::make_shared<Orvex::Content::Behaviour>();
  references.push_back(std::move(candidate));
  ChallengeValidateInput input;
  input.challengeId = model && model->challenge ? model->challenge->id : 0;
  input.entities = std::move(references);
  auto validating = _challengeValidationAction->ProcessAsync(std::move(input));
  auto onValidated = [this](const ChallengeValidationResult& result) {
    if (!IsEmptyValidation(result)) return;
    if (auto view = _view()) view->DidLoadNoData();
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(validating, onValidated, onFailed);
}

}  // namespace VNT::Missions
