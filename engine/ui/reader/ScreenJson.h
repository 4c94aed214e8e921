#pragma once
// The screen reader's tree for programs: one JSON object per screen.
//
//   {"screen": "SessionApprove", "elements": [{"kind": "button", "name": "ContinueAsGuest",
//     "path": "SessionApprove/Choices/ContinueAsGuest", "interactable": true, ...}]}
//
// Every element has "kind", "name" and "path"; the rest only where they mean something to its kind:
// "text", "label", "image", "actionable", "interactable", "selected", "on", "value", "min",
// "max", "count", "x", "y", "elements" (its children). Containers that hold no element are left
// out, as in the text form; those that do are kind "group".
#include <nlohmann/json.hpp>

#include "engine/ui/reader/ScreenReader.h"

namespace Engine::Reader {

nlohmann::ordered_json ToJson(const Screen& screen);

}  // namespace Engine::Reader
