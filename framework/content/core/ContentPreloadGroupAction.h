#pragma once
// The content preload group: at load (and at account creation) its member get-all actions run
// together, then its view-model map handlers run one after another in the order attached, so every
// keyed view-model collection is full when the group completes. It has no work or state of its
// own; the application registers it as a singleton and attaches members and handlers at start-up.
#include "framework/actions/ScriptableActionGroup.h"

namespace Orvex::Content {

class IContentPreloadGroup : public virtual Actions::IScriptableActionGroupVoid {};

class ContentPreloadGroupAction : public Actions::ScriptableActionGroupVoid, public IContentPreloadGroup {};

}  // namespace Orvex::Content
