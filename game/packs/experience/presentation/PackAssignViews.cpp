/*
 * Picks the cell kind for an entry, plays the cells' sequences, prices a quick sale and reveals
 * the player won by a video. The player cell template calls the internal helpers when it is
 * configured or its destination changes, and the video slot's reveal goes through the same
 * sequence helper. Missing parts are skipped or replaced by a fallback.
 */
#include "game/packs/experience/presentation/PackAssignViews.h"

#include "engine/anim/Tweening.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Packs {

using Orvex::Content::VNTEntityType;

// An Item gets the Generic cell here, while the plain set below has a cell for it.
PackAssignCellKind ChooseExperienceAssignCell(VNTEntityType type, bool isVideoCurrencyCoinStack) {
  switch (type) {
    case VNTEntityType::Player:
      return PackAssignCellKind::Player;
    case VNTEntityType::CoinStack:
      return isVideoCurrencyCoinStack ? PackAssignCellKind::Video : PackAssignCellKind::EntityReference;
    case VNTEntityType::TierPointStack:
    case VNTEntityType::Currency:
    case VNTEntityType::Consumable:
    case VNTEntityType::Collectible:
      return PackAssignCellKind::EntityReference;
    default:
      return PackAssignCellKind::Generic;
  }
}

// Coin stacks take the Currency cell whatever their currency, so no video flag is needed.
PackAssignCellKind ChoosePlainAssignCell(VNTEntityType type) {
  switch (type) {
    case VNTEntityType::CoinStack:
    case VNTEntityType::Currency:
      return PackAssignCellKind::Currency;
    case VNTEntityType::Player:
      return PackAssignCellKind::Player;
    case VNTEntityType::Item:
      return PackAssignCellKind::Item;
    default:
      return PackAssignCellKind::Generic;
  }
}

namespace internal {

Engine::Sequence PlayAssignSequence(const PackAssignSequencer& controller, float delay, bool complete, Engine::TweenCallback onComplete) {
  if (!controller) {
    // Runs before this function returns, so the caller has not yet stored the returned sequence.
    if (onComplete) onComplete();
    return {};
  }
  Engine::Sequence sequence = controller->GenerateSequence();
  if (delay > 0) sequence.SetDelay(delay);
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  sequence.Play();
  // Must follow the callback's registration and Play: it jumps to the end state, which is how a
  // reused cell snaps into place.
  if (complete) sequence.Complete();
  return sequence;
}

void SetGroupEnabled(Engine::CanvasGroup* group, bool enabled) {
  if (!group) return;
  if (enabled) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, false);
  else Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}

std::string FormatQuickSellPrice(const Orvex::Economy::CurrencyIdentifier& currency, std::int64_t amount) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies;
  // Checked before Resolve so that a missing registration falls back to plain digits, 1500 giving
  // "1500".
  if (container.IsRegistered(Engine::TypeOf<Orvex::Economy::ICurrencyViewModelCollection>()))
    currencies = container.Resolve<Orvex::Economy::ICurrencyViewModelCollection>();
  auto model = currencies ? currencies->GetByIdentifier(currency.identifier) : nullptr;
  if (!model || !model->definition) return std::to_string(amount);
  return Engine::Format(model->definition->format, {amount}, Engine::Culture::Current());
}

// A missing player or behaviour counts as sellable.
bool IsNonSellable(const Players::UserPlayerViewModelPtr& player) {
  return player && player->behaviour && player->behaviour->id == Orvex::Content::BehaviourIdentifierConstants::Unsellable;
}

}  // namespace internal

void PackAssignVideoSlot::Reveal(const Players::UserPlayerViewModelPtr& player, Engine::TweenCallback onComplete) {
  // The parts are put in their start state before the sequence plays.
  if (auto* group = _playerCardCanvasGroup.get()) group->SetAlpha(1);
  if (auto* button = _videoButton.get()) button->SetInteractable(false);
  if (auto* image = _videoImage.get()) image->SetColor(Engine::Color(0, 0, 0, 0));
  if (auto* card = userPlayerBindableView.get()) card->Bind(player);
  playing = internal::PlayAssignSequence(_revealSequence, 0, false, std::move(onComplete));
}

}  // namespace VNT::Packs
