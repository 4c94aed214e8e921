/*
 * Looks up named properties in one map per type, and provides the shared default material. Getters
 * use find instead of operator[], so reading an unset name never creates an entry that HasProperty
 * would then report.
 */
#include "engine/ui/Material.h"

namespace Engine {

float Material::GetFloat(const std::string& property) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color{} : it->second;
}

Vector4 Material::GetVector(const std::string& property) const {
  auto it = vectors_.find(property);
  return it == vectors_.end() ? Vector4{} : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  // The main texture lives outside the maps, so "_MainTex" also counts as present while that
  // pointer is set.
  return floats_.contains(property) || colors_.contains(property) || vectors_.contains(property) ||
         (property == "_MainTex" && mainTexture_);
}

const std::shared_ptr<Material>& Material::defaultGraphicMaterial() {
  // Built on first use and then kept. The pointer is const but the material is not, so a change
  // made through it reaches every user of the default.
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("UI/Default");
    m->SetName("Default UI Material");
    m->SetColor("_Color", Color::white());
    return m;
  }();
  return material;
}

}  // namespace Engine
