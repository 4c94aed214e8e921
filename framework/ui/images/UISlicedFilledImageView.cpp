/*
 * Draws a sprite as one quad, or as up to nine when it has borders, cut off at a fill amount along
 * one of four directions. OnPopulateMesh works out the quads, with GetAdjustedBorders fitting the
 * borders to the rect, and GenerateFilledSprite trims and emits each one. IsRaycastLocationValid
 * goes the other way, from a screen point to a texel. Images whose sprite has no texture yet wait
 * on a static list until RebuildImage receives an atlas that can bind it. The mesh buffers are
 * static too, so two images must not build meshes at the same time.
 */
#include "framework/ui/images/UISlicedFilledImageView.h"

#include <cmath>
#include <string>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/VertexHelper.h"

namespace Orvex::UI {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

std::array<Vector3, 4> UISlicedFilledImageView::_vertices{};
std::array<Vector2, 4> UISlicedFilledImageView::_UVs{};
std::array<Vector2, 4> UISlicedFilledImageView::_slicedVertices{};
std::array<Vector2, 4> UISlicedFilledImageView::_slicedUVs{};
// Bare pointers that own nothing; an image must be taken off before it dies, because RebuildImage
// dereferences the entries.
std::vector<UISlicedFilledImageView*> UISlicedFilledImageView::_trackedTexturelessImages;
bool UISlicedFilledImageView::_initialized = false;

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

UISlicedFilledImageView::~UISlicedFilledImageView() {
  // A waiting image that goes away without being disabled must not stay on the list.
  std::erase(_trackedTexturelessImages, this);
}

// ---- Properties -----------------------------------------------------------------------------------

void UISlicedFilledImageView::SetSprite(std::shared_ptr<Engine::Sprite> value) {
  if (!SetPropertyUtility::SetClass(_sprite, value)) return;
  SetAllDirty();
  TrackSprite();
}

void UISlicedFilledImageView::SetOverrideSprite(std::shared_ptr<Engine::Sprite> value) {
  if (!SetPropertyUtility::SetClass(_overrideSprite, value)) return;
  SetAllDirty();
  TrackSprite();
}

void UISlicedFilledImageView::SetFillDirection(FillDirection value) {
  if (SetPropertyUtility::SetStruct(_fillDirection, value)) SetVerticesDirty();
}

void UISlicedFilledImageView::SetFillAmount(float value) {
  // Clamped before the comparison, so 1.5 on a full image counts as no change and causes no
  // rebuild.
  if (SetPropertyUtility::SetStruct(_fillAmount, Clamp01(value))) SetVerticesDirty();
}

void UISlicedFilledImageView::SetFillCenter(bool value) {
  if (SetPropertyUtility::SetStruct(_fillCenter, value)) SetVerticesDirty();
}

// The lower limit keeps pixelsPerUnit, a divisor in the layout and border code, from being scaled
// to 0.
void UISlicedFilledImageView::SetPixelsPerUnitMultiplier(float value) { _pixelsPerUnitMultiplier = std::max(value, 0.01f); }

// Sprite pixels per canvas unit: a sprite at 200 with multiplier 1 on a canvas at 100 gives 2, so
// a border of 20 pixels covers 10 units.
float UISlicedFilledImageView::pixelsPerUnit() const {
  float spritePixels = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
  Engine::Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return spritePixels * _pixelsPerUnitMultiplier / reference;
}

bool UISlicedFilledImageView::hasBorder() const {
  const auto& s = activeSprite();
  return s && s->border().sqrMagnitude() > 0;
}

std::shared_ptr<Engine::Texture2D> UISlicedFilledImageView::mainTexture() const {
  // A sprite still waiting for its atlas returns its null texture here; the material and white
  // textures serve only when there is no sprite.
  if (const auto& s = activeSprite()) return s->texture();
  auto m = material();
  if (m && m->mainTexture()) return m->mainTexture();
  return Engine::Texture2D::whiteTexture();
}

const std::shared_ptr<Engine::Material>& UISlicedFilledImageView::defaultETC1GraphicMaterial() {
  static const auto material = [] {
    auto m = std::make_shared<Engine::Material>("UI/DefaultETC1");
    m->SetName("Default UI Material (split alpha)");
    return m;
  }();
  return material;
}

std::shared_ptr<Engine::Material> UISlicedFilledImageView::material() const {
  // An assigned material wins even over the split-alpha one; assigning null brings back the
  // automatic choice.
  if (assignedMaterial_) return assignedMaterial_;
  if (activeSprite() && activeSprite()->associatedAlphaSplitTexture()) return defaultETC1GraphicMaterial();
  return defaultMaterial();
}

void UISlicedFilledImageView::SetMaterial(std::shared_ptr<Engine::Material> value) {
  // Copied before the move below, which would otherwise leave nothing to keep.
  assignedMaterial_ = value;
  MaskableGraphic::SetMaterial(std::move(value));
}

void UISlicedFilledImageView::UpdateMaterial() {
  MaskableGraphic::UpdateMaterial();
  const auto& s = activeSprite();
  if (!s) {
    SetCanvasRendererAlphaTexture(nullptr);
  } else if (s->associatedAlphaSplitTexture()) {
    SetCanvasRendererAlphaTexture(s->associatedAlphaSplitTexture());
  }
}

// ---- Layout ---------------------------------------------------------------------------------------

float UISlicedFilledImageView::preferredWidth() const {
  const auto& s = activeSprite();
  return s ? s->minSize().x / pixelsPerUnit() : 0;
}

float UISlicedFilledImageView::preferredHeight() const {
  const auto& s = activeSprite();
  return s ? s->minSize().y / pixelsPerUnit() : 0;
}

// Border components x and z are the two sides of axis 0, y and w those of axis 1, hence axis + 2.
// Borders first follow the change that pixel adjustment made to the rect's size.
Vector4 UISlicedFilledImageView::GetAdjustedBorders(Vector4 border, Rect r) const {
  Engine::RectTransform* t = rectTransform();
  Rect original = t ? t->rect() : r;
  for (int axis = 0; axis < 2; ++axis) {
    float own = original.size()[axis];
    if (own != 0) {
      float ratio = r.size()[axis] / own;
      border[axis] *= ratio;
      border[axis + 2] *= ratio;
    }
    float sum = border[axis] + border[axis + 2];
    // Borders that together exceed the rect are shrunk in proportion: 30 and 10 in a width of 20
    // become 15 and 5.
    if (r.size()[axis] < sum && sum != 0) {
      float ratio = r.size()[axis] / sum;
      border[axis] *= ratio;
      border[axis + 2] *= ratio;
    }
  }
  return border;
}

// ---- Mesh -----------------------------------------------------------------------------------------

void UISlicedFilledImageView::OnPopulateMesh(Engine::VertexHelper& vh) {
  const auto& s = activeSprite();
  if (!s) {
    MaskableGraphic::OnPopulateMesh(vh);
    return;
  }
  vh.Clear();
  // Comes after Clear, so a fill near 0 leaves an empty mesh, not the previous one.
  if (_fillAmount < 0.001f) return;

  Rect r = GetPixelAdjustedRect();
  Vector4 outer = s->outerUV();
  Vector4 padding = s->padding();

  if (!hasBorder()) {
    float w = std::nearbyint(s->rect().width);  // halves to even (default rounding mode)
    float h = std::nearbyint(s->rect().height);
    // Padding is taken here as a share of the sprite's pixel size, without pixelsPerUnit: 10 of
    // 100 pixels on the left moves the edge of a 200 wide rect by 20.
    float x0 = r.x + r.width * padding.x / w;
    float y0 = r.y + r.height * padding.y / h;
    float x1 = r.x + r.width * (w - padding.z) / w;
    float y1 = r.y + r.height * (h - padding.w) / h;
    GenerateFilledSprite(vh, x0, y0, x1, y1, outer.x, outer.y, outer.z, outer.w, _fillAmount);
    return;
  }

  Vector4 inner = s->innerUV();
  float ppu = pixelsPerUnit();
  Vector4 b = GetAdjustedBorders(s->border() / ppu, r);
  padding = padding / ppu;

  // Four cut points, kept as the diagonal of the grid: x of entry j is a column line and y of
  // entry k a row line, so cell (j, k) reaches from those lines to the ones of j + 1 and k + 1.
  // The UV array uses the same indices.
  _slicedVertices[0] = {padding.x, padding.y};
  _slicedVertices[1] = {b.x, b.y};
  _slicedVertices[2] = {r.width - b.z, r.height - b.w};
  _slicedVertices[3] = {r.width - padding.z, r.height - padding.w};
  for (auto& v : _slicedVertices) {
    v.x += r.x;
    v.y += r.y;
  }
  _slicedUVs[0] = {outer.x, outer.y};
  _slicedUVs[1] = {inner.x, inner.y};
  _slicedUVs[2] = {inner.z, inner.w};
  _slicedUVs[3] = {outer.z, outer.w};

  bool horizontal = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Left;
  int axis = horizontal ? 0 : 1;
  float start = _slicedVertices[0][axis];
  float end = _slicedVertices[3][axis];
  float scale = end - start > 0 ? 1 / (end - start) : 1;

  for (int j = 0; j < 3; ++j) {
    for (int k = 0; k < 3; ++k) {
      if (!_fillCenter && j == 1 && k == 1) continue;
      // Where the cell starts and ends along the fill direction, as shares of the drawn extent;
      // Left and Down subtract from 1 to count from the far edge.
      float sN = 0, eN = 0;
      switch (_fillDirection) {
        case FillDirection::Right:
          sN = scale * (_slicedVertices[j].x - start);
          eN = scale * (_slicedVertices[j + 1].x - start);
          break;
        case FillDirection::Left:
          sN = 1 - scale * (_slicedVertices[j + 1].x - start);
          eN = 1 - scale * (_slicedVertices[j].x - start);
          break;
        case FillDirection::Up:
          sN = scale * (_slicedVertices[k].y - start);
          eN = scale * (_slicedVertices[k + 1].y - start);
          break;
        case FillDirection::Down:
          sN = 1 - scale * (_slicedVertices[k + 1].y - start);
          eN = 1 - scale * (_slicedVertices[k].y - start);
          break;
      }
      // For a Right fill of 0.5 over columns 0 to 0.2, 0.2 to 0.8 and 0.8 to 1, the first gets 2.5
      // and is drawn whole, the second gets 0.3 / 0.6 = 0.5 and is cut in half, and the third is
      // skipped. A cell of zero width gives infinity, which counts as whole.
      if (sN >= _fillAmount) continue;
      GenerateFilledSprite(vh, _slicedVertices[j].x, _slicedVertices[k].y, _slicedVertices[j + 1].x,
                           _slicedVertices[k + 1].y, _slicedUVs[j].x, _slicedUVs[k].y, _slicedUVs[j + 1].x,
                           _slicedUVs[k + 1].y, (_fillAmount - sN) / (eN - sN));
    }
  }
}

void UISlicedFilledImageView::GenerateFilledSprite(Engine::VertexHelper& vh, float x0, float y0, float x1, float y1,
                                                   float uMin, float vMin, float uMax, float vMax, float fill) const {
  if (_fillAmount < 0.001f) return;
  // UVs are cut by the same share as the corners, so the image is cropped and not squeezed: at
  // 0.25, a Left quad from 0 to 100 keeps 75 to 100.
  if (fill < 1) {
    switch (_fillDirection) {
      case FillDirection::Right:
        x1 = x0 + (x1 - x0) * fill;
        uMax = uMin + (uMax - uMin) * fill;
        break;
      case FillDirection::Left:
        x0 = x1 - (x1 - x0) * fill;
        uMin = uMax - (uMax - uMin) * fill;
        break;
      case FillDirection::Down:
        y0 = y1 - (y1 - y0) * fill;
        vMin = vMax - (vMax - vMin) * fill;
        break;
      case FillDirection::Up:
        y1 = y0 + (y1 - y0) * fill;
        vMax = vMin + (vMax - vMin) * fill;
        break;
    }
  }
  _vertices = {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
  _UVs = {Vector2{uMin, vMin}, Vector2{uMin, vMax}, Vector2{uMax, vMax}, Vector2{uMax, vMin}};
  Engine::Color32 c = Engine::Color32(color());
  // The helper may already hold earlier cells, so the triangle indices start from its present
  // count.
  int first = vh.currentVertCount();
  for (int i = 0; i < 4; ++i) vh.AddVert(_vertices[i], c, {_UVs[i].x, _UVs[i].y, 0, 0});
  vh.AddTriangle(first, first + 1, first + 2);
  vh.AddTriangle(first + 2, first + 3, first);
}

// ---- Hit test -------------------------------------------------------------------------------------

bool UISlicedFilledImageView::IsRaycastLocationValid(Vector2 screenPoint) {
  // 0 or less turns the alpha test off; above 1 no alpha can reach the threshold, so nothing is
  // hit.
  if (alphaHitTestMinimumThreshold <= 0) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  const auto& s = activeSprite();
  if (!s) return true;
  Engine::RectTransform* t = rectTransform();
  Vector2 local;
  if (!t || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*t, screenPoint, local)) return false;
  Rect r = GetPixelAdjustedRect();
  // Moves the origin from the pivot to the rect's lower left corner, from which the borders are
  // measured.
  local.x += t->pivot().x * r.width;
  local.y += t->pivot().y * r.height;

  Rect spriteRect = s->rect();
  Vector4 border = s->border();
  Vector4 b = GetAdjustedBorders(border / pixelsPerUnit(), r);
  // Maps the point to sprite pixels, one axis at a time. With size 200, sprite 100, borders 20 and
  // pixelsPerUnit 1: 10 stays 10, 195 keeps its distance from the far edge and becomes 95, and 100
  // in the stretched middle becomes 20 + 60 * 0.5 = 50.
  for (int i = 0; i < 2; ++i) {
    float size = r.size()[i];
    float spriteSize = spriteRect.size()[i];
    if (local[i] <= b[i]) continue;
    if (size - local[i] <= b[i + 2]) {
      local[i] -= size - spriteSize;
      continue;
    }
    float from = b[i], to = size - b[i + 2];
    float lerp = to != from ? Clamp01((local[i] - from) / (to - from)) : 0;
    local[i] = border[i] + (spriteSize - border[i + 2] - border[i]) * lerp;
  }

  const auto& texture = s->texture();
  // Without a texture there is no alpha to read, so the point counts as a hit.
  if (!texture) return true;
  Rect textureRect = s->textureRect();
  float u = (textureRect.x + textureRect.width * Clamp01(local.x / textureRect.width)) / texture->Width();
  float v = (textureRect.y + textureRect.height * Clamp01(local.y / textureRect.height)) / texture->Height();
  switch (_fillDirection) {
    case FillDirection::Right:
      if (_fillAmount < u) return false;
      break;
    case FillDirection::Left:
      if (_fillAmount < 1 - u) return false;
      break;
    case FillDirection::Up:
      if (_fillAmount < v) return false;
      break;
    case FillDirection::Down:
      if (_fillAmount < 1 - v) return false;
      break;
  }
  try {
    return texture->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
  } catch (const Engine::Exception& e) {
    Engine::Console::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite "
                                          "texture cannot be read. ") +
                                  e.what() + " Also make sure to disable sprite packing for this sprite.",
                              this);
    // A texture that cannot be read also counts as a hit, so the image still responds; each such
    // test logs again.
    return true;
  }
}

