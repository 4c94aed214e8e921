#pragma once
// The plain pack screen (used while "AB.PackExperienceEnabled" is off): opens one owned pack on the
// server, walks out the best drawn player and hands everything granted to the plain assign screen.
//
// PackOpenPresenter
//   LoadDataAsync(itemId, entityId)
//     the owned packs (through the task policy); the first whose id is entityId
//       Pick      the view's DidLoadData(none, []), then one forced routing request: IDraftView
//                 {"UserPackViewModel": [the owned pack mapped], "onComplete": the completion the
//                 view's continue request left}, the plain screen removed, animated
//       other     `_foreignId` = itemId; IUserPackOpenAction (current franchise, entityId), then the
//                 owned players (both through the task policy); the granted players (type 3) by
//                 owned id, mapped, by primary rating (stable); the walk-out player is the first
//                 whose rarity is not Normal, else the first; DidLoadData(it, every grant mapped)
//     Mended: a failed load or open, no owned pack of that id, or a pack granting nothing would
//     leave the screen up with its spinner while the opener waits. The view is told
//     DidFailToLoadData (after the policy's toast), the screen is removed (animated) and its
//     page-close action ("onComplete") runs.
//     Mended: an open whose outcome is unknown (the answer lost) left the pack on show and its
//     cards missing until the caches expired: the balances, owned cards and owned packs are read
//     again (IPackOpenReadAgain) before the screen fails and closes; the open is not sent again,
//     and a later load finds the pack gone when the server opened it.
//   Continue(models, onComplete)   keeps onComplete; empty models: nothing more; else a routing
//                 request: IPackAssignView {"entities", "productId": `_foreignId`, "onComplete"},
//                 the plain screen removed without animation
// PackOpenView
//   wakes:        the spinner starts after 0.2 s (animated); the walk-out's skip button is off
//   DidLoadData   keeps the items; with a player: the skip button on, the walk-out bound and played,
//                 the spinner hidden (animated); without: onContinue(items, page-close) at once
//   the walk-out's onCompletion (while its listeners are added) → onContinue(items, page-close)
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/packs/experience/logic/PackOpenReadAgain.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/packs/presentation/PackOpenWalkOutView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Packs {

using PackOpenCompletion = std::shared_ptr<std::function<void()>>;

class IPackOpenPresenter : public virtual Orvex::Presentation::IPresenter<IPackOpenView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t itemId, std::int64_t entityId) = 0;
  virtual void Continue(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models, PackOpenCompletion onComplete) = 0;
};

class PackOpenPresenter final : public Orvex::Presentation::Presenter<IPackOpenView>, public IPackOpenPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerGetAllAction, Orvex::Content::IUserPackOpenAction,
                                         Orvex::Content::IUserPackGetAllAction, Orvex::Content::IUserEntityReferenceViewModelMapper,
                                         Orvex::Content::IUserPackViewModelMapper, Players::IUserPlayerViewModelMapper, Account::IFranchise,
                                         IPackOpenReadAgain>;
  PackOpenPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction,
                    std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
                    std::shared_ptr<Orvex::Content::IUserPackGetAllAction> userPackGetAllAction,
                    std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> mapper,
                    std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> userPackViewModelMapper,
                    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IPackOpenReadAgain> readAgain);

  void Bind(std::shared_ptr<IPackOpenView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(std::int64_t itemId, std::int64_t entityId) override;
  void Continue(std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models, PackOpenCompletion onComplete) override;

 private:
  Engine::Task<void> OpenAsync(std::int64_t entityId);
  void OpenDraft(const Orvex::Content::UserPackPtr& pack);
  void FailAndClose();

  std::shared_ptr<Players::IUserPlayerGetAllAction> _userPlayerGetAllAction;
  std::shared_ptr<Orvex::Content::IUserPackOpenAction> _userPackOpenAction;
  std::shared_ptr<Orvex::Content::IUserPackGetAllAction> _userPackGetAllAction;
  std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> _mapper;
  std::shared_ptr<Orvex::Content::IUserPackViewModelMapper> _userPackViewModelMapper;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerViewModelMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IPackOpenReadAgain> _readAgain;
  std::int64_t _foreignId = 0;
  PackOpenCompletion _onComplete;
};

class PackOpenView : public Orvex::Presentation::BaseViewControllerView, public virtual IPackOpenView {
 public:
  Engine::Event<std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>, PackOpenCompletion> onContinue;

  void DidLoadData(Players::UserPlayerViewModelPtr walkOutUserPlayer,
                   std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models) override;
  void SetCompletion(PackOpenCompletion action) override { _onPageClose = std::move(action); }
  void HandlePackAssigned() override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override;
  void AddListeners() override;
  void RemoveListeners() override;

  const std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>& models() const noexcept { return _models; }

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<PackOpenWalkOutView> _walkOutView;
  std::shared_ptr<Orvex::UI::UIActivityIndicator> _indicator;

 protected:
  void Awake() override;

 private:
  std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> _models;
  PackOpenCompletion _onPageClose;
  Engine::Event<>::Token _completionToken = 0;
};

}  // namespace VNT::Packs
