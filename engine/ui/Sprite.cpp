/*
 * Turns a sprite's pixel rectangles into texture coordinates by dividing by the texture's size;
 * without a texture of positive size the results are zero.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/content/Texture2D.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(Definition definition) {
  return std::make_shared<Sprite>(std::move(definition));
}

Vector4 Sprite::outerUV() const {
  if (!d_.texture || d_.texture->Width() <= 0 || d_.texture->Height() <= 0) return {};
  float w = static_cast<float>(d_.texture->Width()), h = static_cast<float>(d_.texture->Height());
  Rect r = textureRect();
  return {r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h};
}

Vector4 Sprite::innerUV() const {
  if (!d_.texture || d_.texture->Width() <= 0 || d_.texture->Height() <= 0) return {};
  float w = static_cast<float>(d_.texture->Width()), h = static_cast<float>(d_.texture->Height());
  Rect r = textureRect();
  // The border is measured on the untrimmed sprite; trimmed margins come off it.
  Vector4 b = d_.border, p = d_.padding;
  // A left border of 8 with 3 trimmed pixels starts the centre 5 pixels inside the packed rect. A
  // margin wider than the border counts as 0, so the centre never passes the outer edge.
  return {(r.xMin() + std::max(0.0f, b.x - p.x)) / w, (r.yMin() + std::max(0.0f, b.y - p.y)) / h,
          (r.xMax() - std::max(0.0f, b.z - p.z)) / w, (r.yMax() - std::max(0.0f, b.w - p.w)) / h};
}

std::vector<Vector2> Sprite::uv() const {
  if (!d_.uv.empty()) return d_.uv;
  const Vector4 o = outerUV();
  return {{o.x, o.w}, {o.z, o.y}, {o.z, o.w}, {o.x, o.y}};
}

}  // namespace Engine
