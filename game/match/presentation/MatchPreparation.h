#pragma once
// The match preparation checklist: designer-made steps that each earn points for one part of the
// franchise's preparation for its next league match, added into one percentage.
//
//   MatchPreparationDefinitionCollection   the ordered steps and the colour bands. CalculateAsync
//       starts every step's CalculateAsync at once, waits for all, adds their points and raises
//       onPreparationPercentageChanged with the sum; a failing step fails the whole calculation and
//       nothing is raised. OnPreparationChanged starts a calculation nobody awaits; calculations may
//       overlap, each raises when it ends, so the last to end is what the bar shows.
//   MatchPreparationDefinition              one step: `value` full points, `currentValue` the points
//       of its last calculation (0 until then), the deep-link parameters and the description
//       arguments. Every message a step follows recalculates the whole checklist, also while no
//       checklist screen is open.
//
// Threads: everything starts and ends on the main thread. The fitness, focus and starters steps read
// their data (sources, actions, settings, the session variables) on the main thread, count and
// compare on a worker thread, and write their results back on the main thread: sources, actions and
// settings are main-thread services, and a worker must never send a request.
//
// A negative `value` is a configuration error: the steps that clamp to 0..value raise
// ArgumentException instead of clamping with a minimum above the maximum.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Graphic.h"
#include "framework/content/settings/SettingIdentifier.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/presentation/screens/publishers/UIViewControllerLoadedMessage.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/playbook/logic/LineupMessages.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/TacticsMessages.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/training/logic/PlayerTrainingMessages.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Match {

class IMatchPreparationChangedHandler {
 public:
  virtual ~IMatchPreparationChangedHandler() = default;
  virtual void OnPreparationChanged() = 0;
};

class MatchPreparationDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  using DescriptionData = std::vector<Engine::FormatArg>;

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> deeplink;
  std::int32_t value = 0;
  Engine::LocalizedString descriptionLocalization;
  Engine::LocalizedString completedLocalization;
  Engine::LocalizedString ctaLocalization;

  // ---- Run time ---------------------------------------------------------------------------------
  std::int32_t currentValue = 0;

  // The step's points; every step also stores them in `currentValue`. Starts and ends on the main
  // thread.
  virtual Engine::Task<std::int32_t> CalculateAsync() = 0;
  virtual std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData();
  // None until a step sets its arguments.
  virtual const std::optional<DescriptionData>& GetDescriptionData() const;
  // Whether the step's button may open its screen (the opponent step needs a match first).
  virtual bool CanOpenDeeplink() { return true; }

  void Recalculate();

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMatchPreparationChangedHandler> changedHandler,
                   std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Leagues::ILeague> league,
                   std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper);
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  // The current franchise's id; a calculation without one fails.
  std::int64_t FranchiseId() const;
  // `points` clamped to 0..value; a negative `value` raises ArgumentException.
  std::int32_t ClampToValue(std::int64_t points) const;

  // Held weakly: the collection owns its steps.
  std::weak_ptr<IMatchPreparationChangedHandler> _changeHandler;
  std::shared_ptr<Leagues::ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  std::shared_ptr<Orvex::Core::Dictionary> _deeplinkParameters = std::make_shared<Orvex::Core::Dictionary>();
  std::optional<DescriptionData> _localizationParameters;
};

// The active preset of one platoon holds exactly kFormationCount formations: all or nothing.
class MatchPreparationFormationsDefinitionBase : public MatchPreparationDefinition {
 public:
  static constexpr std::int32_t kFormationCount = 4;

 protected:
  // {0} = the preset's formation count, {1} = 4.
  std::int32_t Score(std::size_t formationCount);
};

