#pragma once
// What the two sets of assign views share (the experience's, embedded in the pack experience, and
// the plain pack screens'): the cell choice, the player cell, the collection's destination
// bookkeeping and the screen view's description. The sets differ only where their templates take
// a parameter or a subclass answers a hook.
//
// Player cell (PackAssignPlayerCell<TEntry, TButton>)
//   wake       roster→collection and quick-sell→collection set Collection, collection→roster sets
//              Roster, collection→quick-sell sets QuickSell; then the message bus is injected.
//   Configure(model, path, animate, onTypeChanged, canSendToRoster)   the card, the roster flag
//              (collection→roster `LightBlue` when allowed, else `Gray`), the destination's state
//              (snapped, or the appear sequence of the path's parity after `_appearDelayPerCard` ×
//              running index), the quick-sell text ("-" and the sell button off for a non-sellable
//              player, else the currency's format of the price) and the stat difference.
//   swipes     step through [Roster, Collection, QuickSell], down towards QuickSell, up towards
//              Roster, clamped; a step onto QuickSell of a non-sellable player is ignored.
//   SetDestination   the same: nothing; Roster while not allowed: a `High` toast
//              "<prefix>.PositionAlreadySubstituted" (an upgrade) or "<prefix>.NotAnUpgrade" with
//              the "Pack_Assign" texts; otherwise written, the transition plays, the callback runs.
// Collection (PackAssignCollectionLogic<TBase, TEntry>)
//   HandleOnTypeChanged(path, destination)   written into the entry and its row; the locked
//              positions recomputed from the section's Roster entries; the changed cell only gets
//              its roster flag, every other visible cell is configured again; onDataSourceUpdated.
//   Only a change recomputes the locks, so before the first every player may go to the roster.
// Main thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/core/SharedInterfaceCloneRemap.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/IndexPath.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/contracts/IToastView.h"
#include "game/content/VNTEntityType.h"
#include "game/packs/experience/presentation/PackAssignSteps.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/UserPlayerBindableView.h"
#include "game/players/presentation/status/PlayerStatusDialog.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Packs {

using PackAssignSequencer = std::shared_ptr<Engine::IAnimationSequenceController>;

// The cell an entry is shown by.
enum class PackAssignCellKind : std::int32_t { Player, Video, EntityReference, Generic, Currency, Item };

// The experience set: a coin stack of the video currency is a video slot.
PackAssignCellKind ChooseExperienceAssignCell(Orvex::Content::VNTEntityType type, bool isVideoCurrencyCoinStack);
// The plain set.
PackAssignCellKind ChoosePlainAssignCell(Orvex::Content::VNTEntityType type);

// Players bound for the collection: what the description counts.
template <class TEntryPtr>
std::int32_t CountCollectionPlayers(const std::vector<TEntryPtr>& entries) {
  return static_cast<std::int32_t>(std::count_if(entries.begin(), entries.end(), [](const TEntryPtr& entry) {
    return entry && entry->entityType == Orvex::Content::VNTEntityType::Player && entry->destination == PackAssignDestination::Collection;
  }));
}

template <class TEntryPtr>
Players::Player::Position CardPosition(const TEntryPtr& entry) {
  const auto& player = entry ? entry->userPlayerViewModel : nullptr;
  return player && player->content ? player->content->position : Players::Player::Position::Unknown;
}

// The card positions of the Roster-bound entries, in list order.
template <class TEntryPtr>
std::vector<Players::Player::Position> RosterPositions(const std::vector<TEntryPtr>& entries) {
  std::vector<Players::Player::Position> positions;
  for (const auto& entry : entries)
    if (entry && entry->destination == PackAssignDestination::Roster) positions.push_back(CardPosition(entry));
  return positions;
}

namespace internal {
// Builds, delays and plays a controller's sequence; a missing controller completes at once.
Engine::Sequence PlayAssignSequence(const PackAssignSequencer& controller, float delay, bool complete, Engine::TweenCallback onComplete = {});
void SetGroupEnabled(Engine::CanvasGroup* group, bool enabled);
// The quick-sell currency's format of the amount (its plain number without the currency).
std::string FormatQuickSellPrice(const Orvex::Economy::CurrencyIdentifier& currency, std::int64_t amount);
bool IsNonSellable(const Players::UserPlayerViewModelPtr& player);
}  // namespace internal

