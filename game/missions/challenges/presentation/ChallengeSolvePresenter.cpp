/*
 * Runs the screen on which a challenge's squad is put together, checked and handed in. The
 * caller's view model is the shared working copy: loading, picking, clearing and auto-filling
 * rewrite its progress entries, while validating and claiming read the squad from it. Changes go
 * to the matching action first and reach the model only in the success handler, after which the
 * view is told. Claiming and clearing first publish a confirmation alert, and their real work
 * starts from its buttons.
 */
#include "game/missions/challenges/presentation/ChallengeSolvePresenter.h"

#include <algorithm>

#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "game/missions/challenges/presentation/ChallengeAutoSolveMetadata.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions {

namespace {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Players::UserPlayerViewModelPtr;

constexpr const char* kTable = "Challenges";
constexpr float kAlertTextSize = 36;
// Written both into the stored slot and into the model's entry for a picked card, so the two
// agree.
constexpr std::int32_t kPlayerType = 3;

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// A null model or challenge gives 0, so requests can be built without checks at each call.
std::int64_t ChallengeId(const UserChallengeViewModelPtr& model) { return model && model->challenge ? model->challenge->id : 0; }
std::int64_t MissionId(const UserChallengeViewModelPtr& model) { return model && model->mission ? model->mission->id : 0; }

// Builds the value half of a progress entry. The owned id sits on the entry itself, and the
// content id and type on the nested entity, which is allocated here so that readers can follow it.
Orvex::Content::UserEntityReferenceViewModelPtr SlotEntity(std::int64_t ownedId, std::int64_t entityId, std::int32_t typeId) {
  auto entry = std::make_shared<Orvex::Content::UserEntityReferenceViewModel>();
  entry->id = ownedId;
  entry->entity = std::make_shared<Orvex::Content::EntityReferenceViewModel>();
  entry->entity->id = entityId;
  entry->entity->typeId = typeId;
  return entry;
}

// Rule maps without entries pass, as all_of is true for an empty range, so a challenge without
// rules depends on the entity count alone. A wholly empty result still fails, because its count
// flag is false. One failed rule is enough to reject a squad with the right count.
bool IsValid(const ChallengeValidationResult& result) {
  return std::all_of(result.areArithmeticRulesValid.begin(), result.areArithmeticRulesValid.end(),
                     [](const auto& entry) { return entry.second.valid; }) &&
         std::all_of(result.areGroupRulesValid.begin(), result.areGroupRulesValid.end(),
                     [](const auto& entry) { return entry.second.valid; }) &&
         result.isEntityCountValid;
}

}  // namespace