class MatchPreparationDefensiveFormationsDefinition final : public MatchPreparationFormationsDefinitionBase,
                                                             public Orvex::Core::ISubscriber<Playbook::DefenseTacticsUpdatedMessage> {
 public:
  Engine::Task<std::int32_t> CalculateAsync() override;
  void Constructor(std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                   std::shared_ptr<Playbook::IDefenseTacticsGetAllByFranchiseAction> defenseTacticsGetAllByFranchiseAction);
  void OnMessage(const Playbook::DefenseTacticsUpdatedMessage&) override { Recalculate(); }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> _activeTacticsIdsGetAction;
  std::shared_ptr<Playbook::IDefenseTacticsGetAllByFranchiseAction> _defenseTacticsGetAllByFranchiseAction;
};

class MatchPreparationOffensiveFormationsDefinition final : public MatchPreparationFormationsDefinitionBase,
                                                             public Orvex::Core::ISubscriber<Playbook::OffenseTacticsUpdatedMessage> {
 public:
  Engine::Task<std::int32_t> CalculateAsync() override;
  void Constructor(std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> activeTacticsIdsGetAction,
                   std::shared_ptr<Playbook::IOffenseTacticsGetAllByFranchiseAction> offenseTacticsGetAllByFranchiseAction);
  void OnMessage(const Playbook::OffenseTacticsUpdatedMessage&) override { Recalculate(); }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Playbook::IActiveTacticsIdsGetAction> _activeTacticsIdsGetAction;
  std::shared_ptr<Playbook::IOffenseTacticsGetAllByFranchiseAction> _offenseTacticsGetAllByFranchiseAction;
};

// Each roster player below the fitness threshold costs one point; {0} = how many are.
class MatchPreparationFitnessDefinition final : public MatchPreparationDefinition,
                                                public Orvex::Core::ISubscriber<Playbook::LineupChangedMessage>,
                                                public Orvex::Core::ISubscriber<Players::UserPlayerModifiedMessage>,
                                                public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage> {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  // None: the container's calculator.
  std::shared_ptr<Training::IPlayerFitnessCalculator> _calculator;
  Orvex::Content::SettingIdentifier _fitnessThreshold;

  Engine::Task<std::int32_t> CalculateAsync() override;
  void Constructor(std::shared_ptr<Players::IUserPlayerDataSource> userPlayerDataSource);
  void OnMessage(const Playbook::LineupChangedMessage&) override { Recalculate(); }
  void OnMessage(const Players::UserPlayerModifiedMessage&) override { Recalculate(); }
  void OnMessage(const Players::UserPlayerSubstitutedMessage&) override { Recalculate(); }
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Players::IUserPlayerDataSource> _userPlayerDataSource;
};

// The roster's average focus against the threshold, both on the five-step scale; {0}, {1} their
// texts cut to two decimals.
class MatchPreparationFocusDefinition final : public MatchPreparationDefinition,
                                              public Orvex::Core::ISubscriber<Training::PlayerTrainingClaimedMessage> {
 public:
  Orvex::Content::SettingIdentifier _focusThreshold;

  Engine::Task<std::int32_t> CalculateAsync() override;
  void Constructor(std::shared_ptr<Account::IUserStrength> userStrength);
  void OnMessage(const Training::PlayerTrainingClaimedMessage&) override { Recalculate(); }
  void Deserialize(const Engine::AssetReader& fields) override;

  // The figure cut (not rounded) to two decimals, written shortest ("3.5", "4", "2.37").
  static std::string CutToTwoDecimalsText(float figure);
  // round(scaled focus, 2, away from zero) / scaled threshold × value, floored, clamped; 0 for a
  // threshold of 0.
  static std::int64_t Points(float scaledFocus, float scaledThreshold, std::int32_t value);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Account::IUserStrength> _userStrength;
};

// The player has opened the upcoming league match's opponent: the stored match id (written when the
// step's deep-link data is asked, and by the fixture tile) equals the upcoming match's.
class MatchPreparationOpponentCheckedDefinition final : public MatchPreparationDefinition,
                                                        public Orvex::Core::ISubscriber<Orvex::Presentation::UIViewControllerLoadedMessage> {
 public:
  Engine::Task<std::int32_t> CalculateAsync() override;
  std::shared_ptr<Orvex::Core::Dictionary> GetDeeplinkData() override;
  bool CanOpenDeeplink() override;
  void Constructor(std::shared_ptr<Leagues::IMatchInteractor> matchInteractor);
  // Only the loading of the franchise compare screen counts.
  void OnMessage(const Orvex::Presentation::UIViewControllerLoadedMessage& message) override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Leagues::IMatchInteractor> _matchInteractor;
};

