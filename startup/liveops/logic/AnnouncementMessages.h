#pragma once
// The inbox's bus messages; neither carries fields.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::LiveOps {

// Messages were marked read: published after every completed mark-as-read action.
struct AnnouncementReadMessage : Orvex::Core::IMessage {};
// New inbox messages arrived.
struct AnnouncementReceivedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::LiveOps
