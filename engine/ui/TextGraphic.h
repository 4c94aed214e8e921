#pragma once
// The UI text component: rich text laid out with the engine's deterministic metrics (TextLayout.h)
// and turned into per-character quads. No fonts and no pixels; every geometric fact is real.
//
//   auto text = object->AddComponent<TextGraphic>();
//   text->SetText("<sprite name=\"SC\"> 1,250");
//   text->ForceMeshUpdate();                 // now, instead of at the next graphics pass
//   text->renderedWidth();                   // extent of the visible glyphs
//   text->textInfo().characterInfo[0].isVisible;
//
// When things happen:
//   - every write of a property that shapes the text (text — also the same text again —, sizes,
//     alignment, wrapping, overflow, spacing, margins, colours) only marks the text dirty;
//   - the text is regenerated (layout, textInfo, the per-material arrays, the pushed meshes) in
//     the next FramePhase::Graphics pass, or at once by ForceMeshUpdate(); a rect size change or
//     enabling marks it dirty too;
//   - textChanged() is raised once after each regeneration, with the component: in
//     ForceMeshUpdate() and in the graphics pass for a dirty text — never at the write itself,
//     and not when edited vertices are pushed (UpdateVertexData / UpdateGeometry).
// Effects that move characters every frame (tickers) edit the cached positions through
// vertexPositions() and push them with UpdateVertexPositions(): the pushed positions of each
// material are kept in one contiguous array of their own and written into the pushed and drawn
// meshes (80-byte vertices) only when those are read (textInfo(), mesh()) or rebuilt, so a frame
// touches the positions alone.
// Auto sizing picks the largest size in [fontSizeMin, fontSizeMax], in steps of 0.01, at which the
// text fits the rect (less the margins); fontSize() then answers that size. Of the font styles,
// UpperCase and SmallCaps show upper case and LowerCase lower case; the others (bold, italic, …) are
// kept as state, since nothing is drawn. As a layout element
// the text prefers its unwrapped width and its height wrapped at the current width.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Event.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/IDumpDescribable.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextInfo.h"

namespace Engine {

class TextGraphic : public MaskableGraphic, public ILayoutElement, public IDumpDescribable {
 public:
  TextGraphic();
  TextGraphic(const TextGraphic& other);
  ~TextGraphic() override;

  // Raised after every regeneration of any text (see above).
  static Event<TextGraphic*>& textChanged();

  // ---- Content and style -------------------------------------------------------------------------
  const std::string& text() const noexcept { return text_; }
  // A copy is assigned into the text's own storage, so a shown text changing allocates nothing.
  void SetText(const std::string& text);
  void SetText(std::string&& text);
  bool richText() const noexcept { return richText_; }
  void SetRichText(bool value);
  const std::shared_ptr<const FontAsset>& font() const noexcept { return font_; }
  void SetFont(std::shared_ptr<const FontAsset> font);
  float fontSize() const noexcept { return fontSize_; }
  void SetFontSize(float size);
  bool enableAutoSizing() const noexcept { return autoSizing_; }
  void SetEnableAutoSizing(bool value);
  float fontSizeMin() const noexcept { return fontSizeMin_; }
  void SetFontSizeMin(float size);
  float fontSizeMax() const noexcept { return fontSizeMax_; }
  void SetFontSizeMax(float size);
  FontStyles fontStyle() const noexcept { return fontStyle_; }
  void SetFontStyle(FontStyles style);
  TextAlignmentOptions alignment() const noexcept { return alignment_; }
  void SetAlignment(TextAlignmentOptions alignment);
  bool enableWordWrapping() const noexcept { return wordWrapping_; }
  void SetEnableWordWrapping(bool value);
  TextOverflowModes overflowMode() const noexcept { return overflowMode_; }
  void SetOverflowMode(TextOverflowModes mode);
  // Extra space after each character, in hundredths of an em.
  float characterSpacing() const noexcept { return characterSpacing_; }
  void SetCharacterSpacing(float spacing);
  // Left, top, right, bottom.
  Vector4 margin() const noexcept { return margin_; }
  void SetMargin(Vector4 margin);
  bool overrideColorTags() const noexcept { return overrideColorTags_; }
  void SetOverrideColorTags(bool value);
  bool enableVertexGradient() const noexcept { return vertexGradient_; }
  void SetEnableVertexGradient(bool value);
  const VertexGradient& colorGradient() const noexcept { return colorGradient_; }
  void SetColorGradient(const VertexGradient& gradient);
  // A shared preset; when set it is the gradient used.
  const std::shared_ptr<const VertexGradient>& colorGradientPreset() const noexcept { return gradientPreset_; }
  void SetColorGradientPreset(std::shared_ptr<const VertexGradient> preset);