// The parts of a video slot (the experience's video cell, the plain set's currency cell) and its
// reveal after a watched video: the card shown (alpha 1), the video button off, the video image
// clear, the new player bound, the reveal sequence played; `onComplete` at its end.
struct PackAssignVideoSlot {
  PackAssignVideoSlot() = default;
  // A slot copied with its cell reveals through the copy's own sequence.
  PackAssignVideoSlot(const PackAssignVideoSlot& other)
      : _playerCardCanvasGroup(other._playerCardCanvasGroup), _videoImage(other._videoImage), _videoButton(other._videoButton),
        userPlayerBindableView(other.userPlayerBindableView), _revealSequence(other._revealSequence), playing(other.playing) {
    Engine::RepointSharedInterfaceOnCopy(_revealSequence);
  }
  PackAssignVideoSlot& operator=(const PackAssignVideoSlot&) = default;

  Engine::ComponentRef<Engine::CanvasGroup> _playerCardCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIImageView> _videoImage;
  Engine::ComponentRef<UI::BaseButton> _videoButton;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerBindableView;
  PackAssignSequencer _revealSequence;

  void Reveal(const Players::UserPlayerViewModelPtr& player, Engine::TweenCallback onComplete);
  Engine::Sequence playing;
};

template <class TEntry, class TButton>
class PackAssignPlayerCell : public Orvex::CollectionView::BaseCollectionViewCell<std::shared_ptr<TEntry>>,
                             public Orvex::Core::IInjectable {
  using CellBase = Orvex::CollectionView::BaseCollectionViewCell<std::shared_ptr<TEntry>>;

 public:
  using Destination = PackAssignDestination;
  using TypeChanged = std::function<void(Orvex::CollectionView::IndexPath, Destination)>;
  using CellBase::Configure;

  PackAssignPlayerCell() = default;
  PackAssignPlayerCell(const PackAssignPlayerCell& other)
      : CellBase(other),
        _rosterToCollectionButton(other._rosterToCollectionButton),
        _collectionToRosterButton(other._collectionToRosterButton),
        _quickSellToCollectionButton(other._quickSellToCollectionButton),
        _collectionToQuickSellButton(other._collectionToQuickSellButton),
        _quickSellValueTextView(other._quickSellValueTextView),
        _mainStatDifferenceIndicator(other._mainStatDifferenceIndicator),
        userPlayerCardBindableView(other.userPlayerCardBindableView),
        _appearDelayPerCard(other._appearDelayPerCard),
        _currencyIdentifier(other._currencyIdentifier),
        _toRosterSequence(other._toRosterSequence),
        _toQuickSellSequence(other._toQuickSellSequence),
        _toCollectionSequence(other._toCollectionSequence),
        _appearOddSequence(other._appearOddSequence),
        _appearEvenSequence(other._appearEvenSequence) {
    // A cell copied from its template plays the sequences of its own tree.
    for (auto* sequence : {&_toRosterSequence, &_toQuickSellSequence, &_toCollectionSequence, &_appearOddSequence, &_appearEvenSequence})
      Engine::RepointSharedInterfaceOnCopy(*sequence);
  }

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) { _messageBus = std::move(messageBus); }

  void Configure(std::shared_ptr<TEntry> model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear,
                 TypeChanged onTypeChanged, bool canSendToRoster) {
    CellBase::Configure(model, indexPath, false);
    _onTypeChanged = std::move(onTypeChanged);
    const auto& player = model ? model->userPlayerViewModel : nullptr;
    if (auto* card = userPlayerCardBindableView.get()) card->Bind(player);
    SetCanSendToRoster(canSendToRoster);
    ConfigureOrAppear(shouldAnimateAppear, indexPath);
    ApplyQuickSellText();
    if (auto* indicator = _mainStatDifferenceIndicator.get(); indicator && player) indicator->Bind(player);
  }

  void SetCanSendToRoster(bool value) {
    _canSendToRoster = value;
    _rosterButtonColor = value ? TButton::ButtonColor::LightBlue : TButton::ButtonColor::Gray;
    if (auto* button = _collectionToRosterButton.get()) button->SetColor(_rosterButtonColor);
  }

  void HandleOnSwipeUp() { Step(-1); }
  void HandleOnSwipeDown() { Step(+1); }

  void SetDestination(Destination next) {
    const auto& model = this->_model;
    if (!model || model->destination == next) return;
    if (next == Destination::Roster && !_canSendToRoster) {
      PublishLockedToast();
      return;
    }
    model->destination = next;
    ConfigureState(next, false);
    if (_onTypeChanged) _onTypeChanged(this->_indexPath, next);
  }

  void PrepareForReuse() override {
    CellBase::PrepareForReuse();
    for (auto* sequence : {&_toRosterPlaying, &_toQuickSellPlaying, &_toCollectionPlaying})
      if (*sequence && sequence->IsActive()) sequence->Kill(false);
  }

  bool canSendToRoster() const noexcept { return _canSendToRoster; }
  typename TButton::ButtonColor rosterButtonColor() const noexcept { return _rosterButtonColor; }
  const std::shared_ptr<TEntry>& model() const noexcept { return this->_model; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<TButton> _rosterToCollectionButton;
  Engine::ComponentRef<TButton> _collectionToRosterButton;
  Engine::ComponentRef<TButton> _quickSellToCollectionButton;
  Engine::ComponentRef<TButton> _collectionToQuickSellButton;
  Engine::ComponentRef<Orvex::UI::UITextView> _quickSellValueTextView;
  Engine::ComponentRef<Players::PlayerMainStatDifferenceIndicator> _mainStatDifferenceIndicator;
  Engine::ComponentRef<Players::UserPlayerBindableView> userPlayerCardBindableView;
  float _appearDelayPerCard = 0.15f;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;
  PackAssignSequencer _toRosterSequence;
  PackAssignSequencer _toQuickSellSequence;
  PackAssignSequencer _toCollectionSequence;
  PackAssignSequencer _appearOddSequence;
  PackAssignSequencer _appearEvenSequence;

 protected:
  // "PackExperienceAssignPlayerCollectionViewCell" or "PackAssignPlayerCollectionViewCell".
  virtual std::string ToastPrefix() const = 0;
  // After the quick-sell button's interactability was set on a configure.
  virtual void DidApplyQuickSell(TButton&) {}

  void Awake() override {
    CellBase::Awake();
    Wire(_rosterToCollectionButton.get(), Destination::Collection);
    Wire(_quickSellToCollectionButton.get(), Destination::Collection);
    Wire(_collectionToRosterButton.get(), Destination::Roster);
    Wire(_collectionToQuickSellButton.get(), Destination::QuickSell);
    if (Orvex::Core::DependencyContainer::Instance().IsRegistered(Engine::TypeOf<Orvex::Core::IMessageBus>()))
      Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  }
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override { methods.Add(&PackAssignPlayerCell::Constructor); }

 private:
  void Wire(TButton* button, Destination destination) {
    if (!button) return;
    std::weak_ptr<PackAssignPlayerCell> weak = this->template SharedAs<PackAssignPlayerCell>();
    button->onClick.Add([weak, destination] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->SetDestination(destination);
    });
  }

  void ShowButtons(Destination destination) {
    auto enable = [](TButton* button, bool enabled) {
      if (button) internal::SetGroupEnabled(button->_rootCanvasGroup.get(), enabled);
    };
    enable(_collectionToRosterButton.get(), destination == Destination::Collection);
    enable(_collectionToQuickSellButton.get(), destination == Destination::Collection);
    enable(_rosterToCollectionButton.get(), destination == Destination::Roster);
    enable(_quickSellToCollectionButton.get(), destination == Destination::QuickSell);
  }

  void ConfigureState(Destination destination, bool autoComplete) {
    ShowButtons(destination);
    switch (destination) {
      case Destination::Collection:
        _toCollectionPlaying = internal::PlayAssignSequence(_toCollectionSequence, 0, autoComplete);
        break;
      case Destination::Roster:
        _toRosterPlaying = internal::PlayAssignSequence(_toRosterSequence, 0, autoComplete);
        break;
      case Destination::QuickSell:
        _toQuickSellPlaying = internal::PlayAssignSequence(_toQuickSellSequence, 0, autoComplete);
        break;
      default:
        throw Engine::ArgumentOutOfRangeException("destination", std::to_string(static_cast<std::int32_t>(destination)));
    }
  }

  void ConfigureOrAppear(bool animate, const Orvex::CollectionView::IndexPath& indexPath) {
    const Destination destination = this->_model ? this->_model->destination : Destination::Collection;
    if (!animate) {
      ConfigureState(destination, true);
      return;
    }
    ShowButtons(destination);
    const bool odd = (indexPath.index & 1) != 0;
    _appearPlaying = internal::PlayAssignSequence(odd ? _appearOddSequence : _appearEvenSequence,
                                                  _appearDelayPerCard * static_cast<float>(indexPath.index), false);
  }

  void ApplyQuickSellText() {
    const auto& model = this->_model;
    const bool nonSellable = model && internal::IsNonSellable(model->userPlayerViewModel);
    if (auto* text = _quickSellValueTextView.get())
      text->SetText(nonSellable ? std::string("-") : internal::FormatQuickSellPrice(_currencyIdentifier, model ? model->quickSellPrice : 0));
    if (auto* button = _collectionToQuickSellButton.get()) {
      button->SetInteractable(!nonSellable);
      DidApplyQuickSell(*button);
    }
  }

  void Step(int direction) {
    const auto& model = this->_model;
    if (!model) return;
    static constexpr Destination kTypes[] = {Destination::Roster, Destination::Collection, Destination::QuickSell};
    int position = 0;
    for (int i = 0; i < 3; ++i)
      if (kTypes[i] == model->destination) position = i;
    const int next = std::clamp(position + direction, 0, 2);
    if (kTypes[next] == Destination::QuickSell && internal::IsNonSellable(model->userPlayerViewModel)) return;
    SetDestination(kTypes[next]);
  }

  void PublishLockedToast() {
    if (!_messageBus) return;
    const auto& player = this->_model ? this->_model->userPlayerViewModel : nullptr;
    const bool upgrade = player && player->isUpgrade;
    Orvex::Presentation::DisplayToastMessage toast;
    toast.id = ToastPrefix() + (upgrade ? ".PositionAlreadySubstituted" : ".NotAnUpgrade");
    toast.priority = Orvex::Presentation::OverlayPriority::High;
    const Engine::LocalizedString text("Pack_Assign", upgrade ? "Assign_Item_Toast_PositionAlreadySubstituted"
                                                                          : "Assign_Item_Toast_NotAnUpgrade");
    toast.builder = [text](Orvex::Presentation::IToastView& view) { view.SetText(text, {}); };
    _messageBus->Publish(toast);
  }

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  bool _canSendToRoster = false;
  typename TButton::ButtonColor _rosterButtonColor = TButton::ButtonColor::Gray;
  TypeChanged _onTypeChanged;
  Engine::Sequence _toRosterPlaying;
  Engine::Sequence _toQuickSellPlaying;
  Engine::Sequence _toCollectionPlaying;
  Engine::Sequence _appearPlaying;
};

