#pragma once
// The statistics tab of the player information screen: one owned card's figures in the current
// league, in sections chosen by the card's position.
//
//   PlayerStatisticsPresenter.LoadDataAsync(playerId)
//     no current league            → DidLoadNoData, nothing asked
//     the league's statistics of the card through the task policy: none → DidLoadNoData, else
//     DidLoadData(mapped); a failure → DidFailToLoadData
//   PlayerStatisticsView
//     wake: statistics and empty state hidden at once, the spinner after 0.2 s
//     DidLoadData: one section per statistics type of the card's position, in type order, each
//       with its lines in the catalogue's order; the statistics fade in (0.2 s, in-out sine) and
//       become interactive; the empty state hidden at once; the spinner hidden
//     DidLoadNoData and DidFailToLoadData: statistics hidden, empty state fades in (0.2 s), the
//       spinner hidden (a failed load never leaves it turning)
//   Sections are made once per load and never removed. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/EmbeddedViewController.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/presentation/PlayerStatisticsLines.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/UserPlayerBindableView.h"

namespace VNT::Players {

class IPlayerStatisticsView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(PlayerStatisticsViewModelPtr playerStatistics) = 0;
};

class IPlayerStatisticsPresenter : public virtual Orvex::Presentation::IPresenter<IPlayerStatisticsView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(std::int64_t playerId) = 0;
};

class PlayerStatisticsPresenter final : public Orvex::Presentation::Presenter<IPlayerStatisticsView>, public IPlayerStatisticsPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IPlayerStatisticsViewModelMapper, IPlayerStatisticsGetAction, Leagues::ILeague, Orvex::Core::IMessageBus>;
  PlayerStatisticsPresenter(std::shared_ptr<IPlayerStatisticsViewModelMapper> mapper, std::shared_ptr<IPlayerStatisticsGetAction> getAction,
                            std::shared_ptr<Leagues::ILeague> league, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)), _mapper(std::move(mapper)), _getAction(std::move(getAction)), _league(std::move(league)) {}

  void Bind(std::shared_ptr<IPlayerStatisticsView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(std::int64_t playerId) override;

 private:
  std::shared_ptr<IPlayerStatisticsViewModelMapper> _mapper;
  std::shared_ptr<IPlayerStatisticsGetAction> _getAction;
  std::shared_ptr<Leagues::ILeague> _league;
};

class PlayerStatisticsValueView : public Orvex::UI::UIComponent {
 public:
  void Bind(const PlayerStatisticsViewModelPtr& model, const Leagues::PlayerStatisticsDefinition& definition);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _title;
  Engine::ComponentRef<Orvex::UI::UITextView> _value;
};

class PlayerStatisticsSectionView : public Orvex::UI::UIComponent {
 public:
  void Attach(const Engine::LocalizedString& title, const PlayerStatisticsViewModelPtr& model,
              const std::vector<Leagues::PlayerStatisticsDefinitionPtr>& definitions);
  const std::vector<std::shared_ptr<PlayerStatisticsValueView>>& rows() const noexcept { return _rows; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::LocalizeStringEvent> _titleLocalizeStringEvent;
  Engine::ComponentRef<PlayerStatisticsValueView> _valueView;  // the row template

 private:
  std::vector<std::shared_ptr<PlayerStatisticsValueView>> _rows;
};

class PlayerStatisticsView : public Orvex::Presentation::BaseViewControllerView, public virtual IPlayerStatisticsView {
 public:
  void SetPlayer(UserPlayerViewModelPtr player);
  void DidLoadData(PlayerStatisticsViewModelPtr playerStatistics) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  const std::vector<std::shared_ptr<PlayerStatisticsSectionView>>& sections() const noexcept { return _sections; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Leagues::PlayerStatisticsCollection> _collection;
  Engine::ComponentRef<UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _activityIndicator;
  Engine::ComponentRef<Engine::CanvasGroup> _viewPortCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _statusCanvasGroup;
  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<PlayerStatisticsSectionView> _sectionView;

 protected:
  void Awake() override;

 private:
  void ShowEmptyState();

  UserPlayerViewModelPtr _userPlayer;
  std::vector<std::shared_ptr<PlayerStatisticsSectionView>> _sections;
};

class PlayerStatisticsViewController
    : public Orvex::Presentation::EmbeddedViewController<PlayerStatisticsView, IPlayerStatisticsView, IPlayerStatisticsPresenter> {
 public:
  void ViewDidLoad() override;
};

// The route context's "player", or none.
UserPlayerViewModelPtr RoutedPlayer(const std::shared_ptr<Orvex::Core::Dictionary>& context, const char* key = "player");

}  // namespace VNT::Players
