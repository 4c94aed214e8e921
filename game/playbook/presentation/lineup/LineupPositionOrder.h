#pragma once
// The depth-chart order editor of one position: a list of two sections, Roster (the position's
// roster players in depth order, rank and starter style, move up / move down) and Collection (the
// best 100 collection players, each able to take the last roster row), with an automatic ordering
// by overall rating. Nothing is stored while open: on close, after any change, the roster's
// players go to the "completion" in row order; the line-up screen saves them.
//
//   presenter   the owned-player list base loads the position's players (any location); then the
//               line-up and the starter limits together; rows (player, depth < limit, depth) with
//               depth −1 when missing from the chart, 0 for all without a chart entry; ordered by
//               position order, depth, rating (descending), stably
//   list        moves exchange two roster players (rows keep flags and index); a substitution puts
//               a collection player into the last roster row and the roster player into its row
//               (flags exchanged with the rows), hiding both action containers until the move ends;
//               the automatic ordering keeps the best card of each person
//
// Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

struct LineupPositionOrderRow {
  Players::UserPlayerViewModelPtr player;
  bool isStarter = false;
  std::int32_t index = 0;
  bool operator==(const LineupPositionOrderRow& other) const {
    return player == other.player && isStarter == other.isStarter && index == other.index;
  }
};
using LineupPositionOrderRows = std::vector<LineupPositionOrderRow>;
// Roster (section 0) and Collection (section 1); the enumeration's order is the sections' order.
using LineupPositionOrderData = std::map<Players::UserPlayer::Location, LineupPositionOrderRows>;
using LineupCompletion = std::function<void(const std::vector<Players::UserPlayerViewModelPtr>&)>;

class ILineupPositionOrderView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(LineupPositionOrderData models) = 0;
};

class ILineupPositionOrderPresenter : public virtual Players::IPlayerListBasePresenter,
                                      public virtual Orvex::Presentation::IPresenter<ILineupPositionOrderView> {
 public:
  virtual void DidAutoOrder() = 0;
};

class LineupPositionOrderPresenter final : public Players::PlayerListBasePresenter<ILineupPositionOrderView>,
                                           public ILineupPositionOrderPresenter {
 public:
  static constexpr std::size_t _maxOnCollectionSection = 100;
  static constexpr const char* kAutoOrderToastId = "LineupPositionOrderPresenter_AutoOrder";

  using Dependencies = Orvex::Core::Deps<Players::IUserPlayerViewModelMapper, Orvex::Core::IMessageBus,
                                         Players::IUserPlayerGetAllWithContentAction, ILineupGetAction,
                                         IStartingLimitsGetByActiveFormationsAction, Account::IFranchise>;
  LineupPositionOrderPresenter(std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> getAll,
                               std::shared_ptr<ILineupGetAction> lineupGetAction,
                               std::shared_ptr<IStartingLimitsGetByActiveFormationsAction> startingLimitsAction,
                               std::shared_ptr<Account::IFranchise> franchise)
      : PlayerListBasePresenter(std::move(messageBus), std::move(mapper), std::move(getAll)),
        _lineupGetAction(std::move(lineupGetAction)),
        _startingLimitsGetByActiveFormationsAction(std::move(startingLimitsAction)),
        _franchise(std::move(franchise)) {}

  void DidAutoOrder() override;

  // The rows of loaded players against a line-up and the starter limits.
  static LineupPositionOrderData MakeRows(const std::vector<Players::UserPlayerViewModelPtr>& players, const Lineup* lineup,
                                          const StartingLimits& limits);

 protected:
  Engine::Task<void> DidLoadPlayersAsync(std::vector<Players::UserPlayerViewModelPtr> players) override;

 private:
  std::shared_ptr<ILineupGetAction> _lineupGetAction;
  std::shared_ptr<IStartingLimitsGetByActiveFormationsAction> _startingLimitsGetByActiveFormationsAction;
  std::shared_ptr<Account::IFranchise> _franchise;
};

// The list's data and its user actions; the cells read their state from here.
class LineupPositionOrderCollectionView {
 public:
  static constexpr float kMoveDuration = 0.2f;
  enum class MoveButtonColor { Gray, Blue };
  struct MoveButtons {
    bool canMoveUp = false;
    bool canMoveDown = false;
    MoveButtonColor color = MoveButtonColor::Gray;
    bool operator==(const MoveButtons&) const = default;
  };

  LineupPositionOrderCollectionView() = default;
  LineupPositionOrderCollectionView(const LineupPositionOrderCollectionView&) = delete;
  LineupPositionOrderCollectionView& operator=(const LineupPositionOrderCollectionView&) = delete;
  // A running move's completion points at the list.
  ~LineupPositionOrderCollectionView() {
    if (_moveSequence && _moveSequence.IsActive()) _moveSequence.Kill();
  }

