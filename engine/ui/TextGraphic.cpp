/*
 * Lays out a text and turns it into quads, one mesh per material, which it copies into the
 * graphic's drawn mesh. Setters only mark the result stale; a rebuild then parses, lays out and
 * pushes in one pass. Vertex data exists in three stages: the editable arrays, the pushed mesh
 * beside them, and the drawn mesh. Edits to the first two reach the third either in place, while
 * the drawn mesh is still exactly the last push, or through a rebuild that skips the layout.
 * Position edits may be held back, and bit masks record which meshes are still owed them.
 */
#include "engine/ui/TextGraphic.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Recycler.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

Color Multiply(Color a, Color b) { return a * b; }

}  // namespace

// One event serves all texts; the argument tells which text was generated.
Event<TextGraphic*>& TextGraphic::textChanged() {
  static Event<TextGraphic*> event;
  return event;
}

TextGraphic::TextGraphic() : font_(FontAsset::Default()) {}
TextGraphic::TextGraphic(const TextGraphic& other) = default;

namespace {
// A label's arrays only: the storage of a long text would stay with whatever label took it.
constexpr std::size_t kRecycledCharacterLimit = 256;
using RecycledParses = internal::Recycler<ParsedRichText, 512>;
using RecycledBreaks = internal::Recycler<std::vector<bool>, 512>;
using RecycledTextInfos = internal::Recycler<TextInfo, 512>;
}  // namespace

TextGraphic::~TextGraphic() {
  // The next text made lays itself out into these arrays (Generate overwrites all they hold).
  // An empty text's arrays count too: its parse holds the plain style, its info a mesh.
  if (const auto kept = parsed_.elements.capacity();
      (kept > 0 || parsed_.styles.capacity() > 0) && kept <= kRecycledCharacterLimit) {
    // Both go together, because Parsed() asks for recycled breaks only after it has received a
    // recycled parse.
    RecycledParses::Give(std::move(parsed_));
    RecycledBreaks::Give(std::move(breaks_));
  }
  // Judged apart from the parse: a text that was measured but never generated has a parse and no
  // character infos.
  if (const auto kept = textInfo_.characterInfo.capacity();
      (kept > 0 || !textInfo_.meshInfo.empty()) && kept <= kRecycledCharacterLimit)
    RecycledTextInfos::Give(std::move(textInfo_));
  if (pushed_.capacity() > 0 && pushed_.capacity() <= 4) internal::Recycler<std::vector<PushedRange>, 512>::Give(std::move(pushed_));
}

// ---- Properties ------------------------------------------------------------------------------------

void TextGraphic::Changed() {
  // Nothing is computed here, so several setters in a row cost one layout at the next rebuild.
  dirty_ = true;
  SetVerticesDirty();
  SetLayoutDirty();
}

void TextGraphic::SetText(const std::string& text) {
  // The same text again still passes through here: views rely on re-applying a text.
  text_.assign(text);
  // The parse depends on the text and the rich text switch alone, so the setters of other
  // properties leave it valid and only the layout is repeated.
  parsedValid_ = false;
  Changed();
}

void TextGraphic::SetText(std::string&& text) {
  text_ = std::move(text);
  parsedValid_ = false;
  Changed();
}

void TextGraphic::SetRichText(bool value) {
  if (richText_ == value) return;
  richText_ = value;
  parsedValid_ = false;
  Changed();
}

void TextGraphic::SetFont(std::shared_ptr<const FontAsset> font) {
  // Null selects the default font, since layout and measuring dereference font_ without a check.
  font_ = font ? std::move(font) : FontAsset::Default();
  Changed();
}

void TextGraphic::SetFontSize(float size) {
  // Two sizes are kept: the requested one feeds the layout, while fontSize_ reports the size in
  // use, which Generate overwrites when auto sizing is on.
  requestedFontSize_ = size;
  fontSize_ = size;
  Changed();
}

void TextGraphic::SetEnableAutoSizing(bool value) {
  if (autoSizing_ == value) return;
  autoSizing_ = value;
  // Drops the fitted size: with 36 requested and 24 fitted, the reported size returns to 36.
  if (!value) fontSize_ = requestedFontSize_;
  Changed();
}

