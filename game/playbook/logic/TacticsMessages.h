#pragma once
// Messages of the tactics presets. Created and updated messages of one side differ only in type;
// the activation says nothing but that the pair changed.
#include <concepts>
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "game/playbook/data/Tactics.h"

namespace VNT::Playbook {

template <class T>
  requires std::derived_from<T, ITactics>
struct TacticsMessage : Orvex::Core::IMessage {
  std::shared_ptr<T> tactics;
  // The preset as cached before an update; none for a creation or an uncached preset.
  std::shared_ptr<T> oldTactics;
};

struct OffenseTacticsCreatedMessage : TacticsMessage<OffenseTactics> {};
struct DefenseTacticsCreatedMessage : TacticsMessage<DefenseTactics> {};
struct OffenseTacticsUpdatedMessage : TacticsMessage<OffenseTactics> {};
struct DefenseTacticsUpdatedMessage : TacticsMessage<DefenseTactics> {};
struct ActiveTacticsChangedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Playbook
