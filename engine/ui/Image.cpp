/*
 * Turns a sprite into the mesh of a UI graphic and decides whether a pointer hits its visible
 * pixels. The setters only store a value and mark the graphic dirty; the mesh is built later in
 * OnPopulateMesh, which picks one generator by type. The generators share helpers that convert
 * sprite pixels to canvas units, fit borders to the rectangle and work out the padded drawing
 * area, and they emit positions and UVs cut by the same fractions so the picture never slides. The
 * hit test runs the other way, from a screen point back to a sprite pixel whose alpha it compares
 * with a threshold.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/content/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

using Quad = std::array<Vector2, 4>;  // bottom-left, top-left, top-right, bottom-right

// The most quads a tiled image makes (four vertices each); beyond it tiles grow.
constexpr double kMaxTiles = 65000.0 / 4.0;

// Does not clamp t: callers that need to stay within a..b clamp first.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Axis-aligned quad from two opposite corners. The vertex count is read before adding, because it
// is the index of the first new vertex; both triangles share the diagonal from bottom-left to
// top-right.
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
  int first = vh.currentVertCount();
  vh.AddVert({posMin.x, posMin.y, 0}, color, {uvMin.x, uvMin.y, 0, 0});
  vh.AddVert({posMin.x, posMax.y, 0}, color, {uvMin.x, uvMax.y, 0, 0});
  vh.AddVert({posMax.x, posMax.y, 0}, color, {uvMax.x, uvMax.y, 0, 0});
  vh.AddVert({posMax.x, posMin.y, 0}, color, {uvMax.x, uvMin.y, 0, 0});
  vh.AddTriangle(first, first + 1, first + 2);
  vh.AddTriangle(first + 2, first + 3, first);
}

// For quads whose corners were moved by RadialCut. A triangle arrives with two equal slots, so one
// of the two triangles drawn here has no area.
void AddQuad(VertexHelper& vh, const Quad& xy, Color32 color, const Quad& uv) {
  int first = vh.currentVertCount();
  for (int i = 0; i < 4; ++i) vh.AddVert({xy[i].x, xy[i].y, 0}, color, {uv[i].x, uv[i].y, 0, 0});
  vh.AddTriangle(first, first + 1, first + 2);
  vh.AddTriangle(first + 2, first + 3, first);
}

// The quad over the fractions fx0..fx1, fy0..fy1 of the rectangle (x0, y0)–(x1, y1).
Quad SubQuad(Vector4 r, float fx0, float fx1, float fy0, float fy1) {
  // The Vector4 holds xMin, yMin, xMax, yMax. Positions and UVs both go through here, so equal
  // fractions give matching corners.
  float x0 = Lerp(r.x, r.z, fx0), x1 = Lerp(r.x, r.z, fx1), y0 = Lerp(r.y, r.w, fy0), y1 = Lerp(r.y, r.w, fy1);
  return {Vector2{x0, y0}, Vector2{x0, y1}, Vector2{x1, y1}, Vector2{x1, y0}};
}

// Cuts `xy` and `uv` (same slot layout; the slots run clockwise on screen) down to the part a ray
// turning about slot `corner` sweeps by fill × 90°, starting along the edge to the neighbouring slot
// in the sweep direction. The cut point replaces the far slots, so the shape stays four vertices
// (a triangle repeats its cut point). False when nothing is left.
bool RadialCut(Quad& xy, Quad& uv, float fill, bool clockwise, int corner) {
  // Near 0 nothing is drawn and near 1 the quad stays whole, which avoids sliver triangles.
  if (fill < 0.001f) return false;
  if (fill > 0.999f) return true;
  // Slots run clockwise, so the next slot is the clockwise neighbour. For corner 0 (bottom-left)
  // turning clockwise, the sweep starts at slot 1 (top-left), ends at slot 3 (bottom-right) and
  // slot 2 lies opposite.
  int start = clockwise ? (corner + 1) % 4 : (corner + 3) % 4;
  int other = clockwise ? (corner + 3) % 4 : (corner + 1) % 4;
  int far = (corner + 2) % 4;
  double angle = std::clamp(fill, 0.0f, 1.0f) * (std::numbers::pi / 2);
  auto cut = [&](Quad& q) {
    // The angle is measured as if the quad were square, so t is a fraction of an edge and fits
    // positions and UVs alike. Fill 1/3 is 30°, t = tan 30° ≈ 0.577, and the cut point lies 57.7%
    // of the way from start to far.
    if (angle <= std::numbers::pi / 4) {
      // The ray leaves through the edge start–far: a triangle.
      float t = static_cast<float>(std::tan(angle));
      Vector2 p = Vector2::LerpUnclamped(q[start], q[far], t);
      q[far] = p;
      q[other] = p;
    } else {
      // It leaves through the edge other–far: a quadrilateral.
      float t = static_cast<float>(std::tan(std::numbers::pi / 2 - angle));
      // Fill 2/3 is 60°, t = tan 30° ≈ 0.577: the end slot moves 57.7% of the way towards far, and
      // at 90° t is 0 and it stays put. Start and far are kept.
      q[other] = Vector2::LerpUnclamped(q[other], q[far], t);
    }
  };
  // Both quads take the identical cut; cutting only one would distort the texture.
  cut(xy);
  cut(uv);
  return true;
}

// A piece of the whole rectangle, given as fractions of its width and height, that one RadialCut
// of at most 90° can handle.
struct Part {
  float fx0, fx1, fy0, fy1;
  int corner;  // the slot of the sub-quad the sweep turns about
};

// Halves of a Radial180 fill in clockwise sweep order, per origin (Bottom, Left, Top, Right).
constexpr std::array<std::array<Part, 2>, 4> kHalves = {{
    {{{0, 0.5f, 0, 1, 3}, {0.5f, 1, 0, 1, 0}}},  // about the bottom middle: left, then right
    {{{0, 1, 0.5f, 1, 0}, {0, 1, 0, 0.5f, 1}}},  // about the left middle: top, then bottom
    {{{0.5f, 1, 0, 1, 1}, {0, 0.5f, 0, 1, 2}}},  // about the top middle: right, then left
    {{{0, 1, 0, 0.5f, 2}, {0, 1, 0.5f, 1, 3}}},  // about the right middle: bottom, then top
}};

// Quadrants in clockwise screen order, each turning about the centre (its corner slot).
constexpr std::array<Part, 4> kQuadrants = {{
    {0, 0.5f, 0, 0.5f, 2},  // lower left: from straight down to straight left
    {0, 0.5f, 0.5f, 1, 3},  // upper left
    {0.5f, 1, 0.5f, 1, 0},  // upper right
    {0.5f, 1, 0, 0.5f, 1},  // lower right
}};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

// ---- Settings -------------------------------------------------------------------------------------

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  // Compared by pointer: changing the contents of the same Sprite object does not count as a
  // change here. A new sprite can alter texture, mesh and preferred size, so everything is marked
  // dirty.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

// Leaves sprite_ untouched, so the assigned sprite is still there when the override is replaced or
// removed.
void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == overrideSprite_) return;
  overrideSprite_ = std::move(sprite);
  SetAllDirty();
}

// True when at least one of the four sides is non-zero; false without a sprite. Callers rely on
// true meaning that activeSprite() can be dereferenced.
bool Image::hasBorder() const {
  const auto& s = activeSprite();
  return s && s->border().sqrMagnitude() > 0;
}

// Layout is dirtied too, because the preferred size is read from a different sprite measure for
// Sliced and Tiled than for the other types.
void Image::SetType(Type value) {
  if (value == type_) return;
  type_ = value;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Image::SetPreserveAspect(bool value) {
  if (value == preserveAspect_) return;
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  if (value == fillCenter_) return;
  fillCenter_ = value;
  SetVerticesDirty();
}

// An origin number means something different for each method (an edge, a corner or a table row),
// so a change resets it to 0. Set the method first and the origin after it.
void Image::SetFillMethod(FillMethod value) {
  if (value == fillMethod_) return;
  fillMethod_ = value;
  fillOrigin_ = 0;
  SetVerticesDirty();
}

void Image::SetFillAmount(float value) {
  // Clamped before the comparison, so setting 1.7 on a full image changes nothing and causes no
  // rebuild.
  value = Clamp01(value);
  if (value == fillAmount_) return;
  fillAmount_ = value;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  if (value == fillClockwise_) return;
  fillClockwise_ = value;
  SetVerticesDirty();
}

// Stored as given. The linear fills only ask whether it is 1, and the radial fills clamp it to
// 0..3 when the mesh is built.
void Image::SetFillOrigin(int value) {
  if (value == fillOrigin_) return;
  fillOrigin_ = value;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value) {
  // The lower bound keeps the multiplier from turning pixelsPerUnit() into zero, since sizes are
  // divided by it.
  pixelsPerUnitMultiplier_ = std::max(0.01f, value);
  SetVerticesDirty();
}

// Sprite pixels per canvas unit, with 100 standing in for a missing sprite or canvas. A sprite at
// 200 on a canvas at 100 with multiplier 1 gives 2, so 64 pixels cover 32 units.
float Image::pixelsPerUnit() const {
  float spritePixels = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
  Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit() : 100.0f;
  return spritePixels / reference * pixelsPerUnitMultiplier_;
}

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  RectTransform* t = rectTransform();
  if (!s || !t) return;
  float ppu = pixelsPerUnit();
  // The anchors are collapsed to one point first, because sizeDelta is the plain size only when
  // the anchors do not stretch. A 200×80 sprite at 2 pixels per unit becomes 100×40.
  t->SetAnchorMax(t->anchorMin());
  t->SetSizeDelta(s->rect().size() / ppu);
  SetAllDirty();
}

// Falls back from sprite to material to plain white, so an image without any picture still shows
// its colour.
std::shared_ptr<Texture2D> Image::mainTexture() const {
  if (const auto& s = activeSprite()) return s->texture();
  auto m = material();
  if (m && m->mainTexture()) return m->mainTexture();
  return Texture2D::whiteTexture();
}

float Image::preferredWidth() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  // Sliced and Tiled images can stretch or repeat their middle, so they ask only for the sprite's
  // minimum size; the others ask for its full size.
  float size = (type_ == Type::Sliced || type_ == Type::Tiled) ? s->minSize().x : s->rect().width;
  return size / pixelsPerUnit();
}

float Image::preferredHeight() const {
  const auto& s = activeSprite();
  if (!s) return 0;
  float size = (type_ == Type::Sliced || type_ == Type::Tiled) ? s->minSize().y : s->rect().height;
  return size / pixelsPerUnit();
}

std::string Image::DumpDescription() const {
  // Indexed by the numeric value of Type, so the words must stay in the order of that enum.
  static constexpr const char* kTypes[] = {"simple", "sliced", "tiled", "filled"};
  const auto& s = activeSprite();
  std::string out = "image sprite=" + (s ? "'" + s->name() + "'" : std::string("none"));
  out += " ";
  out += kTypes[static_cast<int>(type_)];
  if (type_ == Type::Filled) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, " fill=%g", static_cast<double>(fillAmount_));
    out += buffer;
  }
  return out;
}

// ---- Geometry -------------------------------------------------------------------------------------

Vector4 Image::GetAdjustedBorders(Vector4 border, Rect drawRect) const {
  // Border components are left, bottom, right, top, so an axis owns entries axis and axis + 2.
  // Without a transform the draw rectangle is its own reference and the first scaling has no
  // effect.
  RectTransform* t = rectTransform();
  Rect original = t ? t->rect() : drawRect;
  for (int axis = 0; axis < 2; ++axis) {
    // Borders follow the change in size between the transform's rect and the rect actually drawn;
    // a zero size is skipped to avoid dividing by it.
    if (original.size()[axis] != 0) {
      float ratio = drawRect.size()[axis] / original.size()[axis];
      border[axis] *= ratio;
      border[axis + 2] *= ratio;
    }
    float combined = border[axis] + border[axis + 2];
    // Borders too big for the rect shrink together until they just meet instead of crossing. Left
    // 30 and right 10 on a width of 20 give ratio 0.5, so 15 and 5.
    if (drawRect.size()[axis] < combined && combined != 0) {
      float ratio = drawRect.size()[axis] / combined;
      border[axis] *= ratio;
      border[axis + 2] *= ratio;
    }
  }
  return border;
}

// Shrinks one side of the rect to the sprite's proportions and keeps the pivot point where it was.
// A 2:1 sprite in a 100×100 rect with pivot 0.5 gets height 50 and moves up by 25.
void Image::PreserveSpriteAspectRatio(Rect& rect, Vector2 spriteSize) const {
  RectTransform* t = rectTransform();
  Vector2 pivot = t ? t->pivot() : Vector2{0.5f, 0.5f};
  float spriteRatio = spriteSize.x / spriteSize.y;
  float rectRatio = rect.width / rect.height;
  if (spriteRatio > rectRatio) {
    float oldHeight = rect.height;
    rect.height = rect.width * (1.0f / spriteRatio);
    rect.y += (oldHeight - rect.height) * pivot.y;
  } else {
    float oldWidth = rect.width;
    rect.width = rect.height * spriteRatio;
    rect.x += (oldWidth - rect.width) * pivot.x;
  }
}

// Returns xMin, yMin, xMax, yMax of the area inside the sprite's padding.
Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
  const auto& s = activeSprite();
  Vector4 padding = s ? s->padding() : Vector4{};
  Vector2 size = s ? s->rect().size() : Vector2{};
  Rect r = GetPixelAdjustedRect();
  float w = std::nearbyint(size.x), h = std::nearbyint(size.y);
  // Padding as fractions of the sprite's size, so it scales with the rect. Width 100 with padding
  // 10 left and 20 right gives 0.1 and 0.8; on a rect 200 wide starting at 0, the sprite is drawn
  // from 20 to 160.
  Vector4 v = w > 0 && h > 0 ? Vector4{padding.x / w, padding.y / h, (w - padding.z) / w, (h - padding.w) / h}
                             : Vector4{0, 0, 1, 1};
  if (shouldPreserveAspect && size.sqrMagnitude() > 0) PreserveSpriteAspectRatio(r, size);
  return {r.x + r.width * v.x, r.y + r.height * v.y, r.x + r.width * v.z, r.y + r.height * v.w};
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  // Past this check the generators have a sprite. Only Simple and Filled are given the aspect
  // setting.
  if (!activeSprite()) {
    MaskableGraphic::OnPopulateMesh(vh);
    return;
  }
  switch (type_) {
    case Type::Simple:
      GenerateSimpleSprite(vh, preserveAspect_);
      break;
    case Type::Sliced:
      GenerateSlicedSprite(vh);
      break;
    case Type::Tiled:
      GenerateTiledSprite(vh);
      break;
    case Type::Filled:
      GenerateFilledSprite(vh, preserveAspect_);
      break;
  }
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool preserveAspect) const {
  Vector4 v = GetDrawingDimensions(preserveAspect);
  Vector4 uv = activeSprite() ? activeSprite()->outerUV() : Vector4{};
  vh.Clear();
  AddQuad(vh, {v.x, v.y}, {v.z, v.w}, Color32(color()), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSlicedSprite(VertexHelper& vh) const {
  // Without borders there is nothing to slice, so the sprite is stretched as one quad, ignoring
  // the aspect setting.
  if (!hasBorder()) {
    GenerateSimpleSprite(vh, false);
    return;
  }
  const Sprite& s = *activeSprite();
  Vector4 outer = s.outerUV(), inner = s.innerUV();
  float ppu = pixelsPerUnit();
  Rect r = GetPixelAdjustedRect();
  // Dividing by pixels per unit comes first, as the fitting works in canvas units.
  Vector4 b = GetAdjustedBorders(s.border() / ppu, r);
  Vector4 padding = s.padding() / ppu;
  // Four cut lines per axis make three columns and three rows. With width 100, borders of 10 and
  // no padding they are 0, 10, 90, 100: the outer columns keep their width and the middle one
  // takes the rest.
  std::array<float, 4> xs = {padding.x, b.x, r.width - b.z, r.width - padding.z};
  std::array<float, 4> ys = {padding.y, b.y, r.height - b.w, r.height - padding.w};
  for (float& x : xs) x += r.x;
  for (float& y : ys) y += r.y;
  std::array<float, 4> us = {outer.x, inner.x, inner.z, outer.z};
  std::array<float, 4> vs = {outer.y, inner.y, inner.w, outer.w};
  Color32 c(color());
  vh.Clear();
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) {
      // The middle cell is the only one left out, which leaves a frame of eight quads.
      if (!fillCenter_ && x == 1 && y == 1) continue;
      AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, c, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
    }
}

void Image::GenerateTiledSprite(VertexHelper& vh) const {
  const auto& sp = activeSprite();
  Vector4 outer = sp ? sp->outerUV() : Vector4{};
  Vector4 inner = sp ? sp->innerUV() : Vector4{};
  Vector4 border = sp ? sp->border() : Vector4{};
  Vector2 spriteSize = sp ? sp->rect().size() : Vector2{100, 100};
  Rect r = GetPixelAdjustedRect();
  float ppu = pixelsPerUnit();
  // Taken from the sprite's own borders, so it must come before `border` is overwritten with the
  // fitted values below.
  float tileWidth = (spriteSize.x - border.x - border.z) / ppu;
  float tileHeight = (spriteSize.y - border.y - border.w) / ppu;
  border = GetAdjustedBorders(border / ppu, r);
  Vector2 uvMin{inner.x, inner.y}, uvMax{inner.z, inner.w};
  // The tiled region, relative to the rect's lower-left corner.
  float xMin = border.x, xMax = r.width - border.z, yMin = border.y, yMax = r.height - border.w;
  // When the borders use up the whole sprite no centre is left to repeat, so one tile spans the
  // entire region.
  if (tileWidth <= 0) tileWidth = xMax - xMin;
  if (tileHeight <= 0) tileHeight = yMax - yMin;
  Color32 c(color());
  Vector2 origin = r.position();
  vh.Clear();

  // Letting the texture repeat by itself works only for a sprite without borders or packing: UVs
  // running past a packed sprite would reach other parts of the shared texture. Every other case
  // builds one quad per tile.
  bool textureRepeats = sp && sp->texture() && sp->texture()->wrapMode() == TextureWrapMode::Repeat;
  if (sp && (hasBorder() || sp->packed() || !textureRepeats)) {
    long tilesW = 0, tilesH = 0;
    if (tileWidth > 0 && tileHeight > 0 && (fillCenter_ || hasBorder())) {
      // Counted in double and capped, so a tiny tile cannot overflow the conversion.
      auto count = [](double length, double tile) {
        // A partly visible tile counts as one: length 250 with tile 100 gives 3. An empty or
        // negative length gives 0.
        double n = std::ceil(length / tile);
        return n > 0 ? static_cast<long>(std::min(n, 1e9)) : 0L;
      };
      tilesW = count(xMax - xMin, tileWidth);
      tilesH = count(yMax - yMin, tileHeight);
      // With a centre and borders the grid gains one row or column on each side. Without the
      // centre there are two strips per axis plus four corners: 2W + 2H + 4. The sums are done in
      // double so large counts cannot overflow.
      double quads = fillCenter_ ? (hasBorder() ? (tilesW + 2.0) * (tilesH + 2.0) : double(tilesW) * tilesH)
                                 : (tilesW + tilesH + 2.0) * 2.0;
      if (quads > kMaxTiles) {
        Console::LogError("Too many sprite tiles on Image \"" + Name() + "\". The tile size will be increased.", this);
        double ratio = hasBorder() ? (tilesW + 2.0) / (tilesH + 2.0) : double(tilesW) / std::max(1L, tilesH);
        double targetW = std::sqrt(kMaxTiles / ratio), targetH = targetW * ratio;
        if (hasBorder()) {
          targetW -= 2;
          targetH -= 2;
        }
        // At least one tile per axis, as the counts are divisors just below. The tile size is then
        // recomputed so that whole tiles span the region.
        tilesW = std::max(1L, static_cast<long>(std::floor(targetW)));
        tilesH = std::max(1L, static_cast<long>(std::floor(targetH)));
        tileWidth = (xMax - xMin) / tilesW;
        tileHeight = (yMax - yMin) / tilesH;
      }
    }
    // Tile j of a run starting at `from`: its span, cut at `to`, and the UV end of the cut.
    auto span = [](float from, float to, float tile, long j, float uvFrom, float uvTo, float& a, float& b, float& uvEnd) {
      // Computed from j rather than by adding up, so rounding errors do not grow along the run.
      // From 0 to 250 with tile 100, tile 2 spans 200..300, is cut at 250 and ends halfway through
      // the UV range. The UV needs the uncut b, so it is set before b changes.
      a = from + j * tile;
      b = from + (j + 1) * tile;
      uvEnd = uvTo;
      if (b > to) {
        uvEnd = uvFrom + (uvTo - uvFrom) * (to - a) / (b - a);
        b = to;
      }
    };
    if (fillCenter_) {
      for (long j = 0; j < tilesH; ++j) {
        float y1, y2, vEnd;
        span(yMin, yMax, tileHeight, j, uvMin.y, uvMax.y, y1, y2, vEnd);
        for (long i = 0; i < tilesW; ++i) {
          float x1, x2, uEnd;
          span(xMin, xMax, tileWidth, i, uvMin.x, uvMax.x, x1, x2, uEnd);
          AddQuad(vh, Vector2{x1, y1} + origin, Vector2{x2, y2} + origin, c, uvMin, {uEnd, vEnd});
        }
      }
    }
    if (hasBorder()) {
      for (long j = 0; j < tilesH; ++j) {  // left and right edges
        float y1, y2, vEnd;
        span(yMin, yMax, tileHeight, j, uvMin.y, uvMax.y, y1, y2, vEnd);
        // The strips use the same spans as the centre rows, so their seams line up; across the
        // border the UVs run from the outer to the inner edge.
        AddQuad(vh, Vector2{0, y1} + origin, Vector2{xMin, y2} + origin, c, {outer.x, uvMin.y}, {uvMin.x, vEnd});
        AddQuad(vh, Vector2{xMax, y1} + origin, Vector2{r.width, y2} + origin, c, {uvMax.x, uvMin.y}, {outer.z, vEnd});
      }
      for (long i = 0; i < tilesW; ++i) {  // bottom and top edges
        float x1, x2, uEnd;
        span(xMin, xMax, tileWidth, i, uvMin.x, uvMax.x, x1, x2, uEnd);
        AddQuad(vh, Vector2{x1, 0} + origin, Vector2{x2, yMin} + origin, c, {uvMin.x, outer.y}, {uEnd, uvMin.y});
        AddQuad(vh, Vector2{x1, yMax} + origin, Vector2{x2, r.height} + origin, c, {uvMin.x, uvMax.y}, {uEnd, outer.w});
      }
      // Corners are drawn once and never repeated, even when the tile counts are 0.
      AddQuad(vh, Vector2{0, 0} + origin, Vector2{xMin, yMin} + origin, c, {outer.x, outer.y}, uvMin);
      AddQuad(vh, Vector2{xMax, 0} + origin, Vector2{r.width, yMin} + origin, c, {uvMax.x, outer.y}, {outer.z, uvMin.y});
      AddQuad(vh, Vector2{0, yMax} + origin, Vector2{xMin, r.height} + origin, c, {outer.x, uvMax.y}, {uvMin.x, outer.w});
      AddQuad(vh, Vector2{xMax, yMax} + origin, Vector2{r.width, r.height} + origin, c, uvMax, {outer.z, outer.w});
    }
  } else if (fillCenter_) {
    // A repeating texture tiles itself: one quad whose UVs run over as many tiles as fit.
    Vector2 uvScale{(xMax - xMin) / tileWidth, (yMax - yMin) / tileHeight};
    // With inner UVs 0 to 1, a region 250 wide and tiles 100 wide, U runs from 0 to 2.5.
    AddQuad(vh, Vector2{xMin, yMin} + origin, Vector2{xMax, yMax} + origin, c, Vector2::Scale(uvMin, uvScale),
            Vector2::Scale(uvMax, uvScale));
  }
}

void Image::GenerateFilledSprite(VertexHelper& vh, bool preserveAspect) const {
  // Cleared before the early return, so an empty fill really leaves an empty mesh.
  vh.Clear();
  if (fillAmount_ < 0.001f) return;
  Vector4 v = GetDrawingDimensions(preserveAspect);
  Vector4 outer = activeSprite() ? activeSprite()->outerUV() : Vector4{};
  Vector4 t = outer;
  Color32 c(color());

  if (fillMethod_ == FillMethod::Horizontal) {
    // Positions and UVs lose the same share. On x 0..200 with amount 0.25, origin 1 keeps 150..200
    // and the last quarter of the UVs; any other origin keeps 0..50 and the first quarter.
    float fill = (t.z - t.x) * fillAmount_;
    if (fillOrigin_ == 1) {
      v.x = v.z - (v.z - v.x) * fillAmount_;
      t.x = t.z - fill;
    } else {
      v.z = v.x + (v.z - v.x) * fillAmount_;
      t.z = t.x + fill;
    }
  } else if (fillMethod_ == FillMethod::Vertical) {
    // The same on the y axis: origin 1 fills down from the top, any other origin up from the
    // bottom.
    float fill = (t.w - t.y) * fillAmount_;
    if (fillOrigin_ == 1) {
      v.y = v.w - (v.w - v.y) * fillAmount_;
      t.y = t.w - fill;
    } else {
      v.w = v.y + (v.w - v.y) * fillAmount_;
      t.w = t.y + fill;
    }
  }

  bool radial = fillMethod_ == FillMethod::Radial90 || fillMethod_ == FillMethod::Radial180 ||
                fillMethod_ == FillMethod::Radial360;
  // The linear fills have already trimmed v and t, and a full radial fill needs no cut, so one
  // quad is enough.
  if (!radial || fillAmount_ >= 1) {
    AddQuad(vh, SubQuad(v, 0, 1, 0, 1), c, SubQuad(t, 0, 1, 0, 1));
    return;
  }
  auto cutAndAdd = [&](const Part& part, float fill) {
    Quad xy = SubQuad(v, part.fx0, part.fx1, part.fy0, part.fy1);
    Quad uv = SubQuad(t, part.fx0, part.fx1, part.fy0, part.fy1);
    // Callers pass the share left over for this part, which may be below 0 or above 1; clamping
    // turns that into nothing or the whole part.
    if (RadialCut(xy, uv, Clamp01(fill), fillClockwise_, part.corner)) AddQuad(vh, xy, c, uv);
  };
  // Used as a table index and slot number below, so it must stay within 0..3.
  int origin = std::clamp(fillOrigin_, 0, 3);
  switch (fillMethod_) {
    case FillMethod::Radial90:
      // Here the origin is itself the slot of the corner to turn about: 0 bottom-left, 1 top-left,
      // 2 top-right, 3 bottom-right.
      cutAndAdd({0, 1, 0, 1, origin}, fillAmount_);
      break;
    case FillMethod::Radial180: {
      const auto& halves = kHalves[static_cast<size_t>(origin)];
      // The first half fills completely before the second begins: amount 0.75 gives 1.5, clamped
      // to a whole half, then 0.5 of the other. Counterclockwise visits the halves in reverse.
      for (int k = 0; k < 2; ++k) cutAndAdd(halves[static_cast<size_t>(fillClockwise_ ? k : 1 - k)], fillAmount_ * 2 - k);
      break;
    }
    case FillMethod::Radial360: {
      // The first quadrant clockwise of the origin's direction (down, right, up, left).
      int first = (4 - origin) % 4;
      for (int k = 0; k < 4; ++k) {
        // With origin 0 (down), clockwise starts at the lower left and counterclockwise at the
        // lower right, the two quadrants that touch the downward ray.
        int q = fillClockwise_ ? (first + k) % 4 : (first + 3 - k) % 4;
        // Amount 0.6 gives 2.4, 1.4, 0.4 and -0.6: two whole quadrants, 0.4 of the third and none
        // of the last.
        cutAndAdd(kQuadrants[static_cast<size_t>(q)], fillAmount_ * 4 - k);
      }
      break;
    }
    default:
      break;
  }
}

// ---- Hit test -------------------------------------------------------------------------------------

Vector2 Image::MapCoordinate(Vector2 local, Rect rect) const {
  // Converts a point measured from the drawn rect's lower-left corner into sprite pixels, undoing
  // what the mesh for this type did. Needs an active sprite, which the caller has checked.
  const Sprite& s = *activeSprite();
  Rect spriteRect = s.rect();
  if (type_ == Type::Simple || type_ == Type::Filled)
    return {local.x * spriteRect.width / rect.width, local.y * spriteRect.height / rect.height};
  Vector4 border = s.border();
  Vector4 adjusted = GetAdjustedBorders(border / pixelsPerUnit(), rect);
  for (int i = 0; i < 2; ++i) {
    // Each axis is handled alone. Within the left or bottom border the coordinate is kept as it
    // is.
    if (local[i] <= adjusted[i]) continue;
    if (rect.size()[i] - local[i] <= adjusted[i + 2]) {
      // Within the right or top border the distance to the far edge is kept: 295 on a rect of 300
      // becomes 95 on a sprite of 100.
      local[i] -= rect.size()[i] - spriteRect.size()[i];
      continue;
    }
    if (type_ == Type::Sliced) {
      // The stretched middle maps back linearly. With rect 300, sprite 100 and borders of 10, 150
      // gives t = 0.5 and pixel 50. Borders that meet leave no middle, so t is 0.
      float from = adjusted[i], to = rect.size()[i] - adjusted[i + 2];
      float t = to != from ? Clamp01((local[i] - from) / (to - from)) : 0;
      local[i] = Lerp(border[i], spriteRect.size()[i] - border[i + 2], t);
    } else {
      // The position wraps within one tile. With sprite 100 and borders of 10 the centre is 80, so
      // 150 becomes 140, wraps to 60 and lands on pixel 70.
      float centre = spriteRect.size()[i] - border[i] - border[i + 2];
      local[i] -= adjusted[i];
      if (centre > 0) local[i] = local[i] - std::floor(local[i] / centre) * centre;
      local[i] += border[i];
    }
  }
  return local;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) {
  // A threshold of 0 or less turns the alpha test off, and one above 1 can never be reached, so
  // neither needs the texture.
  if (alphaHitTestMinimumThreshold_ <= 0) return true;
  if (alphaHitTestMinimumThreshold_ > 1) return false;
  const auto& s = activeSprite();
  if (!s) return true;
  RectTransform* t = rectTransform();
  Vector2 local;
  if (!t || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*t, screenPoint, local)) return false;
  Rect rect = GetPixelAdjustedRect();
  // The shrink keeps the pivot point in place, so pivot × the new size is still the distance from
  // the pivot to the drawn corner.
  if (preserveAspect_) PreserveSpriteAspectRatio(rect, s->rect().size());
  // Measured from the drawn rect's lower-left corner.
  local.x += t->pivot().x * rect.width;
  local.y += t->pivot().y * rect.height;
  local = MapCoordinate(local, rect);
  const auto& texture = s->texture();
  if (!texture) return true;
  Rect textureRect = s->textureRect();
  // textureRect places the sprite inside its texture, so its offset is added before dividing by
  // the texture size to get a 0..1 coordinate.
  float u = (textureRect.x + local.x) / texture->Width();
  float v = (textureRect.y + local.y) / texture->Height();
  try {
    return texture->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold_;
  } catch (const Exception& e) {
    Console::LogError(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                                  "cannot be read. ") +
                          e.what() + " Also make sure to disable sprite packing for this sprite.",
                      this);
    // When the pixels cannot be read the whole rect counts as hit, so the image still responds to
    // the pointer.
    return true;
  }
}

}  // namespace Engine