ChallengeSolvePresenter::ChallengeSolvePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IUserChallengeProgressGetAction>,
    std::shared_ptr<IUserChallengeProgressRefreshAction> userChallengeRefreshProgressAction,
    std::shared_ptr<IUserChallengeProgressRemoveAllAction> challengeRemoveAllProgressAction,
    std::shared_ptr<IUserChallengeCompleteAction> challengeCompleteAction, std::shared_ptr<IChallengeValidateAction> challengeValidationAction,
    std::shared_ptr<IUserChallengeProgressUpdateAction> challengeProgressUpdateAction,
    std::shared_ptr<IChallengeAutoFillAction> challengeAutoFillAction,
    std::shared_ptr<Players::IUserPlayerGetAllByLocationAction> userPlayerGetAllByLocationAction,
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
    std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
    std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
    std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper)
    : BaseChallengePresenter(std::move(messageBus), std::move(userMissionGetAllAction), std::move(challengeProgressGetAllAction),
                             std::move(missionViewModelMapper), std::move(userChallengeViewModelMapper)),
      _userChallengeRefreshProgressAction(std::move(userChallengeRefreshProgressAction)),
      _challengeRemoveAllProgressAction(std::move(challengeRemoveAllProgressAction)),
      _challengeCompleteAction(std::move(challengeCompleteAction)),
      _challengeValidationAction(std::move(challengeValidationAction)),
      _challengeProgressUpdateAction(std::move(challengeProgressUpdateAction)),
      _challengeAutoFillAction(std::move(challengeAutoFillAction)),
      _userPlayerGetAllByLocationAction(std::move(userPlayerGetAllByLocationAction)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _franchise(std::move(franchise)) {}

// Used by the alert and picker callbacks, which can run long after they were created. They lock
// the pointer when they fire and do nothing if the presenter has gone, so an open alert does not
// keep it alive.
std::weak_ptr<ChallengeSolvePresenter> ChallengeSolvePresenter::Weak() {
  return std::static_pointer_cast<ChallengeSolvePresenter>(Self());
}

// Matches the model's entries to the cards now in the collection, drops entries whose card is no
// longer there, shows the rest and then validates. The model is changed in place, so the caller
// sees the pruned progress too. It must not be null, since the handler dereferences it.
Engine::Task<void> ChallengeSolvePresenter::LoadDataAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  auto refreshing = _userChallengeRefreshProgressAction->ProcessAsync(ChallengeId(model));
  auto players = _userPlayerGetAllByLocationAction->ProcessAsync(Players::UserPlayer::Location::Collection);
  // One handler takes both results, so the slots are matched only once the refresh and the
  // collection are both in. The refreshed progress is not read there; the slots come from the
  // model.
  auto loading = ExecuteAsync(
      refreshing, players,
      [this, model](const UserChallengeProgressPtr&, const Players::UserPlayerList& collection) {
        ChallengeSlotData slotData;
        for (const auto& player : collection) {
          if (!player) continue;
          // Finds the slot a card sits in by its owned id. With progress entries (0, card 5) and
          // (3, card 9) and a collection of cards 9 and 12, slotData becomes the single pair (3,
          // card 9), and the entry for card 5 is dropped in the next step.
          auto entry = std::find_if(model->progress.begin(), model->progress.end(),
                                    [&player](const ChallengeProgressEntry& e) { return e.second && e.second->id == player->id; });
          if (entry != model->progress.end()) slotData.emplace_back(entry->first, _userPlayerViewModelMapper->MapSingle(player, nullptr));
        }
        // Compares with the ids of the mapped view models, so this relies on the mapper carrying
        // over the owned id. It runs before the view is looked up, which means the model is pruned
        // even when no view is bound.
        std::erase_if(model->progress, [&slotData](const ChallengeProgressEntry& e) {
          const std::int64_t owned = e.second ? e.second->id : 0;
          return std::none_of(slotData.begin(), slotData.end(),
                              [owned](const auto& slot) { return owned == 0 || (slot.second && owned == slot.second->id); });
        });
        auto view = _view();
        if (!view) return;
        const auto& definition = model->challenge ? model->challenge->definition : nullptr;
        // Auto-fill is offered only if the challenge's definition carries the auto-solve metadata;
        // a missing challenge or definition turns it off.
        view->SetAutoFillEnabled(definition && definition->metadata.HasMetadata<ChallengeAutoSolveMetadata>());
        view->DidLoadPlayers(slotData);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await loading;
  // Started only after the load has been awaited, so the references are taken from the pruned
  // model and not from entries whose cards have gone.
  auto validating = ValidateAsync(model);
  co_await validating;
}

Engine::Task<void> ChallengeSolvePresenter::ValidateAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  // The squad is read from the model at this moment, so callers have to finish their changes to
  // the progress first.
  ChallengeValidateInput input{ChallengeId(model), model->GetSelectedUserEntityReferences()};
  auto validating = ExecuteAsync(
      _challengeValidationAction->ProcessAsync(std::move(input)),
      [this](const ChallengeValidationResult& result) {
        if (auto view = _view()) view->DidValidate(IsValid(result));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await validating;
}

// Opens the picker through a routing message and returns at once. The choice comes back later
// through the completion, which remembers the model and slot index of this tap, so a later tap on
// another slot cannot redirect it.
void ChallengeSolvePresenter::DidTapSelectPlayer(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                                 Players::PlayerFilterViewModelPtr playerFilterViewModel) {
  auto weak = Weak();
  auto completion = std::make_shared<ChallengePlayerSelectCompletion>(
      [weak, model, slotIndex](const std::vector<UserPlayerViewModelPtr>& players) {
        if (auto presenter = weak.lock()) presenter->SelectAsync(model, slotIndex, players).Forget();
      });
  // The values are handed over by key, so renaming a key here means renaming it where it is read.
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("challenge", Orvex::Core::Value(model));
  parameters->Set("index", Orvex::Core::Value(slotIndex));
  parameters->Set("filter", Orvex::Core::Value(std::move(playerFilterViewModel)));
  parameters->Set("completion", Orvex::Core::Value(std::move(completion)));
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder shares ownership of the parameters, which keeps them valid if it runs after this
  // method has returned.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IChallengePlayerSelectView>(parameters); };
  _messageBus->Publish(message);
}

Engine::Task<void> ChallengeSolvePresenter::SelectAsync(UserChallengeViewModelPtr model, std::int32_t slotIndex,
                                                        std::vector<UserPlayerViewModelPtr> players) {
  // An empty choice leaves the slot as it is and sends no request. A list whose first element is
  // null is different: for slot 4 it stores (4, 0, 0, 3), a slot with no card.
  if (players.empty()) co_return;
  auto keep = Self();
  UserPlayerViewModelPtr chosen = players.front();
  const std::int64_t ownedId = chosen ? chosen->id : 0;
  const std::int64_t entityId = chosen ? chosen->baseId : 0;
  UserChallengeProgressUpdateInput input{ChallengeId(model), ChallengeSlot{slotIndex, ownedId, entityId, kPlayerType}};
  auto updating = ExecuteAsync(
      _challengeProgressUpdateAction->ProcessAsync(std::move(input)),
      [this, model, slotIndex, chosen, ownedId, entityId](const UserChallengeProgressPtr&) {
        // The old entry goes before the new one is appended, so this index ends up with exactly
        // one entry. With (2, card 10) in place, picking card 20 leaves only (2, card 20), now at
        // the end of the list. This happens only when the update succeeded, so a failed one leaves
        // the model unchanged.
        std::erase_if(model->progress, [slotIndex](const ChallengeProgressEntry& e) { return e.first == slotIndex; });
        model->progress.emplace_back(slotIndex, SlotEntity(ownedId, entityId, kPlayerType));
        if (auto view = _view()) view->DidSelectPlayer(slotIndex, chosen);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToSelectPlayer();
      });
  co_await updating;
  // Follows the awaited update, so the judgement covers the newly placed card.
  auto validating = ValidateAsync(model);
  co_await validating;
}

// Only asks for confirmation. The returned task is already complete, so awaiting it says nothing
// about the claim; the outcome reaches the view through its claim callbacks.
Engine::Task<void> ChallengeSolvePresenter::ClaimAsync(UserChallengeViewModelPtr model) {
  auto weak = Weak();
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [weak, model](IAlertView& alert) {
    alert.SetTitle(Text("ChallengeSolveConfirm_Title"), {});
    alert.AddText(Text("ChallengeSolveConfirm_Message"), kAlertTextSize, {});
    // Cancelling uses the same view call as a failed claim, so the view cannot tell the two apart.
    alert.AddButton(AlertViewButtonColor::DarkBlue, Text("ChallengeSolveConfirm_Button_Cancel"),
                    [weak](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      shown.Dismiss({});
                      if (auto presenter = weak.lock())
                        if (auto view = presenter->_view()) view->DidFailToClaimChallenge();
                    });
    alert.AddButton(AlertViewButtonColor::Orange, Text("ChallengeSolveConfirm_Button_Claim"),
                    [weak, model](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      // The view hears of the claim as soon as the button is tapped, but the
                      // request waits for the alert's dismissal callback. The reward and closing
                      // routes that CompleteAsync publishes therefore come after the alert.
                      if (auto presenter = weak.lock())
                        if (auto view = presenter->_view()) view->WillClaimChallenge();
                      shown.Dismiss([weak, model] {
                        if (auto presenter = weak.lock()) presenter->CompleteAsync(model).Forget();
                      });
                    });
    alert.SetHideCloseButton(true);
  };
  _messageBus->Publish(message);
  return Engine::CompletedTask();
}

// Hands in the squad as the model holds it when the alert has closed, not as it was when the claim
// was first asked for.
Engine::Task<void> ChallengeSolvePresenter::CompleteAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  UserChallengeCompleteInput input;
  // Without a current franchise the owner id is 0 and the request is still sent.
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  input.ownerId = franchise ? franchise->id : 0;
  input.challengeId = ChallengeId(model);
  input.userMissionId = MissionId(model);
  input.entities = model->GetSelectedUserEntityReferences();
  auto completing = ExecuteAsync(
      _challengeCompleteAction->ProcessAsync(std::move(input)),
      [this](const Orvex::Content::UserEntityReferenceList& grants) {
        // A completion that grants nothing counts as a failed claim: no reward is shown and the
        // screen stays open.
        if (!grants || grants->empty()) {
          if (auto view = _view()) view->DidFailToClaimChallenge();
          return;
        }
        Progression::RoutingRewardRequestMessage reward;
        reward.entityReferences = grants;
        // The reward request is published before the one that closes this screen. The view is
        // looked up only after both, so it gets no call if closing has already unbound it.
        _messageBus->Publish(reward);
        Orvex::Presentation::RoutingRequestMessage close;
        close.builder = [](Orvex::Presentation::IRouter& router) { router.Force().Remove<IChallengeSolveView>(true); };
        _messageBus->Publish(close);
        if (auto view = _view()) view->DidClaimChallenge();
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToClaimChallenge();
      });
  co_await completing;
}

// Like ClaimAsync, this returns a finished task once the alert is published; clearing begins only
// from the confirming button.
Engine::Task<void> ChallengeSolvePresenter::ClearAllPlayersAsync(UserChallengeViewModelPtr model) {
  auto weak = Weak();
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [weak, model](IAlertView& alert) {
    alert.SetTitle(Text("ChallengeClearConfirm_Title"), {});
    alert.AddText(Text("ChallengeClearConfirm_Message"), kAlertTextSize, {});
    alert.AddButton(AlertViewButtonColor::Red, Text("ChallengeClearConfirm_Button_Claim"),
                    [weak, model](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      // Unlike the claim, the clearing does not wait for the alert to finish
                      // closing, as it opens no other screen.
                      shown.Dismiss({});
                      if (auto presenter = weak.lock()) presenter->ClearAsync(model).Forget();
                    });
    alert.AddButton(AlertViewButtonColor::DarkBlue, Text("ChallengeClearConfirm_Button_Cancel"),
                    [weak](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      shown.Dismiss({});
                      if (auto presenter = weak.lock())
                        if (auto view = presenter->_view()) view->DidFailToClearAllPlayers();
                    });
    alert.SetHideCloseButton(true);
  };
  _messageBus->Publish(message);
  return Engine::CompletedTask();
}

Engine::Task<void> ChallengeSolvePresenter::ClearAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  auto clearing = ExecuteAsync(
      _challengeRemoveAllProgressAction->ProcessAsync(ChallengeId(model)),
      [this, model](const UserChallengeProgressPtr&) {
        // Emptied only after the stored slots were removed and before the view is told, so a view
        // that reads the model in its callback finds no cards. On failure the entries stay.
        model->progress = {};
        if (auto view = _view()) view->DidClearAllPlayers();
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToClearAllPlayers();
      });
  co_await clearing;
}

// Replaces the whole progress with the slots the auto-fill returns, then goes through the normal
// load so that the cards are mapped, shown and validated as on opening.
Engine::Task<void> ChallengeSolvePresenter::AutoFillAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  auto filling = ExecuteAsync(_challengeAutoFillAction->ProcessAsync({ChallengeId(model), MissionId(model)}),
                              [this, model](const UserChallengeProgressPtr& progress) {
                                std::vector<ChallengeProgressEntry> entries;
                                // A null progress leaves the list empty, which clears the model's
                                // squad. A slot (0, 71, 8, 3) becomes index 0 with owned id 71,
                                // content id 8 and type 3.
                                if (progress)
                                  for (const auto& [index, owned, entity, type] : progress->slots)
                                    entries.emplace_back(index, SlotEntity(owned, entity, type));
                                model->progress = std::move(entries);
                                // The model has to hold the new entries by now, as the load
                                // matches the collection against them. The load is started without
                                // being awaited, so this method can finish before the view has its
                                // cards.
                                LoadDataAsync(model).Forget();
                              });
  co_await filling;
}

}  // namespace VNT::Missions
