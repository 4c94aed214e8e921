#pragma once
// The player reveal (least form): the overlay that walks a granted player card out of a pack, then
// hands the grant to the pack-assign screen.
//
// The reveal's screen derives from the reward overlay base (BaseRewardOverlayViewController.h).
// PlayerRevealPresenter: LoadDataAsync(reference) loads the owned cards with their content cards,
//   keeps the reference and shows the owned card whose id is the reference's id, mapped with the
//   cards by position (none: DidLoadNoData; a failure: DidFailToLoadData). Continue(player) routes
//   to IPackAssignView with {"entities": [the kept reference as a view model]} and removes the
//   reveal.
// PlayerRevealView: DidLoadData binds the walk-out card, makes the skip button interactable and
//   starts the walk-out at the end of the frame; `onCompletion` carries the player once the walk-out
//   ends (its end: CompleteWalkout, or the skip button). Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackAssign.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/contracts/IView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"

namespace VNT::Packs {

class IPlayerRevealView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Players::UserPlayerViewModelPtr model) = 0;
};

class IPlayerRevealPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerRevealView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferencePtr entityReference) = 0;
  virtual void Continue(Players::UserPlayerViewModelPtr userPlayer) = 0;
};

class PlayerRevealPresenter final : public Orvex::Presentation::Presenter<IPlayerRevealView>, public IPlayerRevealPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerGetAllWithContentAction,
                                         Players::IUserPlayerViewModelMapper, Orvex::Content::IUserEntityReferenceViewModelMapper>;
  PlayerRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                        std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                        std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                        std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> referenceMapper);

  void Bind(std::shared_ptr<IPlayerRevealView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(Orvex::Content::UserEntityReferencePtr entityReference) override;
  void Continue(Players::UserPlayerViewModelPtr userPlayer) override;

 private:
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _referenceMapper;
  Orvex::Content::UserEntityReferencePtr _entityReference;
};

class PlayerRevealView : public Orvex::Presentation::BaseViewControllerView, public virtual IPlayerRevealView {
 public:
  Players::UserPlayerBindableView* walkoutView = nullptr;
  Orvex::UI::UIButton* skipButton = nullptr;
  Engine::Event<Players::UserPlayerViewModelPtr> onCompletion;

  void DidLoadData(Players::UserPlayerViewModelPtr model) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  // The walk-out's end: raises onCompletion once per walk-out.
  void CompleteWalkout();
  bool isWalkingOut() const noexcept { return _walkingOut; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Players::UserPlayerViewModelPtr _player;
  bool _walkingOut = false;
  Engine::Event<>::Token _skipToken = 0;
};

// Declares the reveal's view type for the routes that name it. Idempotent.
void RegisterPlayerRevealViewTypes();

}  // namespace VNT::Packs
