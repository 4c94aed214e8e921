/*
 * Connects a tile controller, its presenter and the collection view around a single number. The
 * controller asks the presenter to load, the presenter runs the injected get-all action, and the
 * view receives a count or a failure. The message handlers go through that same load and do not
 * read what the message carries, so the count comes from a new list and not from adding or
 * subtracting one.
 */
#pragma once
// The owned-player collection tile: how many players the franchise owns, whatever the location,
// counted again (not awaited) on every message that says owned players may have come or gone.
// A created card alone does not count again: it arrives with one of these or a reload later.
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/consumables/Consumable.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/tiles/TileViewController.h"
#include "game/market/logic/MarketMessages.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/progression/presentation/UserScrapbookCollection.h"

namespace VNT::Players {

// The virtual base lets a class that also reaches this IPresenter through another virtual path
// hold one IPresenter subobject, not two that would make calls to it ambiguous.
class IUserPlayerCollectionTilePresenter : public virtual Orvex::Presentation::IPresenter<Progression::IUserPlayerCollectionTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

// A further message that should refresh the count needs two edits: an ISubscriber base here and a
// matching OnMessage override below. An override without its base does not compile.
class UserPlayerCollectionTilePresenter final : public Orvex::Presentation::Presenter<Progression::IUserPlayerCollectionTileView>,
                                                public IUserPlayerCollectionTilePresenter,
                                                public Orvex::Core::ISubscriber<UserPlayerLocationChangedMessage>,
                                                public Orvex::Core::ISubscriber<UserPlayerRemovedMessage>,
                                                public Orvex::Core::ISubscriber<Market::MarketPlayerBoughtMessage>,
                                                public Orvex::Core::ISubscriber<Market::MarketPlayerDeletedMessage>,
                                                public Orvex::Core::ISubscriber<Orvex::Content::UserConsumableDeletedMessage>,
                                                public Orvex::Core::ISubscriber<Market::PlayersSoldMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IUserPlayerGetAllAction>;
  // The parameters stand in the order of the Dependencies list above: the bus, which goes on to
  // the Presenter base, then the get-all action kept here.
  UserPlayerCollectionTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                    std::shared_ptr<IUserPlayerGetAllAction> userPlayerGetAllAction)
      : Presenter(std::move(messageBus)), _userPlayerGetAllAction(std::move(userPlayerGetAllAction)) {}

  Engine::Task<void> LoadDataAsync() override;

  // A handler returns void and cannot await, so the task is let go. A failed load still reaches
  // the view through the failure callback in LoadDataAsync.
  void OnMessage(const UserPlayerLocationChangedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const UserPlayerRemovedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Market::MarketPlayerBoughtMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Market::MarketPlayerDeletedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Orvex::Content::UserConsumableDeletedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Market::PlayersSoldMessage&) override { LoadDataAsync().Forget(); }

 private:
  std::shared_ptr<IUserPlayerGetAllAction> _userPlayerGetAllAction;
};

class UserPlayerCollectionTileViewController
    : public Orvex::Presentation::TileViewController<Progression::UserPlayerCollectionTileView, Progression::IUserPlayerCollectionTileView,
                                                     IUserPlayerCollectionTilePresenter> {
  using Base = Orvex::Presentation::TileViewController<Progression::UserPlayerCollectionTileView,
                                                       Progression::IUserPlayerCollectionTileView, IUserPlayerCollectionTilePresenter>;

 public:
  // The tile's restriction check, then the count.
  void ViewDidLoad() override;
};

}  // namespace VNT::Players
