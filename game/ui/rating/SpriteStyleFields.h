#pragma once
// How a sprite style reads from a data file: {"sprite": "<sprite name>", "color": {"r", "g", "b",
// "a"}} (colour white when missing); a missing or null field is no style.
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"

namespace VNT::UI {

std::shared_ptr<Orvex::UI::SpriteStyleDefinition> ReadSpriteStyle(const Engine::AssetReader& fields, const std::string& field);

}  // namespace VNT::UI
