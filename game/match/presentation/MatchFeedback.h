#pragma once
// The post-match feedback: two coaching texts after one of the player's own matches, a positive one
// on top and a negative one below, chosen from the tip groups of a collection.
//
//   MatchFeedbackPresenter::LoadDataAsync(match)
//       not the player's match -> DidLoadNoData; else eight requests together (plays, the match's
//       players, offence and defence presets, line-ups by `matchId`; formations; the player's own
//       starter limits; the content cards), split by `franchiseId` (own = the current franchise,
//       opponent = the rest, answer order kept; the first own / other line-up), each side's four
//       tactics mapped with the own starter limits -> DidLoadData. A side without a preset or a
//       line-up leaves that tactic empty (its groups give no answer).
//   MatchFeedbackDefinitionCollection::GetLocalizedString(isPositive, model)
//       every group's answer of that side; those without a text dropped; by priority ascending,
//       equal priorities by (match.id + position) mod groups; the first, or that side's fallback
//       when there is none or its text resolves to nothing.
//   MatchFeedbackView: both texts hidden on wake; SetMatch shows the panel only for an own match
//       and loads; DidLoadData sets the top text and fades it in (0.2 s after 0.1 s), then the bottom.
// Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UITextView.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/logic/MatchReadActions.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/presentation/TacticsViewModelMappers.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace Engine {
class AssetReader;
}

namespace VNT::Match {

struct MatchFeedbackViewModel {
  MatchViewModelPtr match;
  std::vector<MatchDriveViewModelPtr> drives;  // no group reads them
  std::vector<Players::UserPlayerViewModelPtr> ownPlayers;
  std::vector<Players::UserPlayerViewModelPtr> opponentPlayers;
  Playbook::OffenseTacticsViewModelPtr ownOffensiveTactic;
  Playbook::DefenseTacticsViewModelPtr ownDefenseTactic;
  Playbook::OffenseTacticsViewModelPtr opponentOffensiveTactic;
  Playbook::DefenseTacticsViewModelPtr opponentDefenseTactic;
  std::int64_t franchiseId = 0;

  using Formations = std::vector<Playbook::FormationViewModelPtr>;
  // The preset's formations that are used (slot 0 or more) / not used, in the preset's order; none
  // for an empty tactic.
  static Formations Used(const Playbook::BaseTacticsViewModelPtr& tactic, bool used);
  Formations ownOffensiveFormationsUsed() const { return Used(ownOffensiveTactic, true); }
  Formations ownOffensiveFormationsUnused() const { return Used(ownOffensiveTactic, false); }
  Formations ownDefensiveFormationsUsed() const { return Used(ownDefenseTactic, true); }
  Formations ownDefensiveFormationsUnused() const { return Used(ownDefenseTactic, false); }
  Formations opponentOffensiveFormationsUsed() const { return Used(opponentOffensiveTactic, true); }
  Formations opponentOffensiveFormationsUnused() const { return Used(opponentOffensiveTactic, false); }
  Formations opponentDefensiveFormationsUsed() const { return Used(opponentDefenseTactic, true); }
  Formations opponentDefensiveFormationsUnused() const { return Used(opponentDefenseTactic, false); }
};
using MatchFeedbackViewModelPtr = std::shared_ptr<MatchFeedbackViewModel>;

// A group's answer: (priority, text); (0, none) when it has nothing to say.
using MatchFeedbackAnswer = std::pair<std::int32_t, std::optional<Engine::LocalizedString>>;

// One tip group: a positive (top) and a negative (tip) answer about a finished match.
class MatchFeedbackGroupDefinitionBase : public Orvex::Core::BaseConfigAsset {
 public:
  struct MatchFeedbackDefinition {
    std::vector<Engine::LocalizedString> localizations;
    std::int32_t priority = 0;  // a lower number wins
    // localizations[seed mod count] (64-bit remainder, never negative); none for an empty list.
    std::optional<Engine::LocalizedString> GetLocalizationBySeed(std::int64_t seed) const;
  };

  virtual MatchFeedbackAnswer GetLocalizedDataForTop(const MatchFeedbackViewModel& model) const = 0;
  virtual MatchFeedbackAnswer GetLocalizedDataForTip(const MatchFeedbackViewModel& model) const = 0;

  MatchFeedbackAnswer GetTopLocalization(bool condition, std::int64_t seed) const;
  MatchFeedbackAnswer GetTipLocalization(bool condition, std::int64_t seed) const;
  const MatchFeedbackDefinition& GetDefinition(bool isPositive) const { return isPositive ? _positiveFeedback : _negativeFeedback; }

  // The lean (0, 1, 2) of formations that fits a preset's focus band (focus / 20, clamped 0..4).
  static std::int32_t FocusBand(std::int32_t focus);
  static std::int32_t MatchingLean(std::int32_t focus);

  // "_positiveFeedback" / "_negativeFeedback": {"localizations": [{"table", "key"}], "priority"}.
  void Deserialize(const Engine::AssetReader& fields) override;

  // ---- Editor data ------------------------------------------------------------------------------
  MatchFeedbackDefinition _positiveFeedback;
  MatchFeedbackDefinition _negativeFeedback;
};
using MatchFeedbackGroupPtr = std::shared_ptr<MatchFeedbackGroupDefinitionBase>;

class MatchFeedbackDefinitionCollection final : public Orvex::Core::CollectionConfigAssetBase<MatchFeedbackGroupDefinitionBase> {
 public:
  std::string GetLocalizedString(bool isPositive, const MatchFeedbackViewModel& model);
  std::string GetFallBackLocalizedString(bool isPositive) const;

