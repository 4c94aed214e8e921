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
//   list        a collection view with a header per section (the editor's Roster / Collection
//               titles); moves exchange two roster players in one animated batch (rows keep flags
//               and index); a substitution puts a collection player into the last roster row and
//               the roster player into its row (flags exchanged with the rows), the two cells'
//               action containers faded out until the batch's move ends, then faded in and the
//               Collection section rebound; the automatic ordering keeps the best card of each
//               person and reloads the list, animated
//   cells       roster: rank and starter style, move buttons (Gray, Blue on the first row);
//               collection: the replace title with the roster row count, the button disabled (with
//               the already-in-roster toast) while the person has a roster card
//
// Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/cells/PlayerCardCells.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

// (player, isStarter, index): the line-up cell's item.
using LineupPositionOrderRow = UI::LineupCellItem;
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

// The action containers of both cells: faded in from 0 or out from 1 (0.2 s), opaque after reuse.
class ILineupPositionOrderActionContainer {
 public:
  using Action = std::function<void(const Orvex::CollectionView::IndexPath&)>;
  virtual ~ILineupPositionOrderActionContainer() = default;
  virtual void SetActions(std::vector<Action> actions) = 0;
  virtual void ShowActionsContainer() = 0;
  virtual void HideActionsContainer() = 0;
};

// A roster row: the card with rank and starter style, and the two move buttons (actions: move up,
// move down), raised with the cell's current index path.
class LineupPositionOrderRosterCollectionViewCell final : public UI::PlayerCardLineupCollectionViewCell,
                                                          public ILineupPositionOrderActionContainer {
 public:
  static constexpr float kFadeDuration = 0.2f;
  void SetActions(std::vector<Action> actions) override;
  void ShowActionsContainer() override;
  void HideActionsContainer() override;
  void PrepareForReuse() override;
  // Both buttons Gray when moving down is possible, else Blue; then each button's flag.
  void SetMoveButtonInteractable(bool canMoveUp, bool canMoveDown);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _actionContainerCanvasGroup;
  Engine::ComponentRef<UI::BaseButton> _moveUpButton;
  Engine::ComponentRef<UI::BaseButton> _moveDownButton;

 private:
  Action _onMoveUp;
  Action _onMoveDown;
  bool _listening = false;
};

// A collection row: the card and the substitute button titled with the row it would take.
class LineupPositionOrderCollectionCollectionViewCell final : public UI::PlayerCardLineupCollectionViewCell,
                                                              public ILineupPositionOrderActionContainer {
 public:
  static constexpr float kFadeDuration = 0.2f;
  void SetActions(std::vector<Action> actions) override;
  void ShowActionsContainer() override;
  void HideActionsContainer() override;
  void PrepareForReuse() override;
  // The replace title with the 1-based number of the roster row a substitute takes.
  void SetSubstitutePlayerIndex(std::int32_t index);
  void SetInteractable(bool isInteractable);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _actionContainerCanvasGroup;
  Engine::ComponentRef<UI::BaseButton> _substituteButton;
  Engine::ComponentRef<Orvex::UI::UITextView> _replaceButtonTitleTextView;
  Engine::LocalizedString _replaceButtonTitleLocalization;  // one number
  Engine::LocalizedString _alreadyInRosterLocalizedString;

 protected:
  // The toast a tap on the disabled button shows.
  void Awake() override;

 private:
  Action _onSubstitute;
  bool _listening = false;
};

// The header of both sections: the position's header with a title of its own.
class LineupPositionOrderRosterCollectionViewHeader final : public UI::PlayerCollectionViewHeader {
 public:
  void SetTitle(const std::string& title);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _titleView;
};