void TextGraphic::SetFontSizeMin(float size) {
  fontSizeMin_ = size;
  Changed();
}
void TextGraphic::SetFontSizeMax(float size) {
  fontSizeMax_ = size;
  Changed();
}
void TextGraphic::SetFontStyle(FontStyles style) {
  fontStyle_ = style;
  Changed();
}
void TextGraphic::SetAlignment(TextAlignmentOptions alignment) {
  alignment_ = alignment;
  Changed();
}
void TextGraphic::SetEnableWordWrapping(bool value) {
  wordWrapping_ = value;
  Changed();
}
void TextGraphic::SetOverflowMode(TextOverflowModes mode) {
  overflowMode_ = mode;
  Changed();
}
void TextGraphic::SetCharacterSpacing(float spacing) {
  characterSpacing_ = spacing;
  Changed();
}
void TextGraphic::SetMargin(Vector4 margin) {
  margin_ = margin;
  Changed();
}
void TextGraphic::SetOverrideColorTags(bool value) {
  overrideColorTags_ = value;
  Changed();
}
void TextGraphic::SetEnableVertexGradient(bool value) {
  vertexGradient_ = value;
  Changed();
}
void TextGraphic::SetColorGradient(const VertexGradient& gradient) {
  colorGradient_ = gradient;
  Changed();
}
void TextGraphic::SetColorGradientPreset(std::shared_ptr<const VertexGradient> preset) {
  gradientPreset_ = std::move(preset);
  Changed();
}

void TextGraphic::OnEnable() {
  // Until the next Generate, this makes geometry updates return without pushing the old meshes.
  dirty_ = true;
  MaskableGraphic::OnEnable();
}

// ---- Generation ------------------------------------------------------------------------------------

const ParsedRichText& TextGraphic::Parsed() const {
  // The break opportunities are computed in the same step as the parse, so breaks_ matches parsed_
  // whenever parsedValid_ is set.
  if (!parsedValid_) {
    // Into the buffers of the last parse, or of a text destroyed before this one's first: a changed
    // text of about the same size allocates nothing.
    if (parsed_.elements.capacity() == 0 && parsed_.styles.capacity() == 0 && RecycledParses::Take(parsed_)) RecycledBreaks::Take(breaks_);
    RichTextParser::Parse(text_, richText_, parsed_);
    TextLayout::LineBreakOpportunities(parsed_, breaks_);
    parsedValid_ = true;
  }
  return parsed_;
}

TextLayoutSettings TextGraphic::Settings() const {
  TextLayoutSettings s;
  // The requested size, not the last fitted one, so that one fit does not influence the next.
  s.fontSize = requestedFontSize_;
  s.enableAutoSizing = autoSizing_;
  s.fontSizeMin = fontSizeMin_;
  s.fontSizeMax = fontSizeMax_;
  const Rect r = GetPixelAdjustedRect();
  s.boxLeft = r.xMin();
  s.boxBottom = r.yMin();
  s.boxRight = r.xMax();
  s.boxTop = r.yMax();
  // The margin's order is left, top, right, bottom.
  s.marginLeft = margin_.x;
  s.marginTop = margin_.y;
  s.marginRight = margin_.z;
  s.marginBottom = margin_.w;
  s.enableWordWrapping = wordWrapping_;
  s.overflowMode = overflowMode_;
  s.alignment = alignment_;
  s.characterSpacing = characterSpacing_;
  const Color c = color();
  s.color = {c.r, c.g, c.b, c.a};
  s.overrideColorTags = overrideColorTags_;
  const int style = static_cast<int>(fontStyle_);
  // Small capitals are laid out as plain upper case, and upper case wins when the lower case flag
  // is set too.
  if (style & (static_cast<int>(FontStyles::UpperCase) | static_cast<int>(FontStyles::SmallCaps))) {
    s.letterCase = TextCase::Upper;
  } else if (style & static_cast<int>(FontStyles::LowerCase)) {
    s.letterCase = TextCase::Lower;
  }
  return s;
}