  void Deserialize(const Engine::AssetReader& fields) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::LocalizedString _positiveFallbackLocalization;
  Engine::LocalizedString _negativeFallbackLocalization;
};

// A small designer asset beside the groups; the tip choice does not use it.
class MatchFeedbackDefinition final : public Orvex::Core::BaseConfigAsset {
 public:
  std::vector<Engine::LocalizedString> localizations;
  std::int32_t priority = 0;
  std::int32_t value = 0;
  // A uniformly random entry; the empty text for an empty list.
  std::string GetRandomLocalizedString() const;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class IMatchFeedbackView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(MatchFeedbackViewModelPtr model) = 0;
};

class IMatchFeedbackPresenter : public virtual Orvex::Presentation::IPresenter<IMatchFeedbackView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(MatchViewModelPtr match) = 0;
};

class MatchFeedbackPresenter final : public Orvex::Presentation::Presenter<IMatchFeedbackView>, public IMatchFeedbackPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IPlayerGetAllAction, Playbook::IFormationsGetAction,
                        Playbook::IOffenseTacticsViewModelMapper, Playbook::IDefenseTacticsViewModelMapper, IMatchDriveViewModelMapper,
                        Players::IUserPlayerViewModelMapper, Account::IFranchise, Modes::IMatchPlayGetAllAction,
                        Players::IUserPlayerGetAllInMatchAction, Playbook::ILineupGetAllInMatchAction,
                        Playbook::IOffenseTacticsGetAllByMatchAction, Playbook::IDefenseTacticsGetAllByMatchAction,
                        Playbook::IStartingLimitsGetByActiveFormationsAction>;
  MatchFeedbackPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction,
                         std::shared_ptr<Playbook::IFormationsGetAction> formationsGetAction,
                         std::shared_ptr<Playbook::IOffenseTacticsViewModelMapper> offenseMapper,
                         std::shared_ptr<Playbook::IDefenseTacticsViewModelMapper> defenseMapper,
                         std::shared_ptr<IMatchDriveViewModelMapper> driveMapper,
                         std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper, std::shared_ptr<Account::IFranchise> franchise,
                         std::shared_ptr<Modes::IMatchPlayGetAllAction> matchPlayGetAllAction,
                         std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                         std::shared_ptr<Playbook::ILineupGetAllInMatchAction> lineupGetAllInMatchAction,
                         std::shared_ptr<Playbook::IOffenseTacticsGetAllByMatchAction> offenseTacticsGetAllByMatchAction,
                         std::shared_ptr<Playbook::IDefenseTacticsGetAllByMatchAction> defenseTacticsGetAllByMatchAction,
                         std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> startingLimitsAction);

  void Bind(std::shared_ptr<IMatchFeedbackView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(MatchViewModelPtr match) override;

 private:
  std::int64_t FranchiseId() const;

  std::shared_ptr<Players::IPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<Playbook::IFormationsGetAction> _formationsGetAction;
  std::shared_ptr<Playbook::IOffenseTacticsViewModelMapper> _offenseMapper;
  std::shared_ptr<Playbook::IDefenseTacticsViewModelMapper> _defenseMapper;
  std::shared_ptr<IMatchDriveViewModelMapper> _driveMapper;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Modes::IMatchPlayGetAllAction> _matchPlayGetAllAction;
  std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> _userPlayerGetAllInMatchAction;
  std::shared_ptr<Playbook::ILineupGetAllInMatchAction> _lineupGetAllInMatchAction;
  std::shared_ptr<Playbook::IOffenseTacticsGetAllByMatchAction> _offenseTacticsGetAllByMatchAction;
  std::shared_ptr<Playbook::IDefenseTacticsGetAllByMatchAction> _defenseTacticsGetAllByMatchAction;
  std::shared_ptr<Playbook::IStartingLimitsGetByActiveFormationsAction> _startingLimitsAction;
};

class MatchFeedbackView : public Orvex::Presentation::BaseViewControllerView, public IMatchFeedbackView, public Orvex::Core::IInjectable {
 public:
  void Constructor(std::shared_ptr<IMatchFeedbackPresenter> presenter);
  void SetMatch(MatchViewModelPtr match);
  void DidLoadData(MatchFeedbackViewModelPtr model) override;

  // What the texts show (empty until the data arrives).
  const std::string& topText() const noexcept { return _topText; }
  const std::string& bottomText() const noexcept { return _bottomText; }

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<MatchFeedbackDefinitionCollection> _matchFeedbackDefinitionCollection;
  Engine::ComponentRef<Orvex::UI::UITextView> _topFeedbackTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _topFeedbackTextViewCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UITextView> _bottomFeedbackTextView;
  Engine::ComponentRef<Engine::CanvasGroup> _bottomFeedbackTextViewCanvasGroup;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<IMatchFeedbackPresenter> _presenter;
  std::string _topText;
  std::string _bottomText;
};

// The match report's feedback tab: loads once, before it is first shown, with the context's "match".
class MatchFeedbackEmbeddedViewController
    : public Orvex::Presentation::EmbeddedViewController<MatchFeedbackView, IMatchFeedbackView, IMatchFeedbackPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<MatchFeedbackView, IMatchFeedbackView, IMatchFeedbackPresenter>;

 public:
  void ViewWillAppear(bool animated) override;

 private:
  bool _loaded = false;
};

}  // namespace VNT::Match
