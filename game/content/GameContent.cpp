/*
 * Decodes an enumeration field that JSON gives as a member's name or as a number. Both public
 * overloads share one template.
 */
#include "game/content/GameContent.h"

#include <string>

#include "engine/json/JsonException.h"
#include "framework/core/foundation/EnumNames.h"

namespace Orvex::Content::internal {

namespace {
template <class E>
void Read(const Engine::Json::Value& value, E& out) {
  if (value.IsString()) {
    const std::string_view name = value.GetString();
    // The `true` makes the match ignore case: "rookie" reads as Rarity::Rookie, 27.
    std::optional<E> member = Core::TryParseName<E>(name, true);
    // Thrown before `out` is written, so the field keeps its earlier value.
    if (!member) throw Engine::Json::JsonException("expected a " + std::string(Core::EnumTypeShortName<E>()) + " name or number");
    out = *member;
    return;
  }
  Engine::Json::ReadValue(value, out);  // the facade's number rule: an integer in the 32-bit range
}
}  // namespace

void ReadNumberOrName(const Engine::Json::Value& value, Rarity& out) { Read(value, out); }
void ReadNumberOrName(const Engine::Json::Value& value, VNTEntityType& out) { Read(value, out); }

}  // namespace Orvex::Content::internal