// Rebuilds textInfo_ from the cached parse and the current settings. The editable arrays are
// written first and the pushed meshes copied from them, so vertex edits made since the last
// generation are lost.
void TextGraphic::Generate() {
  // The layout is turned into textInfo_ at once, so one result per thread serves every text.
  thread_local TextLayoutResult result;
  TextLayout::Layout(Parsed(), Settings(), *font_, &breaks_, result);
  if (autoSizing_) fontSize_ = result.fontSize;

  // Regenerated in place: every array keeps its storage, so a text re-laid with no more characters
  // than before allocates nothing.
  TextInfo& info = textInfo_;
  // Recycled storage is taken only while this text has none of its own.
  if (info.characterInfo.capacity() == 0 && info.meshInfo.empty()) RecycledTextInfos::Take(info);
  info.spriteCount = 0;
  std::size_t materials = 1;
  // Mesh 0 exists even when nothing is visible, so an empty text still has one material.
  if (info.meshInfo.empty()) info.meshInfo.resize(1);
  for (TextMeshInfo& mesh : info.meshInfo) {
    mesh.vertices.clear();
    mesh.colors32.clear();
    mesh.uvs0.clear();
    mesh.triangles.clear();
    mesh.vertexCount = 0;
  }
  // Each material's arrays grow once, to their visible characters' quads, not step by step.
  std::size_t quads[2] = {0, 0};
  // Ten visible characters need 40 vertices and 60 indices. Sprites are counted apart because they
  // go into mesh 1.
  for (const LaidOutCharacter& c : result.characters)
    if (c.isVisible) ++quads[c.elementType == TextElementType::Sprite ? 1 : 0];
  if (quads[1] > 0 && info.meshInfo.size() < 2) info.meshInfo.resize(2);
  for (std::size_t m = 0; m < 2 && m < info.meshInfo.size(); ++m) {
    TextMeshInfo& mesh = info.meshInfo[m];
    mesh.vertices.reserve(4 * quads[m]);
    mesh.colors32.reserve(4 * quads[m]);
    mesh.uvs0.reserve(4 * quads[m]);
    mesh.triangles.reserve(6 * quads[m]);
  }
  // A preset replaces the text's own gradient and switches gradients on by itself, whatever
  // vertexGradient_ says.
  const VertexGradient& gradient = gradientPreset_ ? *gradientPreset_ : colorGradient_;
  const bool useGradient = vertexGradient_ || gradientPreset_ != nullptr;
  // Resized rather than cleared, so entries keep their strings' storage. A field not assigned in
  // the loop would therefore keep its value from the previous text.
  info.characterInfo.resize(result.characters.size());
  for (std::size_t index = 0; index < result.characters.size(); ++index) {
    const LaidOutCharacter& c = result.characters[index];
    TextCharacterInfo& ci = info.characterInfo[index];
    ci.character = c.character;
    ci.elementType = c.elementType;
    ci.spriteName.assign(c.spriteName);
    ci.spriteIndex = c.spriteIndex;
    ci.isVisible = c.isVisible;
    ci.pointSize = c.pointSize;
    ci.lineNumber = c.lineNumber;
    ci.materialReferenceIndex = c.elementType == TextElementType::Sprite ? 1 : 0;
    // Stays -1 for an invisible character, which has no quad; vertexIndex must be checked before
    // it is used to index the arrays.
    ci.vertexIndex = -1;
    ci.bottomLeft = {c.left, c.bottom, 0};
    ci.topLeft = {c.left, c.top, 0};
    ci.topRight = {c.right, c.top, 0};
    ci.bottomRight = {c.right, c.bottom, 0};
    ci.origin = c.origin;
    ci.xAdvance = c.xAdvance;
    ci.baseLine = c.baseLine;
    ci.ascender = c.top;
    ci.descender = c.bottom;
    const Color color{c.color.r, c.color.g, c.color.b, c.color.a};
    ci.color = Color32(color);
    ci.linkIndex = c.linkIndex;
    if (ci.elementType == TextElementType::Sprite) ++info.spriteCount;
    if (ci.isVisible) {
      const auto material = static_cast<std::size_t>(ci.materialReferenceIndex);
      if (info.meshInfo.size() <= material) info.meshInfo.resize(material + 1);
      materials = std::max(materials, material + 1);
      TextMeshInfo& mesh = info.meshInfo[material];
      const int v = static_cast<int>(mesh.vertices.size());
      ci.vertexIndex = v;
      // Corners run bottom-left, top-left, top-right, bottom-right. The texture coordinates and
      // gradient colours below must follow the same order.
      mesh.vertices.insert(mesh.vertices.end(), {ci.bottomLeft, ci.topLeft, ci.topRight, ci.bottomRight});
      mesh.uvs0.insert(mesh.uvs0.end(), {Vector4{0, 0, 0, 0}, Vector4{0, 1, 0, 0}, Vector4{1, 1, 0, 0}, Vector4{1, 0, 0, 0}});
      if (useGradient) {
        mesh.colors32.insert(mesh.colors32.end(),
                             {Color32(Multiply(color, gradient.bottomLeft)), Color32(Multiply(color, gradient.topLeft)),
                              Color32(Multiply(color, gradient.topRight)), Color32(Multiply(color, gradient.bottomRight))});
      } else {
        mesh.colors32.insert(mesh.colors32.end(), 4, ci.color);
      }
      // For the third quad of a mesh v is 8, which gives the triangles 8, 9, 10 and 10, 11, 8.
      mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v + 2, v + 3, v});
      mesh.vertexCount = v + 4;
    }
  }
  info.lineInfo.resize(result.lines.size());
  for (std::size_t index = 0; index < result.lines.size(); ++index) {
    const LaidOutLine& l = result.lines[index];
    TextLineInfo& line = info.lineInfo[index];
    line.firstCharacterIndex = l.firstCharacterIndex;
    line.lastCharacterIndex = l.lastCharacterIndex;
    line.characterCount = l.characterCount;
    line.visibleCharacterCount = l.visibleCharacterCount;
    line.width = l.width;
    line.lineHeight = l.lineHeight;
    line.ascender = l.top;
    line.baseline = l.baseline;
  }
  info.linkInfo.resize(result.links.size());
  for (std::size_t index = 0; index < result.links.size(); ++index) {
    const LaidOutLink& l = result.links[index];
    TextLinkInfo& link = info.linkInfo[index];
    link.linkId.assign(l.linkId);
    link.linkTextfirstCharacterIndex = l.firstCharacterIndex;
    link.linkTextLength = l.characterCount;
    link.linkText.clear();
    // The link's plain text is collected from the laid out characters; inline sprites and line
    // breaks inside the link are left out.
    for (int k = l.firstCharacterIndex; k < l.firstCharacterIndex + l.characterCount; ++k) {
      const TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(k)];
      if (c.elementType == TextElementType::Character && c.character != U'\n')
        RichTextParser::AppendUtf8(link.linkText, c.character);
    }
  }
  // Cuts off a sprite mesh left from an earlier layout when no sprite is visible now. With sprites
  // alone visible both meshes stay, the first one empty.
  info.meshInfo.resize(materials);
  for (TextMeshInfo& mesh : info.meshInfo) {
    mesh.mesh.vertices.resize(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      UIVertex& vertex = mesh.mesh.vertices[i];
      // A resized array still holds the old vertices, so each is reset before the three fields are
      // filled.
      vertex = UIVertex{};
      vertex.position = mesh.vertices[i];
      vertex.color = mesh.colors32[i];
      vertex.uv0 = mesh.uvs0[i];
    }
    mesh.mesh.indices.assign(mesh.triangles.begin(), mesh.triangles.end());
  }
  info.characterCount = static_cast<int>(info.characterInfo.size());
  info.lineCount = static_cast<int>(info.lineInfo.size());
  info.linkCount = static_cast<int>(info.linkInfo.size());
  info.materialCount = static_cast<int>(info.meshInfo.size());
  pendingPushed_ = 0;  // the pushed meshes are new
  verifiedPushes_ = 0;
  textInfoVersion_ = ++lastTextInfoVersion_;

  // With nothing visible the layout's extents are not used and the bounds are default ones.
  bounds_ = result.hasVisible ? Bounds::MinMax({result.boundsLeft, result.boundsBottom, 0}, {result.boundsRight, result.boundsTop, 0})
                              : Bounds();
  truncated_ = result.truncated;
  dirty_ = false;
  // Raised last. A listener that generates another text on this thread overwrites the shared
  // layout result, so everything must have been read from it by now, and this text must already
  // count as up to date.
  textChanged().Raise(this);
}

