#pragma once
// The reveal step of the pack experience: the drawn players walk out on the experience's background.
//
// PackExperienceRevealPresenter (subscribed while bound)
//   PackExperienceEntitiesReceivedMessage      the view's SetPlayers(players)
//   PackExperienceStateUpdateMessage           RevealCompleted: the view's FinishReveal(); others ignored
//   SetWalkoutPlaying(isPlaying)               asks for RevealStarted (true) or RevealCompleted (false)
// PackExperienceRevealView
//   SetPlayers(players)   the definition (loaded and waited for on first use); the reveal players
//                         and their template; no template: a warning on UI and no walk-out; else the
//                         current walk-out is destroyed, the template instantiated in the container
//                         and stretched over it (anchors (0, 0) to (1, 1), offsets 0, scale 1), its
//                         walk-out given the players, then onWalkoutInstantiated
//   FinishReveal()        the current walk-out's FinishPlayerReveal()
// PackExperienceRevealViewController (embedded in the experience screen): while its listeners are
//   added it hears onWalkoutInstantiated, then listens to that walk-out's onPlay
//   (SetWalkoutPlaying(true)) and onCompleted (SetWalkoutPlaying(false)) and calls its Prepare();
//   removing the listeners leaves the view and the current walk-out.
// Main thread.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/contracts/IView.h"
#include "game/packs/experience/presentation/PackExperienceState.h"
#include "game/packs/experience/presentation/PackExperienceWalkOutDefinition.h"
#include "game/packs/experience/presentation/PackExperienceWalkOutViews.h"

namespace VNT::Packs {

class IPackExperienceRevealView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetPlayers(std::vector<Players::UserPlayerViewModelPtr> viewModels) = 0;
  virtual void FinishReveal() = 0;
};

class IPackExperienceRevealPresenter : public virtual Orvex::Presentation::IPresenter<IPackExperienceRevealView> {
 public:
  virtual void SetWalkoutPlaying(bool isPlaying) = 0;
};

class PackExperienceRevealPresenter final : public Orvex::Presentation::Presenter<IPackExperienceRevealView>,
                                            public IPackExperienceRevealPresenter,
                                            public Orvex::Core::ISubscriber<PackExperienceEntitiesReceivedMessage>,
                                            public Orvex::Core::ISubscriber<PackExperienceStateUpdateMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PackExperienceRevealPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}

  void Bind(std::shared_ptr<IPackExperienceRevealView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  void SetWalkoutPlaying(bool isPlaying) override;
  void OnMessage(const PackExperienceEntitiesReceivedMessage& message) override;
  void OnMessage(const PackExperienceStateUpdateMessage& message) override;
};

class PackExperienceRevealView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackExperienceRevealView {
 public:
  Engine::Event<> onWalkoutInstantiated;

  void SetPlayers(std::vector<Players::UserPlayerViewModelPtr> viewModels) override;
  void FinishReveal() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // The current walk-out instance, or none.
  BasePackExperienceWalkOutView* walkOutView() const { return _walkOutView.get(); }
  const std::vector<Players::UserPlayerViewModelPtr>& revealPlayers() const noexcept { return _revealPlayers; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Engine::RectTransform> _backgroundContainerRectTransform;
  PackExperienceWalkoutDefinitionAssetReference _packExperienceWalkoutDefinitionAssetReference;

 private:
  std::vector<Players::UserPlayerViewModelPtr> _revealPlayers;
  Engine::ComponentRef<BasePackExperienceWalkOutView> _walkOutView;
};

class PackExperienceRevealViewController
    : public Orvex::Presentation::EmbeddedViewController<PackExperienceRevealView, IPackExperienceRevealView, IPackExperienceRevealPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<PackExperienceRevealView, IPackExperienceRevealView, IPackExperienceRevealPresenter>;

 public:
  ~PackExperienceRevealViewController() override;

 protected:
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  void HandleOnWalkoutInstantiated();
  void UnsubscribeWalkout();

  Engine::Event<>::Token _instantiatedToken = 0;
  Engine::ComponentRef<BasePackExperienceWalkOutView> _walkOut;
  Engine::Event<>::Token _playToken = 0;
  Engine::Event<>::Token _completedToken = 0;
};

// Declares the reveal's view type for the routes that name it. Idempotent.
void RegisterPackExperienceRevealViewTypes();

}  // namespace VNT::Packs
