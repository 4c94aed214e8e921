#pragma once
// The match report's line-up tab: both sides' players of a played match on an offence and a
// defence formation picture, each switchable between the away and the home side.
//
//   MatchLineupPresenter::LoadDataAsync(match)
//       players and line-ups of the match together; each side's players (by franchise id, mapped in
//       their order) paired with their depth index and ordered by it, stable -> DidLoadData.
//       Depth index: place of the player's id in his card position's entry of his side's line-up;
//       -1 when that entry lacks him; 0 without such an entry or without a line-up of the side.
//   GeneratePlayers(pairs, formation)
//       per slot in order the first remaining pair of the slot's position; every pair of that
//       player leaves the list; a slot without one gets an empty entry. One entry per slot.
//   SetOffense / SetDefense(isAway)
//       rebinds the picture with that side's list; shown side's button Gray, the other LightBlue;
//       the shown side's franchise group fades to 1, the other to `_inactiveAlpha`, the players'
//       group to 1, each over `_duration`, tied to the view.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/UIButton.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/playbook/logic/LineupActions.h"
#include "game/playbook/presentation/formations/FormationDefinition.h"
#include "game/playbook/presentation/formations/FormationViews.h"
#include "game/players/logic/UserPlayerActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Leagues {

using LineupPairs = std::vector<std::pair<Players::UserPlayerViewModelPtr, std::int32_t>>;

// The depth index of `player` in `lineups` for his side (see the header).
std::int32_t DepthIndexOf(const Players::UserPlayerViewModel& player, std::int64_t franchiseId, const Playbook::LineupList& lineups);

class IMatchLineupView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(LineupPairs awayPlayers, LineupPairs homePlayers, const Match::MatchViewModelPtr& match) = 0;
};

class IMatchLineupPresenter : public virtual Orvex::Presentation::IPresenter<IMatchLineupView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Match::MatchViewModelPtr match) = 0;
};

class MatchLineupPresenter final : public Orvex::Presentation::Presenter<IMatchLineupView>, public IMatchLineupPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IUserPlayerGetAllInMatchAction,
                                         Players::IUserPlayerViewModelMapper, Playbook::ILineupGetAllInMatchAction>;
  MatchLineupPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                       std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> userPlayerGetAllInMatchAction,
                       std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper,
                       std::shared_ptr<Playbook::ILineupGetAllInMatchAction> lineupGetAllInMatchAction)
      : Presenter(std::move(messageBus)),
        _userPlayerGetAllInMatchAction(std::move(userPlayerGetAllInMatchAction)),
        _userPlayerMapper(std::move(userPlayerMapper)),
        _lineupGetAllInMatchAction(std::move(lineupGetAllInMatchAction)) {}

  Engine::Task<void> LoadDataAsync(Match::MatchViewModelPtr match) override;

 private:
  LineupPairs SideOf(const Players::UserPlayerList& players, std::int64_t franchiseId, const Playbook::LineupList& lineups);

  std::shared_ptr<Players::IUserPlayerGetAllInMatchAction> _userPlayerGetAllInMatchAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _userPlayerMapper;
  std::shared_ptr<Playbook::ILineupGetAllInMatchAction> _lineupGetAllInMatchAction;
};

class MatchLineupView : public Orvex::Presentation::BaseViewControllerView, public IMatchLineupView {
 public:
  using ButtonColor = UI::BaseButton::ButtonColor;

  void Awake() override;
  void OnDestroy() override;
  void DidLoadData(LineupPairs awayPlayers, LineupPairs homePlayers, const Match::MatchViewModelPtr& match) override;
  void SetOffense(bool isAway);
  void SetDefense(bool isAway);

  // Fills the formation's slots from `pairs`, consuming what it places.
  static std::vector<Players::UserPlayerViewModelPtr> GeneratePlayers(LineupPairs& pairs, const Playbook::FormationDefinition* formation);

