#pragma once
// The fitness tile: how many roster players are not fit (the fitness calculator's CalculateIsFit,
// on the server clock), as "{0}" of its count text. The status stays empty until the first load.
// The presenter loads the roster players (selected player -1, location Roster, no filter) and hands
// them on as they are; every modified, substituted or moved owned player loads again, not awaited;
// created and removed players change nothing. Tapping follows the tile's deep link. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/training/logic/PlayerFitnessCalculator.h"

namespace VNT::Training {

// The pre-filter of the fitness screen and tile: owned players at location Roster.
Players::PlayerPreFilter RosterPlayersOnly();

class IPlayerTrainingReplenishmentTileView : public Players::IPlayerFlatListBaseView<Players::UserPlayerViewModelPtr> {};

class IPlayerTrainingReplenishmentTilePresenter : public virtual Players::IPlayerListBasePresenter,
                                                  public virtual Orvex::Presentation::IPresenter<IPlayerTrainingReplenishmentTileView> {};

class PlayerTrainingReplenishmentTilePresenter final : public Players::PlayerListBasePresenter<IPlayerTrainingReplenishmentTileView>,
                                                       public IPlayerTrainingReplenishmentTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerViewModelMapper, Players::IUserPlayerGetAllWithContentAction>;
  PlayerTrainingReplenishmentTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                           std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                                           std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> players)
      : PlayerListBasePresenter(std::move(messageBus), std::move(mapper), std::move(players)) {}

  void Bind(std::shared_ptr<IPlayerTrainingReplenishmentTileView> view) override { PlayerListBasePresenter::Bind(std::move(view)); }
  void Unbind() override { PlayerListBasePresenter::Unbind(); }

 protected:
  Engine::Task<void> DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) override;
  // Modified, substituted and moved players: the tile's load again.
  void UpdatePlayers(const Players::UserPlayerList&) override;
};

class PlayerTrainingReplenishmentTileView : public Orvex::Presentation::TileViewControllerView, public IPlayerTrainingReplenishmentTileView {
 public:
  void DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _statusTextView;
  std::shared_ptr<IPlayerFitnessCalculator> _fitnessCalculator;
  Engine::LocalizedString _tilePlayerCountTitleLocalizedString;  // {0}: the unfit count

 protected:
  void Awake() override;
};

class PlayerTrainingReplenishmentTileViewController
    : public Orvex::Presentation::TileViewController<PlayerTrainingReplenishmentTileView, IPlayerTrainingReplenishmentTileView,
                                                     IPlayerTrainingReplenishmentTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<PlayerTrainingReplenishmentTileView, IPlayerTrainingReplenishmentTileView,
                                                       IPlayerTrainingReplenishmentTilePresenter>;

 public:
  // The restriction check, then the roster load, not awaited.
  void ViewDidLoad() override;
};

}  // namespace VNT::Training