// ---- Texture tracking -----------------------------------------------------------------------------

void UISlicedFilledImageView::OnEnable() {
  MaskableGraphic::OnEnable();
  TrackSprite();
}

void UISlicedFilledImageView::OnDisable() {
  MaskableGraphic::OnDisable();
  if (m_Tracked) {
    auto it = std::find(_trackedTexturelessImages.begin(), _trackedTexturelessImages.end(), this);
    if (it != _trackedTexturelessImages.end()) _trackedTexturelessImages.erase(it);
    m_Tracked = false;
  }
}

void UISlicedFilledImageView::TrackSprite() {
  const auto& s = activeSprite();
  if (!s || s->texture()) return;
  if (!_initialized) {
    // Subscribed once for all images; the handler captures none of them, so it does not depend on
    // the image that happened to add it.
    Engine::SpriteAtlasManager::atlasRegistered().Add(
        [](std::shared_ptr<Engine::SpriteAtlas> atlas) { RebuildImage(atlas); });
    _initialized = true;
  }
  _trackedTexturelessImages.push_back(this);
  m_Tracked = true;
}

void UISlicedFilledImageView::RebuildImage(const std::shared_ptr<Engine::SpriteAtlas>& atlas) {
  // Walks backwards, since erasing moves later entries down and a forward walk would skip one.
  for (size_t i = _trackedTexturelessImages.size(); i-- > 0;) {
    UISlicedFilledImageView* image = _trackedTexturelessImages[i];
    if (atlas && atlas->CanBindTo(image->activeSprite().get())) {
      image->SetAllDirty();
      _trackedTexturelessImages.erase(_trackedTexturelessImages.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

}  // namespace Orvex::UI
