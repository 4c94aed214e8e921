#pragma once
// The dashboard tile that leads to the match calendar: its content is the template's, its
// presenter loads nothing, and tapping follows the tile's deep link (the tile base). Main thread.
#include <memory>

#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "framework/presentation/tiles/TileViewControllerView.h"
#include "framework/ui/contracts/IView.h"

namespace VNT::Leagues {

class IMatchCalendarTileView : public virtual Orvex::Presentation::IView {};

class IMatchCalendarTilePresenter : public virtual Orvex::Presentation::IPresenter<IMatchCalendarTileView> {};

class MatchCalendarTilePresenter final : public Orvex::Presentation::Presenter<IMatchCalendarTileView>,
                                         public IMatchCalendarTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit MatchCalendarTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}

  void Bind(std::shared_ptr<IMatchCalendarTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
};

class MatchCalendarTileView : public Orvex::Presentation::TileViewControllerView, public virtual IMatchCalendarTileView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { TileViewControllerView::DidFailToLoadData(); }
};

class MatchCalendarTileViewController final
    : public Orvex::Presentation::TileViewController<MatchCalendarTileView, IMatchCalendarTileView, IMatchCalendarTilePresenter> {};

}  // namespace VNT::Leagues
