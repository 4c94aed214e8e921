/*
 * Builds one textured quad and derives the preferred size from whichever texture is in effect.
 * Setters ignore equal values and otherwise mark what must be rebuilt.
 */
#include "engine/ui/RawImage.h"

#include "engine/content/Texture2D.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

void RawImage::SetTexture(std::shared_ptr<Texture2D> texture) {
  if (texture == texture_) return;
  texture_ = std::move(texture);
  SetVerticesDirty();
  SetMaterialDirty();
  SetLayoutDirty();
}

void RawImage::SetUVRect(Rect value) {
  if (value == uvRect_) return;
  uvRect_ = value;
  SetVerticesDirty();
}

// Own texture first, then the material's, then plain white.
std::shared_ptr<Texture2D> RawImage::mainTexture() const {
  if (texture_) return texture_;
  auto m = material();
  if (m && m->mainTexture()) return m->mainTexture();
  return Texture2D::whiteTexture();
}

float RawImage::preferredWidth() const {
  auto t = mainTexture();
  // A texture 256 wide with a uvRect width of 2 prefers 512, so each repeat keeps its native size.
  return t ? t->Width() * uvRect_.width : 0;
}

float RawImage::preferredHeight() const {
  auto t = mainTexture();
  return t ? t->Height() * uvRect_.height : 0;
}

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  // Anchors are brought together first, so that the size delta is the full size and not an
  // addition to the span between them.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({preferredWidth(), preferredHeight()});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  Rect r = GetPixelAdjustedRect();
  Color32 c(color());
  vh.Clear();
  // Corners run bottom left, top left, top right, bottom right; the two triangles share the
  // diagonal 0–2 and both wind clockwise.
  vh.AddVert({r.xMin(), r.yMin(), 0}, c, {uvRect_.xMin(), uvRect_.yMin(), 0, 0});
  vh.AddVert({r.xMin(), r.yMax(), 0}, c, {uvRect_.xMin(), uvRect_.yMax(), 0, 0});
  vh.AddVert({r.xMax(), r.yMax(), 0}, c, {uvRect_.xMax(), uvRect_.yMax(), 0, 0});
  vh.AddVert({r.xMax(), r.yMin(), 0}, c, {uvRect_.xMax(), uvRect_.yMin(), 0, 0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

std::string RawImage::DumpDescription() const {
  return "raw image texture=" + (texture_ ? "'" + texture_->name() + "'" : std::string("none"));
}

}  // namespace Engine