  // ---- Generation --------------------------------------------------------------------------------
  // Regenerates now (nothing on an inactive object unless ignoreActiveState).
  void ForceMeshUpdate(bool ignoreActiveState = false, bool forceTextReparsing = false);
  const TextInfo& textInfo() const {
    if (pendingPushed_ != 0) WritePendingPushedPositions();
    return textInfo_;
  }
  // Anything in it may be edited: the next UpdateVertexPositions checks the pushed meshes again.
  TextInfo& textInfo() {
    if (pendingPushed_ != 0) WritePendingPushedPositions();
    textInfoVersion_ = ++lastTextInfoVersion_;
    verifiedPushes_ = 0;
    return textInfo_;
  }
  // Renewed by every regeneration and every non-const textInfo() call, unique over all texts:
  // what an effect derived from textInfo() holds while it stays.
  std::uint64_t textInfoVersion() const noexcept { return textInfoVersion_; }
  // The cached positions of material `index` (textInfo().meshInfo[index].vertices), for an effect
  // that edits them every frame without touching the rest (ArgumentOutOfRangeException outside).
  std::vector<Vector3>& vertexPositions(int index);
  int materialMeshCount() const noexcept { return static_cast<int>(textInfo_.meshInfo.size()); }
  // Pushes the cached positions of material `index` as UpdateGeometryPositions would after they
  // were copied into its pushed mesh; kept in the text's own position array while the drawn mesh
  // is still that push, and written into the pushed and drawn meshes when they are next read.
  void UpdateVertexPositions(int index);
  // Copies every meshInfo's cached arrays into its pushed mesh and rebuilds the drawn mesh.
  void UpdateVertexData();
  // Replaces the pushed mesh of material `index` (ArgumentOutOfRangeException outside the list).
  void UpdateGeometry(const Mesh& mesh, int index);
  // The same for a pushed mesh whose vertex positions alone were edited in place: only they are
  // written into the drawn mesh (a full rebuild when the drawn mesh no longer matches the push).
  void UpdateGeometryPositions(int index);
  bool havePropertiesChanged() const noexcept { return dirty_; }

  // ---- Measurements of the last generation -------------------------------------------------------
  Bounds textBounds() const noexcept { return bounds_; }
  float renderedWidth() const noexcept { return bounds_.size().x; }
  float renderedHeight() const noexcept { return bounds_.size().y; }
  bool isTextTruncated() const noexcept { return truncated_; }

  // The index into textInfo().linkInfo of the link whose characters lie under `screenPoint`, or -1.
  static int FindIntersectingLink(const TextGraphic& text, Vector2 screenPoint);

  // ---- ILayoutElement ----------------------------------------------------------------------------
  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  // `text "…"` for the canvas dump.
  std::string DumpDescription() const override { return "text \"" + text_ + "\""; }

 protected:
  using MaskableGraphic::UpdateGeometry;
  void OnPopulateMesh(VertexHelper& vh) override;
  void OnEnable() override;
  void WriteDeferredMesh(Mesh& mesh) const override;

 private:
  void Changed();
  const ParsedRichText& Parsed() const;
  TextLayoutSettings Settings() const;
  void Generate();
  void PushMeshesIntoVertexHelper(VertexHelper& vh) const;
  // Writes the vertices of pushed mesh `index` (every one for -1) into the drawn mesh in place,
  // when the drawn mesh is still exactly the last push of them (no modifier, same triangles);
  // false when a full rebuild is needed.
  bool WritePushedVerticesInPlace(int index, bool positionsOnly);
  // Whether pushed mesh `index` and its place in the drawn mesh still match (counts and triangles).
  bool PushStillDrawn(std::size_t index, bool checkTriangles) const;
  void WritePendingPushedPositions() const;

  std::string text_;
  bool richText_ = true;
  std::shared_ptr<const FontAsset> font_;
  float fontSize_ = 36;
  float requestedFontSize_ = 36;  // what was set; auto sizing overwrites fontSize_
  bool autoSizing_ = false;
  float fontSizeMin_ = 18;
  float fontSizeMax_ = 72;
  FontStyles fontStyle_ = FontStyles::Normal;
  TextAlignmentOptions alignment_ = TextAlignmentOptions::TopLeft;
  bool wordWrapping_ = true;
  TextOverflowModes overflowMode_ = TextOverflowModes::Overflow;
  float characterSpacing_ = 0;
  Vector4 margin_;
  bool overrideColorTags_ = false;
  bool vertexGradient_ = false;
  VertexGradient colorGradient_;
  std::shared_ptr<const VertexGradient> gradientPreset_;

  bool dirty_ = true;
  bool generating_ = false;  // inside ForceMeshUpdate: the drawn mesh is filled, not regenerated
  mutable ParsedRichText parsed_;
  mutable bool parsedValid_ = false;
  mutable std::vector<bool> breaks_;  // line-break opportunities of parsed_
  TextInfo textInfo_;
  // Where each meshInfo's vertices and indices landed in the drawn mesh at the last push, the
  // rebuild count and hierarchy version of that push.
  struct PushedRange {
    std::size_t firstVertex, vertexCount, firstIndex, indexCount;
  };
  mutable std::vector<PushedRange> pushed_;
  mutable int pushedAtRebuild_ = -1;
  mutable std::uint64_t pushedAtHierarchy_ = 0;
  // Positions pushed by UpdateVertexPositions, per material, and which materials still owe them to
  // the pushed meshes and to the drawn mesh (bits; materials past 31 push the old way).
  std::vector<std::vector<Vector3>> pushedPositions_;
  mutable std::uint32_t pendingPushed_ = 0;
  mutable std::uint32_t pendingDrawn_ = 0;
  mutable std::uint32_t verifiedPushes_ = 0;  // pushed meshes whose triangles were checked against the drawn mesh
  std::uint64_t textInfoVersion_ = 0;
  static inline std::uint64_t lastTextInfoVersion_ = 0;
  Bounds bounds_;
  bool truncated_ = false;
};

}  // namespace Engine