// Joins the materials' meshes into one and notes in pushed_ where each begins and how long it is.
// The in-place writes rely on these ranges to find a material's vertices in the drawn mesh.
void TextGraphic::PushMeshesIntoVertexHelper(VertexHelper& vh) const {
  // The pushed meshes are copied below, so positions owed to them have to land first or the old
  // ones would be drawn.
  if (pendingPushed_ != 0) WritePendingPushedPositions();
  verifiedPushes_ = 0;
  vh.Clear();
  if (pushed_.capacity() == 0) internal::Recycler<std::vector<PushedRange>, 512>::Take(pushed_);
  pushed_.clear();
  for (const TextMeshInfo& mesh : textInfo_.meshInfo) {
    // Each material's indices count from 0 and are shifted by the vertices before them: after 40
    // character vertices, index 2 of the sprite mesh becomes 42. The base must be read before the
    // vertices are appended.
    const int base = vh.currentVertCount();
    const auto firstIndex = static_cast<std::size_t>(vh.currentIndexCount());
    vh.vertices().insert(vh.vertices().end(), mesh.mesh.vertices.begin(), mesh.mesh.vertices.end());
    // Only whole triples are pushed, so one or two leftover indices are dropped.
    for (std::size_t i = 0; i + 2 < mesh.mesh.indices.size(); i += 3)
      vh.AddTriangle(base + mesh.mesh.indices[i], base + mesh.mesh.indices[i + 1], base + mesh.mesh.indices[i + 2]);
    pushed_.push_back({static_cast<std::size_t>(base), mesh.mesh.vertices.size(), firstIndex,
                       static_cast<std::size_t>(vh.currentIndexCount()) - firstIndex});
  }
  // The rebuild this push belongs to is counted once it completes.
  pushedAtRebuild_ = meshRebuildCount() + 1;
  pushedAtHierarchy_ = GameObject::HierarchyVersion();
}

