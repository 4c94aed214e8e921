#pragma once
// The game's main module's own pair of season-reset information presenters, beside the module's:
// the same screens, registered under these interfaces by the game's presentation registrator. No
// screen controller uses them. The information presenter's load has nothing to do.
#include <memory>

#include "engine/async/Task.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/progression/season-reset/presentation/SeasonResetScreens.h"

namespace VNT::SeasonReset::Main {

class ISeasonResetInformationPresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetInformationView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};
class ISeasonResetInformationTilePresenter : public virtual Orvex::Presentation::IPresenter<ISeasonResetInformationTileView> {};

class SeasonResetInformationPresenter final : public Orvex::Presentation::Presenter<ISeasonResetInformationView>,
                                              public ISeasonResetInformationPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit SeasonResetInformationPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<ISeasonResetInformationView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override { return Engine::CompletedTask(); }
};

class SeasonResetInformationTilePresenter final : public Orvex::Presentation::Presenter<ISeasonResetInformationTileView>,
                                                  public ISeasonResetInformationTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit SeasonResetInformationTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<ISeasonResetInformationTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};

}  // namespace VNT::SeasonReset::Main
