#pragma once
// How an owned pack picked from a list is opened, and the presenter of the list it is picked from.
//
// PackOpenSelectPresenter
//   LoadDataAsync(packs)   keeps the list (in order) and shows it; completes at once
//   OpenPack(pack)         every entry of the pack's owned id leaves the list, which is shown again;
//                          the completion handed on is HandleOnPackCompleted when the list is now
//                          empty, else none. Then one routing request:
//                            Pick pack          IDraftView {"UserPackViewModel": [pack], "onComplete"}
//                            "AB.PackExperienceEnabled" true
//                                               IPackExperienceView {"UserEntityReference": {owned id,
//                                               {content id, the definition's asset name, the type's
//                                               number}}, "onComplete"}
//                            otherwise (false, missing, not a boolean)
//                                               IPackOpenView {"itemId": content id, "productId":
//                                               owned id (both 64-bit)}, "onComplete"}
//   HandleOnPackCompleted  removes the selection screen, not animated, no completion
// The list only shrinks: this is the one way the screen goes by itself. Made per screen. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/packs/presentation/DraftPicks.h"  // IDraftView
#include "game/players/presentation/UserPlayerViewModel.h"

namespace VNT::Packs {

struct VNTPacksPresentationConstants {
  static constexpr const char* packExperienceEnabled = "AB.PackExperienceEnabled";
};

// The owned packs a route context carries under "UserPackViewModel".
using UserPackViewModelList = std::shared_ptr<std::vector<Orvex::Content::UserPackViewModelPtr>>;

// The plain pack screen, as the selection routes to it ({"itemId", "productId", "onComplete"});
// its presenter and view are in PackOpen.h.
class IPackOpenView : public virtual Orvex::Presentation::IView {
 public:
  // The player that walks out (none: continue at once) and every granted item.
  virtual void DidLoadData(Players::UserPlayerViewModelPtr walkOutUserPlayer,
                           std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models) = 0;
  // Replaces the page-close action (the screen's "onComplete").
  virtual void SetCompletion(std::shared_ptr<std::function<void()>> action) = 0;
  // Runs the page-close action, once.
  virtual void HandlePackAssigned() = 0;
};

class IPackOpenSelectView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<Orvex::Content::UserPackViewModelPtr> models) = 0;
};

class IPackOpenSelectPresenter : public virtual Orvex::Presentation::IPresenter<IPackOpenSelectView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserPackViewModelPtr> packViewModels) = 0;
  virtual void OpenPack(Orvex::Content::UserPackViewModelPtr userPackView) = 0;
};

class PackOpenSelectPresenter final : public Orvex::Presentation::Presenter<IPackOpenSelectView>, public IPackOpenSelectPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Core::IRemoteConfigCollection>;
  PackOpenSelectPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection)
      : Presenter(std::move(messageBus)), _remoteConfigCollection(std::move(remoteConfigCollection)) {}

  void Bind(std::shared_ptr<IPackOpenSelectView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(std::vector<Orvex::Content::UserPackViewModelPtr> packViewModels) override;
  void OpenPack(Orvex::Content::UserPackViewModelPtr userPackView) override;
  void HandleOnPackCompleted();

 private:
  void ShowModels();

  std::vector<Orvex::Content::UserPackViewModelPtr> _models;
  std::shared_ptr<Orvex::Core::IRemoteConfigCollection> _remoteConfigCollection;
};

}  // namespace VNT::Packs