  void SetPosition(Players::Player::Position position) { _position = position; }
  Players::Player::Position position() const noexcept { return _position; }
  void SetDataSource(LineupPositionOrderData models);
  const LineupPositionOrderData& data() const noexcept { return _data; }
  // The Roster section's players in row order, as a new list.
  std::vector<Players::UserPlayerViewModelPtr> GetDataSource() const;
  bool isDirty() const noexcept { return _isDirty; }
  std::int32_t amountOfStarters() const noexcept { return _amountOfStarters; }

  // Cells.
  MoveButtons MoveButtonsOf(std::size_t rosterRow) const;
  // A collection player may take the roster row unless a roster row holds a card of its person.
  bool CanSubstitute(std::size_t collectionRow) const;
  // The 1-based number of the row a substitute takes (the replace title's argument).
  std::int32_t SubstituteTargetNumber() const { return static_cast<std::int32_t>(Rows(Players::UserPlayer::Location::Roster).size()); }
  bool IsActionsContainerShown(Players::UserPlayer::Location section, std::size_t row) const;

  void MoveUp(std::size_t rosterRow);
  void MoveDown(std::size_t rosterRow);
  // Puts collection row `collectionRow` into the last roster row; nothing without a roster row.
  void Substitute(std::size_t collectionRow);
  void AutoOrderDataSource();
  // A tap on a cell of either section.
  void SelectItem(Players::UserPlayer::Location section, std::size_t row);

  Engine::Event<Players::UserPlayerViewModelPtr> onPlayerSelected;

 private:
  LineupPositionOrderRows& Rows(Players::UserPlayer::Location location) { return _data[location]; }
  const LineupPositionOrderRows& Rows(Players::UserPlayer::Location location) const;
  void Exchange(std::size_t a, std::size_t b);

  LineupPositionOrderData _data;
  Players::Player::Position _position = Players::Player::Position::Unknown;
  bool _isDirty = false;
  std::int32_t _amountOfStarters = 0;
  // Rows whose action containers are hidden while a substitution moves.
  std::vector<std::pair<Players::UserPlayer::Location, std::size_t>> _hiddenContainers;
  Engine::Sequence _moveSequence;
};

// The editor's view: the list, its content's canvas group and the auto-order button.
//   DidLoadData    the list's position from the first roster row's player, then its data
//   auto-order     the button busy; the content fades out (0.2 s), the list orders itself, the
//                  content fades back in (0.2 s; the button's busy state ends with it) and
//                  onAutoOrder is raised
class LineupPositionOrderView : public Orvex::Presentation::BaseViewControllerView, public ILineupPositionOrderView {
 public:
  static constexpr float kFadeDuration = 0.2f;

  void DidLoadData(LineupPositionOrderData models) override;
  void DidTapAutoOrder();
  void AddListeners() override;
  void RemoveListeners() override;

  const std::shared_ptr<LineupPositionOrderCollectionView>& collectionView() const noexcept { return _collectionView; }
  void SetCollectionView(std::shared_ptr<LineupPositionOrderCollectionView> list) { _collectionView = std::move(list); }

  Engine::Event<> onAutoOrder;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _collectionViewContentCanvasGroup;
  Engine::ComponentRef<UI::BaseButton> _autoOrderButton;

 private:
  std::shared_ptr<LineupPositionOrderCollectionView> _collectionView = std::make_shared<LineupPositionOrderCollectionView>();
  Engine::Event<>::Token _autoOrderToken = 0;
};

// The editor's screen logic: the position from the context, the load, the auto-order and the
// completion on close. It works on the list it is given (the view's), or on its own.
class LineupPositionOrderScreen {
 public:
  LineupPositionOrderScreen(std::shared_ptr<ILineupPositionOrderPresenter> presenter, std::shared_ptr<Orvex::Core::Dictionary> context,
                            std::shared_ptr<LineupPositionOrderCollectionView> list = nullptr);
  ~LineupPositionOrderScreen();

  // When the view has loaded: the list's position and the load.
  Engine::Task<void> ViewDidLoad();
  // The auto-order button: orders the list and tells the presenter.
  void DidTapAutoOrder();
  // When destroyed: the completion with the roster rows, only after a change.
  void OnDestroy();

 private:
  std::shared_ptr<LineupPositionOrderCollectionView> _list;

 public:
  LineupPositionOrderCollectionView& collectionView;
  // Where a tapped player leads: the player and the initial tab index 0.
  std::function<void(std::shared_ptr<Orvex::Core::Dictionary>)> openPlayer;

 private:
  std::shared_ptr<ILineupPositionOrderPresenter> _presenter;
  std::shared_ptr<Orvex::Core::Dictionary> _context;
  std::uint64_t _selectionToken = 0;
  bool _destroyed = false;
};

}  // namespace VNT::Playbook
