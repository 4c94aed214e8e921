/*
 * Runs the loads, the claim and the clock checks behind the mission screen and its tile. An
 * operation starts an action and hands its task to ExecuteAsync with a success and a failure
 * callback, and the view hears of the result from those callbacks. Both presenters store the
 * tracked id before the load is awaited, because later reloads take it from there. They are joined
 * over the message bus: a claim on the screen publishes the mission's id, and a tile tracking the
 * same id loads itself anew.
 */
#include "game/missions/community/presentation/CommunityMissionPresenters.h"

#include <exception>
#include <functional>
#include <utility>

#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Missions::Community {

// ---- Screen ---------------------------------------------------------------------------------------

void CommunityMissionPresenter::Close() {
  Orvex::Presentation::RoutingRequestMessage message;
  // The removal is packed as a step that takes the router, so this presenter needs no router of
  // its own.
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<ICommunityMissionView>(true); };
  _messageBus->Publish(message);
}

Engine::Task<void> CommunityMissionPresenter::LoadDataAsync(std::int64_t id) {
  _trackedCommunityMissionId = id;
  auto load = _getById->ProcessAsync(id);
  std::function<void(const std::optional<CommunityMission>&)> onLoaded = [this](const std::optional<CommunityMission>& mission) {
    // A load that succeeds but finds nothing arrives here as an empty optional, not in onFailed.
    if (!mission) {
      Close();
      return;
    }
    // Stored before the availability test, so viewModel() also holds a mission that is about to
    // close the screen.
    _communityMissionViewModel = _mapper->MapSingle(*mission);
    if (_communityMissionViewModel->IsActiveAndAvailable(_serverDateTime->GetCurrentTimestamp())) {
      if (auto view = _view()) view->DidLoadData(_communityMissionViewModel);
    } else {
      Close();
    }
  };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(load, onLoaded, onFailed);
}

Engine::Task<void> CommunityMissionPresenter::PurchaseProductAsync(std::int64_t productId, std::int64_t priceId, std::int64_t,
                                                                   CommunityMissionContext) {
  // With no franchise object, or none current, the purchase still goes out, with franchise id 0.
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  const Orvex::Economy::ProductVirtualPurchaseInput input{franchise ? franchise->id : 0, productId, priceId};
  auto purchase = _virtualPurchase->ProcessAsync(input);
  std::function<void(const Orvex::Content::UserEntityReferenceList&)> onBought =
      [this](const Orvex::Content::UserEntityReferenceList& grants) {
        // The list is held by pointer, so null is tested before empty; both count as a purchase
        // that granted nothing.
        if (!grants || grants->empty()) {
          if (auto view = _view()) view->DidFailToBuyProduct();
          return;
        }
        Progression::RoutingRewardRequestMessage request;
        request.entityReferences = grants;
        _messageBus->Publish(request);
        CommunityMissionClaimedMessage claimed;
        // Carries the mission's id rather than the product's, since tiles compare it with the id
        // they track.
        claimed.communityMissionId = _trackedCommunityMissionId;
        _messageBus->Publish(claimed);
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToBuyProduct();
  };
  co_await ExecuteAsync(purchase, onBought, onFailed);
}

void CommunityMissionPresenter::OnMessage(const Progression::RewardHandlingStoppedMessage&) {
  // This is the full load, so it can also close the screen if the mission stopped being available
  // while the rewards were shown.
  LoadDataAsync(_trackedCommunityMissionId).Forget();
}

void CommunityMissionPresenter::HandleOnTick(std::int64_t timestamp) {
  const auto& model = _communityMissionViewModel;
  if (!model) return;
  // The end second itself counts as over: with endTimestamp 1000, second 999 does nothing, while
  // second 1000 reloads unless the mission is claimable then.
  if (!model->IsClaimable(timestamp) && !(timestamp < model->endTimestamp)) LoadDataAsync(_trackedCommunityMissionId).Forget();
}

// ---- Tile -----------------------------------------------------------------------------------------

void CommunityMissionTilePresenter::Hide() {
  if (auto view = _view()) view->SetActive(false);
}

Engine::Task<void> CommunityMissionTilePresenter::LoadDataAsync(std::int64_t communityMissionId) {
  _trackedCommunityMissionId = communityMissionId;
  auto load = _getAll->ProcessAsync();
  std::function<void(const CommunityMissions&)> onLoaded = [this](const CommunityMissions& missions) {
    // Points into the loaded list, so it is used only inside this callback; the mapper turns it
    // into the view model kept afterwards.
    const CommunityMission* found = nullptr;
    for (const auto& mission : missions) {
      if (mission.id == _trackedCommunityMissionId) {
        found = &mission;
        break;
      }
    }
    if (!found) {
      Hide();
      return;
    }
    _trackedViewModel = _mapper->MapSingle(*found);
    const auto reward = _trackedViewModel->GetCurrentReward();
    // A mission without a current reward passes null on, so the view must accept a null product.
    if (auto view = _view()) view->SetReward(reward ? reward->product : nullptr);
    // Runs the state step at once instead of waiting for a tick; this first step is also what
    // switches ticking on for an available mission.
    HandleOnTick(_serverDateTime->GetCurrentTimestamp());
  };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) { Hide(); };
  co_await ExecuteAsync(load, onLoaded, onFailed);
}

void CommunityMissionTilePresenter::HandleOnTick(std::int64_t timestamp) {
  // Held here: switching ticking on runs this step again, and a reload may replace the member.
  const auto model = _trackedViewModel;
  if (!model) return;
  const bool active = model->IsActiveAndAvailable(timestamp);
  // Called only on a change: as switching on re-enters this step, an unconditional call could
  // recurse.
  if (active != isTicking()) SetTickingEnabled(active);
  const auto state = model->GetState(timestamp);
  // Keeps ticks without a state change away from the view. It also ends the outer run when the
  // nested one has already stored and shown this state.
  if (state == _currentState) return;
  _currentState = state;
  auto view = _view();
  if (!view) return;
  if (active) {
    view->SetActive(true);
    view->DidLoadData(model);
    view->SetStyleByState(state);
  } else {
    view->SetActive(false);
  }
}

void CommunityMissionTilePresenter::OnMessage(const CommunityMissionClaimedMessage& message) {
  // The message reaches tiles of other missions too, so each one filters by its own id.
  if (message.communityMissionId != _trackedCommunityMissionId) return;
  // LoadDataAsync settles its own failures; Forget logs anything left.
  LoadDataAsync(_trackedCommunityMissionId).Forget();
}

}  // namespace VNT::Missions::Community