// The editor's list: a header per section, roster and collection rows, moves and substitutions as
// animated batches, the automatic ordering and the selection of a player.
class LineupPositionOrderCollectionView final
    : public Orvex::CollectionView::BaseCollectionView<Players::UserPlayer::Location, UI::LineupCellItem> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<Players::UserPlayer::Location, UI::LineupCellItem>;
  using Location = Players::UserPlayer::Location;
  using MoveButtonColor = UI::BaseButton::ButtonColor;
  struct MoveButtons {
    bool canMoveUp = false;
    bool canMoveDown = false;
    MoveButtonColor color = MoveButtonColor::Gray;
    bool operator==(const MoveButtons&) const = default;
  };

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _titleRosterLocalizedString;
  Engine::LocalizedString _titleCollectionLocalizedString;

  void SetPosition(Players::Player::Position position) { _position = position; }
  Players::Player::Position position() const noexcept { return _position; }
  using Base::SetDataSource;
  // Roster then Collection (both always present); counts the starters.
  void SetDataSource(LineupPositionOrderData models);
  // A section's live rows (none for a section not shown).
  const LineupPositionOrderRows& RowsOf(Location location) const;
  // The Roster section's players in row order, as a new list.
  std::vector<Players::UserPlayerViewModelPtr> GetDataSource() const;
  bool isDirty() const noexcept { return _isDirty; }
  std::int32_t amountOfStarters() const noexcept { return _amountOfStarters; }

  // The rules the cells show.
  MoveButtons MoveButtonsOf(std::size_t rosterRow) const;
  // A collection player may take the roster row unless a roster row holds a card of its person.
  bool CanSubstitute(std::size_t collectionRow) const;
  Orvex::CollectionView::IndexPath substituteTargetPlayerIndexPath() const;

  void MoveUp(std::size_t rosterRow);
  void MoveDown(std::size_t rosterRow);
  // Puts collection row `collectionRow` into the last roster row; nothing without a roster row.
  void Substitute(std::size_t collectionRow);
  void AutoOrderDataSource();
  // A tap on a cell of either section.
  void SelectItem(Location section, std::size_t row);

  Engine::Event<Players::UserPlayerViewModelPtr> onPlayerSelected;

 protected:
  bool SectionHasHeader(std::int32_t) override { return true; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  LineupPositionOrderRows* MutableRows(Location location);
  std::int32_t SectionOf(Location location) const;
  void Exchange(std::size_t from, std::size_t to);
  void SetContainerShown(const Orvex::CollectionView::IndexPath& indexPath, bool shown);

  Players::Player::Position _position = Players::Player::Position::Unknown;
  bool _isDirty = false;
  std::int32_t _amountOfStarters = 0;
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
  std::shared_ptr<LineupPositionOrderCollectionView> _collectionView;
  Engine::Event<>::Token _autoOrderToken = 0;
};

// The editor's screen logic: the position from the context, the load, the auto-order and the
// completion on close. It works on the list it is given (the view's); without one it only loads.
class LineupPositionOrderScreen {
 public:
  LineupPositionOrderScreen(std::shared_ptr<ILineupPositionOrderPresenter> presenter, std::shared_ptr<Orvex::Core::Dictionary> context,
                            std::shared_ptr<LineupPositionOrderCollectionView> list);
  ~LineupPositionOrderScreen();

  // When the view has loaded: the list's position and the load.
  Engine::Task<void> ViewDidLoad();
  // The auto-order button: orders the list and tells the presenter.
  void DidTapAutoOrder();
  // When destroyed: the completion with the roster rows, only after a change.
  void OnDestroy();

  LineupPositionOrderCollectionView* collectionView() const noexcept { return _list.get(); }
  // Where a tapped player leads: the player and the initial tab index 0.
  std::function<void(std::shared_ptr<Orvex::Core::Dictionary>)> openPlayer;

 private:
  std::shared_ptr<LineupPositionOrderCollectionView> _list;
  std::shared_ptr<ILineupPositionOrderPresenter> _presenter;
  std::shared_ptr<Orvex::Core::Dictionary> _context;
  std::uint64_t _selectionToken = 0;
  bool _destroyed = false;
};

}  // namespace VNT::Playbook

namespace Orvex::CollectionView {
extern template class UICollectionView<VNT::Players::UserPlayer::Location, VNT::UI::LineupCellItem>;
extern template class internal::StatusCollectionView<VNT::Players::UserPlayer::Location, VNT::UI::LineupCellItem>;
extern template class BaseCollectionView<VNT::Players::UserPlayer::Location, VNT::UI::LineupCellItem>;
}  // namespace Orvex::CollectionView