// Tells whether a material's mesh still has the shape it was pushed with. The full triangle
// comparison is optional because it walks all indices.
bool TextGraphic::PushStillDrawn(std::size_t index, bool checkTriangles) const {
  const PushedRange& range = pushed_[index];
  const Mesh& source = textInfo_.meshInfo[index].mesh;
  // A held back write changes positions only, so counts and triangles can be compared before it is
  // carried out.
  const Mesh& drawn = meshBeforeDeferredWrite();
  // The source count is rounded down to whole triangles as in the push: 8 indices count as 6.
  if (source.vertices.size() != range.vertexCount || source.indices.size() / 3 * 3 != range.indexCount ||
      range.firstVertex + range.vertexCount > drawn.vertices.size() ||
      range.firstIndex + range.indexCount > drawn.indices.size())
    return false;
  if (!checkTriangles) return true;
  const auto base = static_cast<std::int32_t>(range.firstVertex);
  for (std::size_t i = 0; i < range.indexCount; ++i)
    if (drawn.indices[range.firstIndex + i] != base + source.indices[i]) return false;
  return true;
}

// Copies pushed vertices over their ranges in the drawn mesh; a negative index means all
// materials. On false the drawn mesh has not been touched and the caller has to rebuild.
bool TextGraphic::WritePushedVerticesInPlace(int index, bool positionsOnly) {
  // Only while the drawn mesh is the last push untouched: no rebuild since, no modifier in it, no
  // component added or switched (a new modifier), nothing else pending.
  if (pushedAtRebuild_ != meshRebuildCount() || lastRebuildModified() || verticesDirty() || materialDirty() ||
      pushedAtHierarchy_ != GameObject::HierarchyVersion() || pushed_.size() != textInfo_.meshInfo.size())
    return false;
  // The pushed meshes are the source of the copy, so they must first receive their owed positions.
  if (pendingPushed_ != 0) WritePendingPushedPositions();
  const std::size_t from = index < 0 ? 0 : static_cast<std::size_t>(index);
  const std::size_t to = index < 0 ? pushed_.size() : from + 1;
  // Every mesh written must keep its counts and triangles; checked before anything is written.
  for (std::size_t m = from; m < to; ++m)
    if (!PushStillDrawn(m, true)) return false;
  Mesh& drawn = meshForInPlaceWrite();  // an earlier deferred write lands first
  for (std::size_t m = from; m < to; ++m) {
    const PushedRange& range = pushed_[m];
    const Mesh& source = textInfo_.meshInfo[m].mesh;
    UIVertex* out = drawn.vertices.data() + range.firstVertex;
    // Colour or texture coordinate edits in the pushed mesh stay undrawn in this mode.
    if (positionsOnly) {
      for (std::size_t i = 0; i < range.vertexCount; ++i) out[i].position = source.vertices[i].position;
    } else {
      std::copy(source.vertices.begin(), source.vertices.end(), out);
    }
  }
  UpdateMaterial();
  CountInPlaceRebuild();
  // Read again after the count, so that the next edit still recognises the drawn mesh as this
  // text's last push.
  pushedAtRebuild_ = meshRebuildCount();
  return true;
}

