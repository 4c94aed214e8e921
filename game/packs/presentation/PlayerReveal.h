#pragma once
// The player reveal: the overlay that walks a granted player card out (the plain walk-out,
// PackOpenWalkOutView.h), then hands the grant to the pack-assign screen.
//
// The reveal's screen derives from the reward overlay base (BaseRewardOverlayViewController.h),
// which runs the context's "onComplete" when the screen is destroyed.
// PlayerRevealPresenter: LoadDataAsync(reference) loads the owned cards with their content cards,
//   keeps the reference and shows the owned card whose id is the reference's id, mapped with the
//   cards by position. Continue(player) routes to IPackAssignView with {"entities": [the kept
//   reference as a view model]} and removes the reveal without animation, so its "onComplete" runs
//   then, not when the assign screen ends.
//   Mended: no such owned card (or a failed load, after the policy's toast) would leave the reveal up
//   showing nothing for ever; the reveal is removed, so its "onComplete" runs.
// PlayerRevealView: DidLoadData keeps the model, binds the walk-out, makes its skip button
//   interactable and plays it at the end of the frame; the walk-out's onCompletion raises
//   `onCompletion(model)`. Main thread.
#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/packs/presentation/PackOpenWalkOutView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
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
  void Remove();

  Orvex::Content::UserEntityReferencePtr _entityReference;
};

class PlayerRevealView : public Orvex::Presentation::BaseViewControllerView, public virtual IPlayerRevealView {
 public:
  Engine::Event<Players::UserPlayerViewModelPtr> onCompletion;

  void DidLoadData(Players::UserPlayerViewModelPtr model) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<PackOpenWalkOutView> _walkOutView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Players::UserPlayerViewModelPtr _model;
  Engine::Event<>::Token _completionToken = 0;
};

// Declares the reveal's view type for the routes that name it. Idempotent.
void RegisterPlayerRevealViewTypes();

}  // namespace VNT::Packs