// No collection card of a person not on the roster is rated above a roster card of its position.
class MatchPreparationStartersAreBestPlayersDefinition final : public MatchPreparationDefinition,
                                                               public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage>,
                                                               public Orvex::Core::ISubscriber<Playbook::LineupChangedMessage> {
 public:
  Engine::Task<std::int32_t> CalculateAsync() override;
  void Constructor(std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction);
  void OnMessage(const Players::UserPlayerSubstitutedMessage&) override { Recalculate(); }
  void OnMessage(const Playbook::LineupChangedMessage&) override { Recalculate(); }

  // Whether a better collection candidate waits at some roster card's position.
  static bool HasBetterCandidate(const Players::UserPlayerWithContentList& players);

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllWithContentAction;
};

class MatchPreparationDefinitionCollection final : public Orvex::Core::BaseConfigAsset, public IMatchPreparationChangedHandler {
 public:
  using Interfaces = Orvex::Core::Deps<IMatchPreparationChangedHandler>;

  struct Threshold {
    std::int32_t min = 0;
    std::int32_t max = 0;
    Engine::Color color{1, 1, 1, 1};
    Engine::LocalizedString title;
  };

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<std::shared_ptr<MatchPreparationDefinition>> definitions;
  std::vector<Threshold> thresholds;

  // ---- Run time ---------------------------------------------------------------------------------
  Engine::Event<std::int32_t> onPreparationPercentageChanged;

  // Runs every step's injection, in list order (a step subscribes once, however often).
  void Init();
  Engine::Task<void> CalculateAsync();
  void OnPreparationChanged() override;
  // The first band, in list order, holding the percentage (both ends inclusive); none otherwise.
  const Threshold* GetThresholdByPercentage(std::int32_t percentage) const;

  void Deserialize(const Engine::AssetReader& fields) override;
};

class MatchPreparationProgressBarView : public Orvex::UI::UIView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<MatchPreparationDefinitionCollection> _preparationDefinitionCollection;
  Engine::LocalizedString _prepOverallLocalizedString;
  Engine::ComponentRef<Orvex::UI::UIProgressBar> _progressBar;
  Engine::ComponentRef<Engine::Graphic> _fillGraphic;
  Engine::ComponentRef<Orvex::UI::UITextView> _prepOverallTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _prepPercentageTextView;

  void HandleOnPreparationPercentageChanged(std::int32_t percentage);
  // The wake's calculation, for those who wait for the bar to fill.
  const Engine::Task<void>& wakeCalculation() const noexcept { return _wakeCalculation; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Task<void> _wakeCalculation;
  std::optional<Engine::Event<std::int32_t>::Token> _handlerToken;
};

class MatchPreparationStepView : public Orvex::UI::UIView, public Orvex::Core::IInjectable {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<MatchPreparationDefinition> _definition;
  Engine::ComponentRef<Engine::CanvasGroup> _completedCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _descriptionTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _ctaTextView;
  Engine::ComponentRef<UI::BaseButton> _deeplinkButton;

  void Constructor(std::shared_ptr<Orvex::Presentation::UINavigationController> navigationController);
  void HandleOnDeeplinkButtonClicked();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Orvex::Presentation::UINavigationController> _navigationController;
  std::optional<std::uint64_t> _clickToken;
};

class MatchPreparationView : public Orvex::Presentation::BaseViewControllerView {};

class MatchPreparationViewController : public Orvex::Presentation::ModalViewController<MatchPreparationView> {};

// Makes the checklist's asset types readable from data files.
void RegisterMatchPreparationAssetTypes();

}  // namespace VNT::Match