// Gives the editable positions, four per visible character. Changes show once
// UpdateVertexPositions or UpdateVertexData is called. The next Generate refills the array, so
// vertex indices should be read anew after it.
std::vector<Vector3>& TextGraphic::vertexPositions(int index) {
  if (index < 0 || index >= static_cast<int>(textInfo_.meshInfo.size())) throw ArgumentOutOfRangeException("index");
  return textInfo_.meshInfo[static_cast<std::size_t>(index)].vertices;
}

// Takes the edited positions of one material to the screen. The fast path stores a copy and writes
// neither mesh yet, so repeated calls before the drawn mesh is needed replace the copy and cost
// one write.
void TextGraphic::UpdateVertexPositions(int index) {
  if (index < 0 || index >= static_cast<int>(textInfo_.meshInfo.size())) throw ArgumentOutOfRangeException("index");
  const auto m = static_cast<std::size_t>(index);
  TextMeshInfo& info = textInfo_.meshInfo[m];
  // The masks hold 32 meshes; a higher index gets no bit and takes the slower path below.
  const std::uint32_t bit = m < 32 ? 1u << m : 0;
  // The drawn mesh is still this push (as for an in-place write): the positions are kept in their
  // own array and owed to both meshes. The triangles are compared once per push and again after
  // any non-const textInfo() (which may have edited them).
  if (bit != 0 && !dirty_ && pushedAtRebuild_ == meshRebuildCount() && !lastRebuildModified() && !verticesDirty() &&
      !materialDirty() && pushedAtHierarchy_ == GameObject::HierarchyVersion() &&
      pushed_.size() == textInfo_.meshInfo.size() && info.vertices.size() == info.mesh.vertices.size() &&
      PushStillDrawn(m, (verifiedPushes_ & bit) == 0)) {
    // The bit spares later calls the triangle comparison. A new push, a new generation or a
    // replaced mesh clears it.
    verifiedPushes_ |= bit;
    if (pushedPositions_.size() < textInfo_.meshInfo.size()) pushedPositions_.resize(textInfo_.meshInfo.size());
    // A copy, because the caller may go on editing the array before the positions are written out.
    pushedPositions_[m].assign(info.vertices.begin(), info.vertices.end());
    // The two debts have separate masks since they are settled at different times: one when the
    // pushed mesh is next copied or replaced, the other when the drawn mesh is written.
    pendingPushed_ |= bit;
    if (!meshWriteDeferred()) pendingDrawn_ = 0;  // what a rebuild dropped is not owed any more
    pendingDrawn_ |= bit;
    DeferMeshWrite();
    UpdateMaterial();
    CountInPlaceRebuild();
    pushedAtRebuild_ = meshRebuildCount();
    return;
  }
  // Otherwise the positions go into the pushed mesh now and are pushed as edited positions.
  if (pendingPushed_ != 0) WritePendingPushedPositions();
  // The caller may have resized the array, so only the common part is copied.
  const std::size_t n = std::min(info.vertices.size(), info.mesh.vertices.size());
  for (std::size_t k = 0; k < n; ++k) info.mesh.vertices[k].position = info.vertices[k];
  UpdateGeometryPositions(index);
}

