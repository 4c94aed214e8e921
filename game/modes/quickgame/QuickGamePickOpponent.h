#pragma once
// Choosing the quick game's opponent while the franchise has several pending fixtures.
//
//   QuickGameFixtureChoosePendingAction  the server keeps the fixture; the cache's pending list of
//                                        (the chosen fixture's home franchise, its mode) becomes that
//                                        fixture alone for 365 days; the module's handler then
//                                        publishes FixtureUpdatedMessage with it
//   QuickGamePickOpponentPresenter       load: fewer than two opponents → no data and the screen
//                                        removed (animated), else (user, franchise) per opponent in
//                                        order; choose: the opponents read again directly, the tapped
//                                        one's fixture chosen and the screen removed; a tapped opponent
//                                        no longer pending reloads the list instead; compare: the
//                                        head-to-head screen with the opponent first
//   QuickGamePickOpponentView            one entry per editor-made slot (opponents beyond them are
//                                        not shown), busy while choosing
//   QuickGamePickOpponentEntryView       one opponent: user, franchise, strength, tactical approach
//                                        over quick game, league, weekend league and duel; its appear
//                                        animation plays on its first configuration only
//
// Mended: a failing direct read of the opponents when choosing returns the entries to idle (logged).
// Main thread only; the presenter is made anew for each screen.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/modes/logic/FixtureActions.h"
#include "game/modes/presentation/FranchiseTacticalApproach.h"
#include "game/modes/quickgame/QuickGameViewInterfaces.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Modes {

class IQuickGameFixtureChoosePendingAction : public virtual IScriptableActionInputOutput<FixtureChoosePendingInput, FixturePtr> {};

class QuickGameFixtureChoosePendingAction final : public BaseFixtureChoosePendingAction, public IQuickGameFixtureChoosePendingAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFixtureDataSource, Orvex::Core::ICache>;
  QuickGameFixtureChoosePendingAction(std::shared_ptr<IFixtureDataSource> dataSource, std::shared_ptr<Orvex::Core::ICache> cache)
      : BaseFixtureChoosePendingAction(std::move(dataSource)), _cache(std::move(cache)) {}

 protected:
  Engine::Task<FixturePtr> GenerateOutputAsync(FixtureChoosePendingInput input) override;

 private:
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

class IQuickGamePickOpponentPresenter : public virtual Orvex::Presentation::IPresenter<IQuickGamePickOpponentView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> ChooseOpponentAsync(std::int64_t opponentFranchiseId) = 0;
  virtual void OpenCompare(std::int64_t opponentFranchiseId) = 0;
};

class QuickGamePickOpponentPresenter final : public Orvex::Presentation::Presenter<IQuickGamePickOpponentView>,
                                             public IQuickGamePickOpponentPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, IFixtureGetPendingOpponentAction,
                                         IQuickGameFixtureChoosePendingAction, Account::IUserViewModelMapper,
                                         Account::IFranchiseViewModelMapper>;
  QuickGamePickOpponentPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                                 std::shared_ptr<IFixtureGetPendingOpponentAction> fixtureGetPendingOpponentAction,
                                 std::shared_ptr<IQuickGameFixtureChoosePendingAction> quickGameFixtureChoosePendingAction,
                                 std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper,
                                 std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _fixtureGetPendingOpponentAction(std::move(fixtureGetPendingOpponentAction)),
        _quickGameFixtureChoosePendingAction(std::move(quickGameFixtureChoosePendingAction)),
        _userViewModelMapper(std::move(userViewModelMapper)),
        _franchiseViewModelMapper(std::move(franchiseViewModelMapper)) {}

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> ChooseOpponentAsync(std::int64_t opponentFranchiseId) override;
  void OpenCompare(std::int64_t opponentFranchiseId) override;

 private:
  void RemoveScreen();
  std::int64_t FranchiseId() const;

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IFixtureGetPendingOpponentAction> _fixtureGetPendingOpponentAction;
  std::shared_ptr<IQuickGameFixtureChoosePendingAction> _quickGameFixtureChoosePendingAction;
  std::shared_ptr<Account::IUserViewModelMapper> _userViewModelMapper;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseViewModelMapper;
};

class QuickGamePickOpponentEntryView : public Orvex::UI::BaseView {
 public:
  void Configure(const std::shared_ptr<Account::UserViewModel>& user, const std::shared_ptr<Account::FranchiseViewModel>& franchise);
  std::int64_t GetFranchiseId() const noexcept { return _franchiseId; }
  bool didAppear() const noexcept { return _didAppear; }

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> compareButton;
  Engine::ComponentRef<UI::BaseButton> chooseOpponentButton;
  Engine::ComponentRef<FranchiseTacticalApproachViewController> _franchiseTacticalApproachView;
  Engine::ComponentRef<UI::UserStrengthViewController> _userStrengthViewController;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;

 private:
  void PlayAppear();

  std::int64_t _franchiseId = 0;
  Engine::Sequence _appearSequence;
  bool _didAppear = false;
};

class QuickGamePickOpponentView : public Orvex::Presentation::BaseViewControllerView, public virtual IQuickGamePickOpponentView {
 public:
  void DidLoadData(const std::vector<PickOpponentEntry>& opponents) override;
  void DidFailToChooseOpponent() override { SetLoading(false); }
  void SetLoading(bool isLoading) override;

  // ---- Template data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  std::vector<Engine::ComponentRef<QuickGamePickOpponentEntryView>> entryViews;

  Engine::Event<std::int64_t> onCompareButtonClicked;
  Engine::Event<std::int64_t> onChooseOpponentClicked;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct EntryTaps {
    std::shared_ptr<QuickGamePickOpponentEntryView> entry;
    std::shared_ptr<Orvex::UI::UIButton> compare;
    std::shared_ptr<UI::BaseButton> choose;
    Engine::Event<>::Token compareToken = 0;
    Engine::Event<>::Token chooseToken = 0;
  };
  std::vector<EntryTaps> _taps;
};

class QuickGamePickOpponentViewController final
    : public Orvex::Presentation::ViewController<QuickGamePickOpponentView, IQuickGamePickOpponentView, IQuickGamePickOpponentPresenter> {
 public:
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  bool _loaded = false;
  Engine::Event<std::int64_t>::Token _compareToken = 0;
  Engine::Event<std::int64_t>::Token _chooseToken = 0;
};

}  // namespace VNT::Modes
