#pragma once
// What a played session reads of the running client: the screens on its navigation stacks, top
// down, and whether it is idle. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/reader/ScreenReader.h"

namespace VNT::Script {

// The visible screens of every active navigation stack in the loaded scenes, top down: the stack
// found last first (scenes in load order, objects in hierarchy order), each stack's top screen
// first down to its first full-screen one, then the stack's navigation bar.
std::vector<Engine::Reader::ScreenRoot> VisibleScreens();

// What the client shows over its screens outside any navigation stack (the toasts): each source
// gives its parts on screen now, read as screens of their own above the stacks' (the source added
// last first). Whoever composes such a part adds its source; the id removes it again.
using OverlaySource = std::function<std::vector<Engine::Reader::ScreenRoot>()>;
int AddOverlaySource(OverlaySource source);
void RemoveOverlaySource(int id);

// Empty when the client is idle: no server request in flight, no navigation change running, no
// tween or timeline playing, no main-thread work queued or frame owed, no gesture still to
// deliver. Else what keeps it busy ("2 requests in flight, a navigation change").
std::string BusyWith();

// Taps need an event system with its input module; the client gets one where it has none.
void EnsureEventSystem();

}  // namespace VNT::Script