// Settles what is owed to the pushed meshes, leaving the drawn mesh's debt alone. It has to run
// before new vertices are put into a pushed mesh, or a later call would lay the older positions
// over them.
void TextGraphic::WritePendingPushedPositions() const {
  // The pushed meshes are this text's output: writing what they are owed does not change them.
  auto& meshes = const_cast<std::vector<TextMeshInfo>&>(textInfo_.meshInfo);
  for (std::size_t m = 0; m < meshes.size() && m < pushedPositions_.size() && m < 32; ++m) {
    if ((pendingPushed_ & (1u << m)) == 0) continue;
    std::vector<UIVertex>& vertices = meshes[m].mesh.vertices;
    const std::vector<Vector3>& positions = pushedPositions_[m];
    const std::size_t n = std::min(vertices.size(), positions.size());
    for (std::size_t i = 0; i < n; ++i) vertices[i].position = positions[i];
  }
  pendingPushed_ = 0;
}

// Settles the drawn mesh's debt from the same stored positions, which is why they must outlive
// WritePendingPushedPositions.
void TextGraphic::WriteDeferredMesh(Mesh& drawn) const {
  for (std::size_t m = 0; m < pushed_.size() && m < pushedPositions_.size() && m < 32; ++m) {
    if ((pendingDrawn_ & (1u << m)) == 0) continue;
    const PushedRange& range = pushed_[m];
    const std::vector<Vector3>& positions = pushedPositions_[m];
    // The inner minimum keeps the unsigned subtraction from wrapping: with 30 drawn vertices and a
    // range starting at 40, 0 are left instead of a huge number.
    const std::size_t n = std::min({range.vertexCount, positions.size(), drawn.vertices.size() - std::min(drawn.vertices.size(), range.firstVertex)});
    UIVertex* out = drawn.vertices.data() + range.firstVertex;
    for (std::size_t i = 0; i < n; ++i) out[i].position = positions[i];
  }
  pendingDrawn_ = 0;
}

void TextGraphic::OnPopulateMesh(VertexHelper& vh) {
  // generating_ means that the pushed meshes are already what should be drawn. Laying out again
  // here would overwrite edited vertices or repeat the work of ForceMeshUpdate.
  if (!generating_) Generate();
  PushMeshesIntoVertexHelper(vh);
}

// Generates and rebuilds at once instead of waiting for the next rebuild. An inactive text is
// skipped unless ignoreActiveState is set; without forceTextReparsing a valid parse is reused.
void TextGraphic::ForceMeshUpdate(bool ignoreActiveState, bool forceTextReparsing) {
  if (!IsActive() && !ignoreActiveState) return;
  if (forceTextReparsing) parsedValid_ = false;
  Generate();
  generating_ = true;
  UpdateGeometryNow();
  generating_ = false;
}