// The destination bookkeeping of both assign collections over their bases: one section (key 0)
// of entries in the presenter's order. `TPlayerCell` is the set's player cell.
template <class TBase, class TEntry, class TPlayerCell>
class PackAssignCollectionLogic : public TBase {
 public:
  using EntryPtr = std::shared_ptr<TEntry>;
  using EntryList = std::vector<EntryPtr>;
  using Destination = PackAssignDestination;

  Engine::Event<> onDataSourceUpdated;

  // The first section's list (empty before any data).
  EntryList GetDataSource() const {
    if (this->SectionCount() == 0) return {};
    const auto& list = this->GetValuesInSection(0);
    return list ? *list : EntryList{};
  }
  const std::vector<Players::Player::Position>& lockedPositions() const noexcept { return _lockedPositions; }

  void HandleOnTypeChanged(Orvex::CollectionView::IndexPath indexPath, Destination destination) {
    if (!this->Exists(indexPath)) return;
    const auto& list = this->GetValuesInSection(indexPath.section);
    auto& entry = (*list)[static_cast<std::size_t>(indexPath.row)];
    if (entry) entry->destination = destination;
    _lockedPositions = RosterPositions(*list);
    for (const auto& visible : std::vector<Orvex::CollectionView::IndexPath>(this->visibleIndexPaths())) {
      if (visible.section == indexPath.section && visible.row == indexPath.row) {
        if (auto cell = this->template Dequeue<TPlayerCell>(visible)) cell->SetCanSendToRoster(CanSendToRoster(cell->model()));
      } else {
        this->GetCellForIndexPath(visible);
      }
    }
    onDataSourceUpdated.Raise();
  }

