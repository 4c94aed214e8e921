#pragma once
// The screens the player meets after the season reset, each an overlay opened by the queue
// "season_reset": an animated intro, an information screen (tier and team strength) whose button
// claims every waiting season-reset and tier reward, and a reset screen with the balance of the
// reset's currency and a button to that currency's event shop.
//
// Intro: idle from its wake; the continue button is off until the appear sequence (first
// appearance only) completes; a tap turns it off and plays the disappear sequence, whose end
// removes the intro (animated). Destroying the view completes and kills its sequences.
//
// Information: the claim fetches the user rewards, then claims (without waiting) the ids of those
// whose reward is tagged "Season:Reset", then of those tagged "Objective:Tier", both in the user
// rewards' order (a reward with both tags is listed twice; the claim sends each waiting one once).
// When the claim answers, the screen is removed (the next navigation forced) and the grants go to
// the reward router. Neither step has a failure callback: a failure is reported by the task policy
// and the screen stays open for another tap. Mended: a claim that claimed nothing answers no
// granted list; the router is given an empty one rather than none.
//
// Reset screen: on appearing it loads the balances (and the user rewards, which it does not use).
// No balances: nothing. Otherwise the balance of currency 21 is announced (BalanceChangedMessage
// with the same balance before and after) and shown, faded in; none of currency 21 fails the
// completion (logged), announces nothing and leaves the balance hidden. Its button routes to the
// event shop of currency 21, removes the screen (animated) and then forces the next navigation.
//
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/economy/logic/BalanceActions.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/economy/presentation/EconomyBindableViews.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "game/content/presentation/Tiers.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::SeasonReset {

// ---- Intro ----------------------------------------------------------------------------------------

class IPostSeasonResetIntroView : public virtual Orvex::Presentation::IView {};

class IPostSeasonResetIntroPresenter : public virtual Orvex::Presentation::IPresenter<IPostSeasonResetIntroView> {
 public:
  virtual void Continue() = 0;
};

class PostSeasonResetIntroPresenter final : public Orvex::Presentation::Presenter<IPostSeasonResetIntroView>,
                                            public IPostSeasonResetIntroPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus>;
  explicit PostSeasonResetIntroPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) : Presenter(std::move(messageBus)) {}
  void Bind(std::shared_ptr<IPostSeasonResetIntroView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  // Removes the intro, animated.
  void Continue() override;
};

class PostSeasonResetIntroView : public Orvex::Presentation::BaseViewControllerView, public virtual IPostSeasonResetIntroView {
 public:
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  // The appear sequence, raising onAppearCompleted at its end.
  void Appear();
  // The disappear sequence, raising onDisappearCompleted at its end.
  void Disappear();

  Engine::ComponentRef<Orvex::UI::UIButton> continueButton;
  std::shared_ptr<Engine::IAnimationSequenceController> _idleAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimation;

  Engine::Event<> onAppearCompleted;
  Engine::Event<> onDisappearCompleted;

  const Engine::Sequence& idleSequence() const noexcept { return _idleSequence; }
  const Engine::Sequence& appearSequence() const noexcept { return _appearSequence; }
  const Engine::Sequence& disappearSequence() const noexcept { return _disappearSequence; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Sequence Build(const std::shared_ptr<Engine::IAnimationSequenceController>& animation);

  Engine::Sequence _idleSequence;
  Engine::Sequence _appearSequence;
  Engine::Sequence _disappearSequence;
};

class PostSeasonResetIntroViewController final
    : public Orvex::Presentation::BaseOverlayViewController<PostSeasonResetIntroView, IPostSeasonResetIntroView,
                                                            IPostSeasonResetIntroPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<PostSeasonResetIntroView, IPostSeasonResetIntroView,
                                                              IPostSeasonResetIntroPresenter>;

 public:
  void ViewDidLoad() override;
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnAppearSequenceCompleted();
  void HandleOnSkipClicked();
  void HandleOnDisappearSequenceCompleted();

 private:
  Engine::Event<>::Token _skipToken = 0;
  Engine::Event<>::Token _appearToken = 0;
  Engine::Event<>::Token _disappearToken = 0;
};

// ---- Information ------------------------------------------------------------------------------------

class IPostSeasonResetInformationView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Orvex::Content::TierViewModelPtr tierViewModel, std::shared_ptr<Account::IFranchise> franchise) = 0;
};

class IPostSeasonResetInformationPresenter : public virtual Orvex::Presentation::IPresenter<IPostSeasonResetInformationView> {
 public:
  virtual void LoadData() = 0;
  virtual Engine::Task<void> ClaimAsync() = 0;
};