// Carries positions, colours and texture coordinates from the editable arrays into all pushed
// meshes and then draws them.
void TextGraphic::UpdateVertexData() {
  // Must come before the copy: UpdateGeometry also settles the debt, and would otherwise replace
  // the new positions with the older owed ones.
  if (pendingPushed_ != 0) WritePendingPushedPositions();
  for (TextMeshInfo& mesh : textInfo_.meshInfo) {
    // Arrays of differing lengths are copied up to the shortest; vertices beyond that keep their
    // values.
    const std::size_t n = std::min({mesh.vertices.size(), mesh.colors32.size(), mesh.uvs0.size(), mesh.mesh.vertices.size()});
    for (std::size_t i = 0; i < n; ++i) {
      mesh.mesh.vertices[i].position = mesh.vertices[i];
      mesh.mesh.vertices[i].color = mesh.colors32[i];
      mesh.mesh.vertices[i].uv0 = mesh.uvs0[i];
    }
  }
  // With a negative index the mesh argument is not read, and all pushed meshes are drawn as they
  // stand.
  UpdateGeometry(Mesh(), -1);
}

void TextGraphic::UpdateGeometry(const Mesh& mesh, int index) {
  // Settled before the mesh is replaced, so the owed positions cannot land on the caller's
  // vertices later.
  if (pendingPushed_ != 0) WritePendingPushedPositions();
  if (index >= 0) {
    if (index >= static_cast<int>(textInfo_.meshInfo.size())) throw ArgumentOutOfRangeException("index");
    // The new mesh may have other triangles, so the next position update has to compare them
    // again.
    verifiedPushes_ = 0;
    Mesh& pushed = textInfo_.meshInfo[static_cast<std::size_t>(index)].mesh;
    if (&pushed != &mesh) pushed = mesh;  // callers often edit the pushed mesh itself
  }
  // A regeneration still to come would overwrite the pushed vertices anyway.
  if (dirty_) return;
  // Edited vertices of an unchanged mesh (a ticker's moving characters) are written where they lie
  // in the drawn mesh, rather than the whole mesh rebuilt.
  if (WritePushedVerticesInPlace(index, false)) return;
  generating_ = true;
  UpdateGeometryNow();
  generating_ = false;
}

// Draws positions already present in the pushed mesh; the editable array is not read here. If the
// in-place write is refused, the rebuild pushes whole vertices, including colour edits.
void TextGraphic::UpdateGeometryPositions(int index) {
  if (index < 0 || index >= static_cast<int>(textInfo_.meshInfo.size())) throw ArgumentOutOfRangeException("index");
  if (pendingPushed_ != 0) WritePendingPushedPositions();
  if (dirty_ || WritePushedVerticesInPlace(index, true)) return;
  generating_ = true;
  UpdateGeometryNow();
  generating_ = false;
}

// ---- Queries ---------------------------------------------------------------------------------------

int TextGraphic::FindIntersectingLink(const TextGraphic& text, Vector2 screenPoint) {
  // Tests the point against the boxes of the last generation, so a text changed since then is
  // matched by its old layout.
  const RectTransform* rect = text.rectTransform();
  Vector2 local;
  if (!rect || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) return -1;
  const TextInfo& info = text.textInfo_;
  for (std::size_t i = 0; i < info.linkInfo.size(); ++i) {
    const TextLinkInfo& link = info.linkInfo[i];
    for (int k = link.linkTextfirstCharacterIndex; k < link.linkTextfirstCharacterIndex + link.linkTextLength; ++k) {
      const TextCharacterInfo& c = info.characterInfo[static_cast<std::size_t>(k)];
      // Each character's box is tested, not one box around the link, so a link wrapped over two
      // lines is not hit in the space beside it. Edges count as inside, and where boxes overlap
      // the earlier link wins.
      if (local.x >= c.bottomLeft.x && local.x <= c.topRight.x && local.y >= c.bottomLeft.y && local.y <= c.topRight.y)
        return static_cast<int>(i);
    }
  }
  return -1;
}

// Measures without generating: the parse may be refreshed, but textInfo_ and the meshes stay as
// they are.
float TextGraphic::preferredWidth() const {
  const ParsedRichText& parsed = Parsed();
  return TextLayout::PreferredWidth(parsed, Settings(), *font_, &breaks_);
}
float TextGraphic::preferredHeight() const {
  const ParsedRichText& parsed = Parsed();
  return TextLayout::PreferredHeight(parsed, Settings(), *font_, &breaks_);
}

}  // namespace Engine
