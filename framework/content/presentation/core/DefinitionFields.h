#pragma once
// How the definition assets' designer fields read from their data files:
//
//   sprite               "sprite": "<sprite name>"; an empty or missing name is no sprite
//   localized string     "nameLocalizedString": {"table": "Packs", "key": "StarterPack"}
//   colour               "primaryColor": {"r": 1, "g": 0.5, "b": 0, "a": 1} (a defaults to 1)
//   metadata             "metaData": [{"type": "<metadata type>", ...its fields}]
//
// A metadata entry names a type registered with RegisterMetadataType; an unknown type, or a field
// of the wrong kind, is a FormatException naming the asset. Main thread (as asset loading is).
#include <functional>
#include <memory>
#include <string>

#include "engine/content/AssetReader.h"
#include "engine/text/LocalizedString.h"
#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"

namespace Orvex::Content {

std::shared_ptr<Engine::Sprite> ReadSprite(const Engine::AssetReader& fields, const std::string& field);
Engine::LocalizedString ReadLocalizedString(const Engine::AssetReader& fields, const std::string& field);
Engine::Color ReadColor(const Engine::AssetReader& fields, const std::string& field);
Core::OrvexMetadataCollection ReadMetadata(const Engine::AssetReader& fields, const std::string& field);

using MetadataReader = std::function<std::shared_ptr<Core::IOrvexMetadata>(const Engine::AssetReader& fields)>;
// Makes `typeName` readable in "metaData" lists; a later registration of a name replaces it.
void RegisterMetadataType(const std::string& typeName, MetadataReader reader);

}  // namespace Orvex::Content
