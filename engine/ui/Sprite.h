#pragma once
// A sprite: a rectangle of a texture with a border for nine-slicing, a pivot and a pixels-per-unit
// scale. All sizes are in texture pixels; texture coordinates count from the bottom-left.
//
//   auto s = Sprite::Create({.name = "button", .texture = tex, .rect = {0, 0, 64, 64},
//                            .border = {8, 8, 8, 8}});
//
// A sprite of an atlas that is not loaded yet has no texture; its UVs are then zero until
// SetTexture gives it one. Packed sprites sit at textureRect of their atlas, with `padding` the
// transparent margins (left, bottom, right, top) the packer trimmed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector4.h"

namespace Engine {

class Texture2D;

class Sprite {
 public:
  struct Definition {
    std::string name{};
    std::shared_ptr<Texture2D> texture{};
    Rect rect{};
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100;
    Vector4 border{};           // left, bottom, right, top
    std::optional<Rect> textureRect{};
    Vector4 padding{};
    bool packed = false;
    std::shared_ptr<Texture2D> alphaSplitTexture{};
    // The sprite mesh's texture coordinates; empty for a full-rect sprite (see uv()).
    std::vector<Vector2> uv{};
  };

  static std::shared_ptr<Sprite> Create(Definition definition);
  explicit Sprite(Definition definition) : d_(std::move(definition)) {}

  const std::string& name() const noexcept { return d_.name; }
  const std::shared_ptr<Texture2D>& texture() const noexcept { return d_.texture; }
  void SetTexture(std::shared_ptr<Texture2D> texture) { d_.texture = std::move(texture); }
  const std::shared_ptr<Texture2D>& associatedAlphaSplitTexture() const noexcept { return d_.alphaSplitTexture; }
  Rect rect() const noexcept { return d_.rect; }
  Rect textureRect() const noexcept { return d_.textureRect.value_or(d_.rect); }
  Vector4 border() const noexcept { return d_.border; }
  Vector4 padding() const noexcept { return d_.padding; }
  // In pixels from the rect's bottom-left corner.
  Vector2 pivot() const noexcept { return Vector2::Scale(d_.pivot, d_.rect.size()); }
  float pixelsPerUnit() const noexcept { return d_.pixelsPerUnit; }
  bool packed() const noexcept { return d_.packed; }

  // Destroying marks the sprite dead (it draws nothing any more); holders test IsDestroyed.
  void Destroy() noexcept { destroyed_ = true; }
  bool IsDestroyed() const noexcept { return destroyed_; }

  // Texture coordinates (uMin, vMin, uMax, vMax) of the whole sprite and of its centre cell.
  Vector4 outerUV() const;
  Vector4 innerUV() const;
  // The sprite mesh's texture coordinates in the order the sprite lists them: the defined list,
  // else the outer UV's corners top-left, bottom-right, top-right, bottom-left (a full-rect quad).
  std::vector<Vector2> uv() const;
  // The smallest size that shows the borders whole: (left + right, bottom + top).
  Vector2 minSize() const noexcept { return {d_.border.x + d_.border.z, d_.border.y + d_.border.w}; }

 private:
  Definition d_;
  bool destroyed_ = false;
};

}  // namespace Engine
