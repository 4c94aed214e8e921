#pragma once
// A material: a named shader plus named float, colour and vector properties. Nothing is drawn, so
// a material is state that tests read back. Shared by reference (std::shared_ptr) like the assets
// it stands for; Instantiate-style copies are plain copies (`std::make_shared<Material>(*other)`).
//
// Reading a property that was never set answers the type's zero (black for colours), as the
// engine does for a property the shader lacks; HasProperty tells the two apart.
#include <map>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector4.h"

namespace Engine {

class Texture2D;

class Material {
 public:
  explicit Material(std::string shaderName = "UI/Default") : shaderName_(std::move(shaderName)) {}

  const std::string& name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& shaderName() const noexcept { return shaderName_; }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  float GetFloat(const std::string& property) const;
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  Color GetColor(const std::string& property) const;
  void SetVector(const std::string& property, Vector4 value) { vectors_[property] = value; }
  Vector4 GetVector(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

  // "_Color" and "_MainTex", as shaders name them.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color value) { SetColor("_Color", value); }
  std::shared_ptr<Texture2D> mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }

  // The toolkit's default UI material (one shared instance).
  static const std::shared_ptr<Material>& defaultGraphicMaterial();

 private:
  std::string name_;
  std::string shaderName_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  std::shared_ptr<Texture2D> mainTexture_;
};

}  // namespace Engine
