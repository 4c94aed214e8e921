#pragma once
// What the text-rendering component asks the engine's resource loading for beside its fonts
// (FontAsset) and their materials (Material): its settings asset, whose default font-asset path is
// the folder its fonts' materials are asked under, and its sprite assets (inline sprites by name).
//
// TextSettings::instance() loads the settings once through the resource loading, at kResourcePath
// (so through an installed override); none found: the defaults. Main thread.
#include <memory>
#include <string>

namespace Engine {

class TextSettings {
 public:
  static constexpr const char* kResourcePath = "Text Settings";

  std::string defaultFontAssetPath = "Fonts & Materials/";

  static std::shared_ptr<TextSettings> instance();
  // Forgets the loaded settings (tests).
  static void Reset();
};

class SpriteAsset {
 public:
  explicit SpriteAsset(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const noexcept { return name_; }

 private:
  std::string name_;
};

}  // namespace Engine
