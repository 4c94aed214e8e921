#pragma once
// The position screen: one position's roster cards in depth order and its substitutes (collection
// cards, best first, paged). Dragging a card onto another swaps them; nothing is stored while the
// screen is open. On close the roster list goes to the "completion" — only once it has loaded.
//
//   presenter   owned players with cards, the line-up and the starter limits together; the
//               position's players without collection copies of a roster card; the substitutes
//               by rating (descending, stable), the roster by depth; failure: failed state.
//               A bought player or a substitution reloads the position of that player's card.
//   switching   two collection cards: refused; one person: allowed; a collection card whose person
//               is in the roster: refused; a roster target: allowed; a roster holding the target's
//               person: refused; otherwise allowed
//   paging      last page = round(content / viewport) − 1, halves to even; a viewport without width
//               has no pages
//   drag        the pointer delta divided by the canvas scale moves the card
//   lists       one section each; a Roster item gets a roster card (rank from 1, " Starter" and the
//               highlighted style within the position's starters), any other a substitute's card;
//               a swap inside a list keeps the cells, a player taking another's place rebinds
//               that cell; a reload of the substitutes works out the pages at the end of the frame
//
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/navigation/BaseDeeplinkButton.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/IView.h"
#include "game/market/logic/MarketMessages.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/presentation/lineup/DragDropComponent.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Playbook {

class PlayerCardDragDropComponent : public DragDropComponent<Players::UserPlayerBindableView> {};

class ILineupPositionView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetPlayer(Players::UserPlayerViewModelPtr player) = 0;
  virtual void DidLoadRoster(std::vector<Players::UserPlayerViewModelPtr> roster, StartingLimits amountOfStarters) = 0;
  virtual void DidLoadSubstitutes(std::vector<Players::UserPlayerViewModelPtr> substitutes) = 0;
};

class ILineupPositionPresenter : public virtual Orvex::Presentation::IPresenter<ILineupPositionView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(Players::Player::Position position) = 0;
};

class LineupPositionPresenter final : public Orvex::Presentation::Presenter<ILineupPositionView>,
                                      public ILineupPositionPresenter,
                                      public Orvex::Core::ISubscriber<Market::MarketPlayerBoughtMessage>,
                                      public Orvex::Core::ISubscriber<Players::UserPlayerSubstitutedMessage> {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Players::IPlayerViewModelCollection,
                                         Players::IUserPlayerGetAllWithContentAction, ILineupGetAction, Players::IUserPlayerViewModelMapper,
                                         IStartingLimitsGetByActiveFormationsAction, Account::IFranchise>;
  LineupPositionPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Players::IPlayerViewModelCollection> playerViewModelCollection,
                          std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                          std::shared_ptr<ILineupGetAction> lineupGetAction, std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper,
                          std::shared_ptr<IStartingLimitsGetByActiveFormationsAction> startingLimitsAction,
                          std::shared_ptr<Account::IFranchise> franchise)
      : Presenter(std::move(messageBus)),
        _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
        _lineupGetAction(std::move(lineupGetAction)),
        _mapper(std::move(mapper)),
        _startingLimitsGetByActiveFormationsAction(std::move(startingLimitsAction)),
        _franchise(std::move(franchise)),
        _playerViewModelCollection(std::move(playerViewModelCollection)) {}

  Engine::Task<void> LoadDataAsync(Players::Player::Position position) override;
  void OnMessage(const Market::MarketPlayerBoughtMessage& message) override { ReloadFor(message.userPlayer); }
  void OnMessage(const Players::UserPlayerSubstitutedMessage& message) override { ReloadFor(message.userPlayerA); }

 private:
  void ReloadFor(const Players::UserPlayerPtr& player);

  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<ILineupGetAction> _lineupGetAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;
  std::shared_ptr<IStartingLimitsGetByActiveFormationsAction> _startingLimitsGetByActiveFormationsAction;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Players::IPlayerViewModelCollection> _playerViewModelCollection;
};

namespace LineupPositionRules {
// Whether dropping `dragged` onto `target` may swap them, against the roster list on screen.
bool IsSwitchAllowed(const Players::UserPlayerViewModelPtr& dragged, const Players::UserPlayerViewModelPtr& target,
                     const std::vector<Players::UserPlayerViewModelPtr>& roster);
// The last page's index; −1 (no page) for a viewport without width.
std::int32_t TotalPages(float contentWidth, float viewportWidth);
// The canvas scaler's factor for matching width or height.
float CanvasScale(Engine::Vector2 screen, Engine::Vector2 referenceResolution, float matchWidthOrHeight);
}  // namespace LineupPositionRules

