#pragma once
// Priority of the messages that ask for an overlay (a toast, an alert, a triggered offer).
//
// The overlay listeners of the application shell handle a `High` message at once. A `Low` one that
// arrives while the main menu is not running waits in a first-in, first-out queue until the main
// menu starts or resumes; while it runs, a `Low` message is handled at once too.
//
// Messages that take part carry a public field `priority` (read and written directly) that their
// construction sets to `Low`; `IDisplayOverlayMessage` marks them, and `DisplayOverlayMessage<M>`
// lets generic code ask for the field. The field is no virtual property so that messages stay plain
// aggregates: a sender makes one, fills its fields and publishes it once.
#include <concepts>
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Presentation {

enum class OverlayPriority : int32_t { High = 0, Low = 1 };

struct IDisplayOverlayMessage : Core::IMessage {};

template <class M>
concept DisplayOverlayMessage = std::derived_from<M, IDisplayOverlayMessage> && requires(M message) {
  { message.priority } -> std::convertible_to<OverlayPriority>;
};

}  // namespace Orvex::Presentation
