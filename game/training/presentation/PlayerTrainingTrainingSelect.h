#pragma once
// The training select step of starting a training: the chosen player's card and one cell per
// training type of the content, each mapped with the owned player as the players action returns
// him. Choosing a type closes both selection screens (the player select one first, not animated,
// then this one, animated) and then hands (context player, type id) to the centre's completion.
//
//   presenter->LoadDataAsync(501);   // DidLoadData(one view model per type, content order)
//   presenter->OnComplete();         // one routing request removing both screens
//
// Context keys: "player" (UserPlayerViewModelPtr), "completion" (PlayerTrainingSelectionCompletion),
// "excludedPlayers" (not read here). Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/GameContentActions.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/training/presentation/PlayerTrainingCenterPresenter.h"
#include "game/training/presentation/PlayerTrainingViewModels.h"

namespace VNT::Training {

struct PlayerTrainingTrainingSelectKeys {
  static constexpr const char* kPlayer = "player";  // Players::UserPlayerViewModelPtr
};

class IPlayerTrainingTrainingSelectView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const std::vector<PlayerTrainingTrainingSelectViewModelPtr>& models) = 0;
};

class IPlayerTrainingTrainingSelectPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerTrainingTrainingSelectView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t playerId) = 0;
  virtual void OnComplete() = 0;
};

class PlayerTrainingTrainingSelectPresenter final : public Orvex::Presentation::Presenter<IPlayerTrainingTrainingSelectView>,
                                                    public IPlayerTrainingTrainingSelectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IBasePlayerTrainingGetAllAction,
                                         Players::IUserPlayerGetAllAction, IPlayerTrainingTrainingSelectViewModelMapper>;
  PlayerTrainingTrainingSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                        std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> trainings,
                                        std::shared_ptr<Players::IUserPlayerGetAllAction> players,
                                        std::shared_ptr<IPlayerTrainingTrainingSelectViewModelMapper> mapper);

  Engine::Task<void> LoadDataAsync(std::int64_t playerId) override;
  void OnComplete() override;

 private:
  std::shared_ptr<Orvex::Content::IBasePlayerTrainingGetAllAction> _trainings;
  std::shared_ptr<Players::IUserPlayerGetAllAction> _players;
  std::shared_ptr<IPlayerTrainingTrainingSelectViewModelMapper> _mapper;
};

}  // namespace VNT::Training