using PositionCard = DragDropComponent<Players::UserPlayerBindableView>;
using PositionCardHandler = IDragDropHandler<PositionCard>;

// A roster card: its rank from 1 (with " Starter" for a starter) and the starter style.
class LineupPositionRosterCollectionViewCell final
    : public Orvex::CollectionView::BaseCollectionViewCell<Players::UserPlayerViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Players::UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                 bool isStarter);
  void SetDragDropHandler(std::weak_ptr<PositionCardHandler> handler);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<PlayerCardDragDropComponent> _dragDropComponent;
  Engine::ComponentRef<Orvex::UI::UITextView> _ordinalTextView;
  Engine::LocalizedString _rankLocalization;  // one argument: the rank from 1
};

// A substitute's card.
class LineupPositionCollectionCollectionViewCell final
    : public Orvex::CollectionView::BaseCollectionViewCell<Players::UserPlayerViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Players::UserPlayerViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;
  void SetDragDropHandler(std::weak_ptr<PositionCardHandler> handler);

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<PlayerCardDragDropComponent> _dragDropComponent;
};

// One of the screen's two lists (one section): a Roster item gets a roster card, any other a
// substitute's card; every card's drag goes to the list's handler.
class LineupPositionCollectionView final
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Players::UserPlayerViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, Players::UserPlayerViewModelPtr>;
  using Base::SetDataSource;
  void SetDataSource(std::vector<Players::UserPlayerViewModelPtr> players);
  void SetHandler(std::weak_ptr<PositionCardHandler> handler) { _handler = std::move(handler); }
  void SetAmountOfStarters(StartingLimits amountOfStarters) { _amountOfStarters = std::move(amountOfStarters); }
  // The list's items now, as a new list.
  std::vector<Players::UserPlayerViewModelPtr> GetDataSource() const;
  // Exchanges the two players' places (by owned-player id) when both are listed; the cells stay
  // as they are (the dropped cards already show their new players).
  void SubstitutePlayers(const Players::UserPlayerViewModelPtr& a, const Players::UserPlayerViewModelPtr& b);
  // Puts `in` at the place of `out` (by owned-player id) and binds that one cell again.
  void UpdatePlayer(const Players::UserPlayerViewModelPtr& out, const Players::UserPlayerViewModelPtr& in);
  // Whether the row is within the starters allowed for its card's position.
  bool IsStarter(std::size_t row) const;

 protected:
  bool SectionHasHeader(std::int32_t) override { return false; }
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;

 private:
  Players::UserPlayerViewModelPtr* MutableItem(std::int64_t id, std::size_t* row);

  std::weak_ptr<PositionCardHandler> _handler;
  StartingLimits _amountOfStarters;
};

