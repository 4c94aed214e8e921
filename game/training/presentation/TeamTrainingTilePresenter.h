#pragma once
// TeamTrainingTilePresenter: the team training tile's presenter. It loads nothing and calls nothing;
// the tile base needs a bound presenter, and this is it. A new one for every tile. Main thread.
#include <memory>

#include "game/training/presentation/ITeamTrainingTilePresenter.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"

namespace VNT::Training {

class TeamTrainingTilePresenter final : public Orvex::Presentation::Presenter<ITeamTrainingTileView>,
                                        public ITeamTrainingTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit TeamTrainingTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)) {}

  void Bind(std::shared_ptr<ITeamTrainingTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};

}  // namespace VNT::Training
