/*
 * Fetches the training types and the owned players, picks out the player to be trained and gives
 * the view one mapped model per type, or reports no data or a failure instead. Both results are
 * awaited together through ExecuteAsync, and each callback looks the view up itself. Closing goes
 * another way, as a bus message that carries the router calls.
 */
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Training {

PlayerTrainingTrainingSelectPresenter::PlayerTrainingTrainingSelectPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainings,
    std::shared_ptr<Players::IUserPlayerGetAllAction> players, std::shared_ptr<IPlayerTrainingTrainingSelectViewModelMapper> mapper)
    : Presenter(std::move(messageBus)), _trainings(std::move(trainings)), _players(std::move(players)), _mapper(std::move(mapper)) {}

Engine::Task<void> PlayerTrainingTrainingSelectPresenter::LoadDataAsync(std::int64_t playerId) {
  auto trainings = _trainings->ProcessAsync();
  auto players = _players->ProcessAsync();
  std::function<void(const Orvex::Content::BasePlayerTrainingList&, const Players::UserPlayerList&)> onLoaded =
      [this, playerId](const Orvex::Content::BasePlayerTrainingList& types, const Players::UserPlayerList& owned) {
        auto view = _view();
        // No types or no owned players is a normal outcome, not a failure. The test precedes the
        // search, so an unknown id with an empty player list ends here and does not throw.
        if (!types || types->empty() || owned.empty()) {
          if (view) view->DidLoadNoData();
          return;
        }
        // Null entries are skipped and the first match wins. The screen passes 0 when it has no
        // context player, which ends in the throw below unless an owned player has that id.
        Players::UserPlayerPtr player;
        for (const auto& entry : owned)
          if (entry && entry->id == playerId) {
            player = entry;
            break;
          }
        // Goes through the failure path (logged by the task policy).
        if (!player) throw Engine::InvalidOperationException("No owned player " + std::to_string(playerId) + " to train.");
        auto models = _mapper->MapMany(*types, player);
        if (view) view->DidLoadData(models);
      };
  Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(trainings, players, onLoaded, onFailed);
}

void PlayerTrainingTrainingSelectPresenter::OnComplete() {
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder captures nothing, so running it does not depend on this presenter still existing.
  message.builder = [](Orvex::Presentation::IRouter& router) {
    router.Remove<IPlayerTrainingPlayerSelectView>(false);
    router.Remove<IPlayerTrainingTrainingSelectView>(true);
  };
  _messageBus->Publish(message);
}

}  // namespace VNT::Training