class PostSeasonResetInformationPresenter final : public Orvex::Presentation::Presenter<IPostSeasonResetInformationView>,
                                                  public IPostSeasonResetInformationPresenter {
 public:
  static constexpr const char* kSeasonResetTag = "Season:Reset";
  static constexpr const char* kTierTag = "Objective:Tier";

  using Dependencies =
      Orvex::Core::Deps<Orvex::Content::ITier, Account::IFranchise, Orvex::Content::IRewardViewModelCollection,
                        Orvex::Content::IUserRewardGetAllAction, Orvex::Content::IUserRewardClaimAction, Orvex::Core::IMessageBus>;
  PostSeasonResetInformationPresenter(std::shared_ptr<Orvex::Content::ITier> tier, std::shared_ptr<Account::IFranchise> franchise,
                                      std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards,
                                      std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                                      std::shared_ptr<Orvex::Content::IUserRewardClaimAction> userRewardClaimAction,
                                      std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)),
        _tier(std::move(tier)),
        _franchise(std::move(franchise)),
        _rewards(std::move(rewards)),
        _userRewardGetAllAction(std::move(userRewardGetAllAction)),
        _userRewardClaimAction(std::move(userRewardClaimAction)) {}

  void Bind(std::shared_ptr<IPostSeasonResetInformationView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  void LoadData() override;
  Engine::Task<void> ClaimAsync() override;

  // The ids to claim: the season-reset ones, then the tier ones, each in the user rewards' order.
  static std::vector<std::int64_t> ClaimIds(const Orvex::Content::UserRewardList& userRewards,
                                            const Orvex::Content::IRewardViewModelCollection& rewards);
  // The claim of the current franchise; the last one started, for callers that wait for it.
  const Engine::Task<void>& runningClaim() const noexcept { return _claim; }

 private:
  Engine::Task<void> ClaimRewards(std::vector<std::int64_t> ids);
  void Close();

  std::shared_ptr<Orvex::Content::ITier> _tier;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;
  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _userRewardClaimAction;
  Engine::Task<void> _claim = Engine::CompletedTask();
};

class PostSeasonResetInformationView : public Orvex::Presentation::BaseViewControllerView,
                                       public virtual IPostSeasonResetInformationView {
 public:
  // The strength view gets the current franchise, the tier view the tier.
  void DidLoadData(Orvex::Content::TierViewModelPtr tierViewModel, std::shared_ptr<Account::IFranchise> franchise) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  Engine::ComponentRef<Orvex::UI::UIButton> continueButton;
  Engine::ComponentRef<Orvex::Content::TierBindableView> _tierBindableView;
  Engine::ComponentRef<UI::UserStrengthViewController> _playerStrengthViewController;
};

class PostSeasonResetInformationViewController final
    : public Orvex::Presentation::BaseOverlayViewController<PostSeasonResetInformationView, IPostSeasonResetInformationView,
                                                            IPostSeasonResetInformationPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<PostSeasonResetInformationView, IPostSeasonResetInformationView,
                                                              IPostSeasonResetInformationPresenter>;

 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<>::Token _continueToken = 0;
};

// ---- Reset ----------------------------------------------------------------------------------------

class IPostSeasonResetView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(Orvex::Economy::BalanceViewModelPtr balanceViewModel) = 0;
};

class IPostSeasonResetPresenter : public virtual Orvex::Presentation::IPresenter<IPostSeasonResetView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void Continue() = 0;
};

class PostSeasonResetPresenter final : public Orvex::Presentation::Presenter<IPostSeasonResetView>, public IPostSeasonResetPresenter {
 public:
  static constexpr const char* kCurrencyParameter = "CurrencyIdentifier";

  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserRewardGetAllAction, Orvex::Economy::IBalanceGetAllAction,
                                         Orvex::Economy::IBalanceViewModelMapper, Orvex::Core::IMessageBus>;
  PostSeasonResetPresenter(std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                           std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> balanceGetAllAction,
                           std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> balanceMapper,
                           std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)),
        _userRewardGetAllAction(std::move(userRewardGetAllAction)),
        _balanceGetAllAction(std::move(balanceGetAllAction)),
        _balanceMapper(std::move(balanceMapper)) {}

  void Bind(std::shared_ptr<IPostSeasonResetView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  // The event shop of currency 21, then the screen's removal (animated), then the next navigation forced.
  void Continue() override;

 private:
  void DidLoad(const Orvex::Economy::BalanceList& balances);

  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceGetAllAction> _balanceGetAllAction;
  std::shared_ptr<Orvex::Economy::IBalanceViewModelMapper> _balanceMapper;
};

class PostSeasonResetView : public Orvex::Presentation::BaseViewControllerView, public virtual IPostSeasonResetView {
 public:
  void DidLoadData(Orvex::Economy::BalanceViewModelPtr balanceViewModel) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  Engine::ComponentRef<Orvex::UI::UIButton> claimButton;
  Engine::ComponentRef<Orvex::Economy::BalanceBindableView> _balanceBindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _balanceCanvasGroup;

 protected:
  void Awake() override;
};

class PostSeasonResetViewController final
    : public Orvex::Presentation::BaseOverlayViewController<PostSeasonResetView, IPostSeasonResetView, IPostSeasonResetPresenter> {
  using Base = Orvex::Presentation::BaseOverlayViewController<PostSeasonResetView, IPostSeasonResetView, IPostSeasonResetPresenter>;

 public:
  // Only the load: the appearance is not passed on to child screens.
  void ViewDidAppear(bool animated) override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  Engine::Event<>::Token _claimToken = 0;
};

}  // namespace VNT::SeasonReset