  // ---- Editor data ----------------------------------------------------------------------------
  float _cellWidth = 300.0f;

 protected:
  bool CanSendToRoster(const EntryPtr& entry) const {
    const auto position = CardPosition(entry);
    return std::find(_lockedPositions.begin(), _lockedPositions.end(), position) == _lockedPositions.end();
  }

  typename TPlayerCell::TypeChanged TypeChangedCallback() {
    std::weak_ptr<PackAssignCollectionLogic> weak = this->template SharedAs<PackAssignCollectionLogic>();
    return [weak](Orvex::CollectionView::IndexPath path, Destination destination) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleOnTypeChanged(path, destination);
    };
  }

  std::shared_ptr<typename TBase::Cell> ConfigurePlayerCell(const Orvex::CollectionView::IndexPath& indexPath, const EntryPtr& entry) {
    auto cell = this->template Dequeue<TPlayerCell>(indexPath);
    if (cell) cell->Configure(entry, indexPath, this->_shouldAnimateAppearingCells(), TypeChangedCallback(), CanSendToRoster(entry));
    return cell;
  }

  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override {
    const auto* content = this->contentTransform.get();
    return {_cellWidth, this->_layout && content ? this->_layout->GetDesiredInsetSize(*content) : 0.0f};
  }

  std::vector<Players::Player::Position> _lockedPositions;
};

}  // namespace VNT::Packs