// The position screen's view: the two lists and the drop logic (the handler of every card on it).
// Cards are found under the pointer through `raycast` (the event system's unless one is given).
class LineupPositionView : public Orvex::Presentation::UIViewController::View,
                           public ILineupPositionView,
                           public IDragDropHandler<DragDropComponent<Players::UserPlayerBindableView>> {
 public:
  enum class State { Idle = 0, Dragging = 1, Selecting = 2 };
  using Card = DragDropComponent<Players::UserPlayerBindableView>;

  LineupPositionView() { _raycastBuffer.reserve(20); }

  virtual Engine::Sequence GenerateAppearSequence() { return Engine::Tweening::Sequence(); }
  virtual Engine::Sequence GenerateDisappearSequence() { return Engine::Tweening::Sequence(); }

  // Binds the card; the subtitle and the buy text name the player's position.
  void SetPlayer(Players::UserPlayerViewModelPtr player) override;
  void DidLoadRoster(std::vector<Players::UserPlayerViewModelPtr> roster, StartingLimits starters) override;
  void DidLoadSubstitutes(std::vector<Players::UserPlayerViewModelPtr> substitutes) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override { _failedToLoad = true; }
  bool failedToLoad() const noexcept { return _failedToLoad; }
  const Players::UserPlayerViewModelPtr& player() const noexcept { return _player; }
  void Substitute(const Players::UserPlayerViewModelPtr& a, const Players::UserPlayerViewModelPtr& b);
  void SetIdle();
  // The screen's canvas group: interactable and blocking touches, or neither.
  void SetInteractable(bool isInteractable);
  State state() const noexcept { return _state; }
  bool rosterLoaded() const noexcept { return _rosterLoaded; }
  // A click on the view itself while a card is lifted: the card goes back.
  void OnViewClick();

  void OnClick(Engine::PointerEventData&, Card&) override {}
  void OnPointerDown(Engine::PointerEventData& eventData, Card& card) override;
  void OnPointerUp(Engine::PointerEventData& eventData, Card& card) override;
  void OnBeginDrag(Engine::PointerEventData& eventData, Card& card) override;
  void OnDrag(Engine::PointerEventData& eventData, Card& card) override;
  void OnEndDrag(Engine::PointerEventData& eventData, Card& card) override;

  // The card under the pointer other than the dragged one, or none.
  Card* FindTarget(const Engine::PointerEventData& eventData);

  LineupPositionCollectionView* rosterCollectionView() const noexcept { return _rosterCollectionView.get(); }
  LineupPositionCollectionView* substitutesCollectionView() const noexcept { return _substitutesCollectionView.get(); }
  Engine::CanvasGroup* canvasGroup() const noexcept { return _canvasGroup.get(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  Engine::ComponentRef<LineupPositionCollectionView> _rosterCollectionView;
  Engine::ComponentRef<LineupPositionCollectionView> _substitutesCollectionView;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  Engine::ComponentRef<Orvex::Presentation::BaseDeeplinkButton> _marketDeepLink;
  Engine::ComponentRef<Orvex::UI::UITextView> _subtitleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _buyNewPlayerTextView;
  Engine::LocalizedString _subtitleLocalizedString;     // one argument: the position's title
  Engine::LocalizedString _buyNewPlayerLocalizedString;  // one argument: the position's title
  std::shared_ptr<Players::IPlayerPositionCollection> _playerLocalizedPositionCollection;
  std::function<void(const Engine::PointerEventData&, std::vector<Engine::RaycastResult>&)> raycast;
  Engine::RectTransform* _dragContainer = nullptr;
  Engine::Vector2 screenSize{1080, 1920};
  Engine::Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  // The substitutes' paging: previous and next turn the scroll view one page; after each page
  // change and each substitutes load, at the end of that frame, the last page is worked out and
  // the buttons follow it (previous above page 0, next while a page follows).
  Engine::ComponentRef<UI::BaseButton> _previousButton;
  Engine::ComponentRef<UI::BaseButton> _nextButton;
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _substitutesScrollView;
  void UpdatePaging();
  std::int32_t totalPages() const noexcept { return _totalPages; }

  Engine::Vector3 _resetScaleValue{1, 1, 1};
  float _resetScaleDuration = 0.2f;
  Engine::Vector3 _hitScaleValue{0.95f, 0.95f, 0.95f};
  float _hitScaleDuration = 0.2f;
  Card* _currentDragDropComponent = nullptr;
  Card* _hitDragDropComponent = nullptr;

 private:
  void SwitchCards(Card& dragged, Card& target);
  Card* CachedCardAtOrAbove(const Engine::GameObject* object);
  void TurnPage(std::int32_t delta);
  void UpdatePagingAtEndOfFrame();

 protected:
  void Awake() override;
  // Finds the scene's canvas scaler (the drag scale follows it and the screen) and clears the drag.
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::ComponentRef<Engine::CanvasScaler> _canvasScaler;
  std::int32_t _totalPages = 0;
  Engine::Event<>::Token _previousToken = 0, _nextToken = 0;
  Engine::Event<std::int32_t, std::int32_t>::Token _pageToken = 0;
  Engine::Event<>::Token _reloadToken = 0;

  std::vector<Engine::RaycastResult> _raycastBuffer;
  // The card at or above each hit object seen while the hierarchy stayed as it is (a drag asks it
  // of the same few objects on every move).
  struct HitCard {
    const Engine::GameObject* object;
    Card* card;
  };
  std::vector<HitCard> _hitCards;
  std::uint64_t _hitCardsHierarchy = 0;
  Engine::Tween _tapTween;
  bool _hasMovedSinceInitialTouch = false;
  bool _rosterLoaded = false;
  bool _failedToLoad = false;
  Players::UserPlayerViewModelPtr _player;
  State _state = State::Idle;
};

// The screen's life: the player from the context, the load, the completion on close.
class LineupPositionScreen {
 public:
  LineupPositionScreen(std::shared_ptr<ILineupPositionPresenter> presenter, std::shared_ptr<Orvex::Core::Dictionary> context,
                       std::shared_ptr<LineupPositionView> view);
  ~LineupPositionScreen();
  Engine::Task<void> ViewDidLoad();
  // Hands the roster to the completion once it has loaded; never an unloaded list.
  void OnDestroy();
  bool failed() const noexcept { return _failed; }

 private:
  std::shared_ptr<ILineupPositionPresenter> _presenter;
  std::shared_ptr<Orvex::Core::Dictionary> _context;
  std::shared_ptr<LineupPositionView> _view;
  bool _failed = false;
  bool _destroyed = false;
};

}  // namespace VNT::Playbook

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Players::UserPlayerViewModelPtr>;
}  // namespace Orvex::CollectionView
