#pragma once
// Marks a handler that timeline signal receivers call, so a reader knows why a method with no
// caller in code exists. It has no behaviour:
//
//   INVOKED_BY_TIMELINE_SIGNAL void OnRevealSignal();
#define INVOKED_BY_TIMELINE_SIGNAL /* called by a timeline signal receiver */

namespace Orvex::UI {

struct InvokedByTimelineSignalAttribute {};

}  // namespace Orvex::UI
