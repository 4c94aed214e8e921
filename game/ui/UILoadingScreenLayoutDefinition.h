#pragma once
// One style of the loading screen ("default", "quickgame", "weekendleague", "friendduel" …): its
// art, colours, tips and the minimum and maximum durations. Designer data; the loading screen
// reads it each time the style is applied. Main thread only.
//
// Its data file, one per style (data/config/LoadingScreenStyle.<identifier>.json):
//   {"type": "UILoadingScreenLayoutDefinition", "name": "LoadingScreenStyle.quickgame",
//    "fields": {"styleIdentifier": "quickgame", "_stringTable": "<tips table>",
//               "backgroundAssetReference": "<sprite key>", "playerAssetReferences": ["<sprite key>", ...],
//               "gameLogo": "<sprite name>", "hasMinDuration": true, "minDuration": 2,
//               "hasMaxDuration": true, "maxDuration": 30, "progressFormat": "{0}%", "hasTips": false,
//               "progressBarFillColor": {"r", "g", "b", "a"}, "effectsColor": {...}, "_currentTipIndex": 0}}
// A missing field keeps the default below; a field of the wrong type is a FormatException naming
// the asset and the field.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/ui/assets/AssetReferenceSprite.h"

namespace VNT::UI {

class UILoadingScreenLayoutDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  // The string table of the tips; empty when the style has none.
  std::string _stringTable;
  std::string styleIdentifier;
  Orvex::UI::AssetReferenceSprite backgroundAssetReference;
  // One is picked at random each time the style is applied.
  std::vector<Orvex::UI::AssetReferenceSprite> playerAssetReferences;
  std::shared_ptr<Engine::Sprite> gameLogo;
  // Runs the fake progress after the appear animation (not for "default").
  bool hasMinDuration = false;
  // Composite format of the whole percentage ("{0}%").
  std::string progressFormat;
  // Seconds: the delay before a hide takes effect, and the fake progress's length.
  int32_t minDuration = 0;
  bool hasMaxDuration = false;
  // Seconds until the taking-too-long alert.
  int32_t maxDuration = 30;
  bool hasTips = false;
  Engine::Color progressBarFillColor = Engine::Color::white();
  Engine::Color effectsColor = Engine::Color::white();
  // Carried by the asset; the loading screen does not read it.
  int32_t _currentTipIndex = 0;

  void Deserialize(const Engine::AssetReader& fields) override;
};

}  // namespace VNT::UI