  // What the switches show: (away button, home button) colours of each picture.
  std::pair<ButtonColor, ButtonColor> offenseColors() const noexcept { return _offenseColors; }
  std::pair<ButtonColor, ButtonColor> defenseColors() const noexcept { return _defenseColors; }
  const std::vector<Players::UserPlayerViewModelPtr>& ShownOffense() const { return _isOffensiveAway ? _awayOffensivePlayers : _homeOffensivePlayers; }
  const std::vector<Players::UserPlayerViewModelPtr>& ShownDefense() const { return _isDefensiveAway ? _awayDefensivePlayers : _homeDefensivePlayers; }
  bool isOffensiveAway() const noexcept { return _isOffensiveAway; }
  bool isDefensiveAway() const noexcept { return _isDefensiveAway; }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Account::UserBindableView> _offenseAwayUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _offenseHomeUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _defenseAwayUserBindableView;
  Engine::ComponentRef<Account::UserBindableView> _defenseHomeUserBindableView;
  Engine::ComponentRef<Playbook::FormationPlayerCardView> _defensivePlayers;
  Playbook::FormationDefinitionPtr _defensiveFormationDefinition;
  Engine::ComponentRef<Playbook::FormationPlayerCardView> _offensivePlayers;
  Playbook::FormationDefinitionPtr _offensiveFormationDefinition;
  Engine::ComponentRef<UI::BaseButton> _offenseAwayButton;
  Engine::ComponentRef<Engine::CanvasGroup> _offenseFranchiseAwayCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _offenseFranchiseAwayButton;
  Engine::ComponentRef<UI::BaseButton> _offenseHomeButton;
  Engine::ComponentRef<Engine::CanvasGroup> _offenseFranchiseHomeCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _offenseFranchiseHomeButton;
  Engine::ComponentRef<UI::BaseButton> _defenseAwayButton;
  Engine::ComponentRef<Engine::CanvasGroup> _defenseFranchiseAwayCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _defenseFranchiseAwayButton;
  Engine::ComponentRef<UI::BaseButton> _defenseHomeButton;
  Engine::ComponentRef<Engine::CanvasGroup> _defenseFranchiseHomeCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _defenseFranchiseHomeButton;
  float _inactiveAlpha = 0.5f;
  float _duration = 0.2f;
  Engine::ComponentRef<Engine::CanvasGroup> _offensivePlayersCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _defensivePlayersCanvasGroup;

 private:
  struct Picture {
    Engine::ComponentRef<Playbook::FormationPlayerCardView>* cards;
    const std::vector<Players::UserPlayerViewModelPtr>* away;
    const std::vector<Players::UserPlayerViewModelPtr>* home;
    Engine::ComponentRef<UI::BaseButton>* awayButton;
    Engine::ComponentRef<UI::BaseButton>* homeButton;
    Engine::ComponentRef<Engine::CanvasGroup>* awayGroup;
    Engine::ComponentRef<Engine::CanvasGroup>* homeGroup;
    Engine::ComponentRef<Engine::CanvasGroup>* playersGroup;
  };
  void Show(const Picture& picture, bool isAway, std::pair<ButtonColor, ButtonColor>& colors);
  void Fade(Engine::CanvasGroup* group, float alpha);
  void Listen(Orvex::UI::UIButton* button, std::function<void()> handler);
  void Unlisten();

  std::vector<Players::UserPlayerViewModelPtr> _awayOffensivePlayers, _awayDefensivePlayers, _homeOffensivePlayers, _homeDefensivePlayers;
  bool _isOffensiveAway = true;
  bool _isDefensiveAway = false;
  std::pair<ButtonColor, ButtonColor> _offenseColors{ButtonColor::Gray, ButtonColor::Gray};
  std::pair<ButtonColor, ButtonColor> _defenseColors{ButtonColor::Gray, ButtonColor::Gray};
  std::vector<std::pair<Engine::ComponentRef<Orvex::UI::UIButton>, std::uint64_t>> _clicks;
};

// Loads as soon as the embedded screen has loaded.
class MatchLineupViewController
    : public Orvex::Presentation::EmbeddedViewController<MatchLineupView, IMatchLineupView, IMatchLineupPresenter> {
  using Base = Orvex::Presentation::EmbeddedViewController<MatchLineupView, IMatchLineupView, IMatchLineupPresenter>;

 public:
  void ViewDidLoad() override;
};

}  // namespace VNT::Leagues
