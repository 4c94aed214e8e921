/*
 * Adjusts UI decorations from simple inputs: a value, a rectangle's size or a flag. The parallax
 * view waits for one canvas render callback to learn its resting position, and later values shift
 * it from there. The tiling view writes the proportions of its rectangle to its own material, and
 * the corner view swaps a sprite.
 */
#include "startup/effects/DecorativeViews.h"

#include <algorithm>

#include "engine/base/Vector4.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Effects {

// ---- Parallax --------------------------------------------------------------------------------------

void ParallaxView::Awake() {
  Orvex::UI::UIView::Awake();
  ComputeMultiplier();
  // The place is known only once layout has run; take it just before the first render.
  std::weak_ptr<ParallaxView> weak = SharedAs<ParallaxView>();
  _renderToken = Engine::Canvas::willRenderCanvases().Add([weak] {
    auto self = weak.lock();
    if (!self) return;
    // Unsubscribing makes this run once; otherwise each later render would record the already
    // shifted position as the original.
    self->StopWaitingForRender();
    if (auto* rect = Engine::RectTransform::Of(self->GetGameObject())) self->_originalAnchoredPosition = rect->anchoredPosition();
    self->SetValue(0);
  });
}

void ParallaxView::OnDestroy() {
  StopWaitingForRender();
  Orvex::UI::UIView::OnDestroy();
}

void ParallaxView::StopWaitingForRender() {
  if (_renderToken == 0) return;
  Engine::Canvas::willRenderCanvases().Remove(_renderToken);
  _renderToken = 0;
}

void ParallaxView::ComputeMultiplier() {
  const float sum = _min + _max;
  _multiplier = sum > 0 ? 1 / sum : 0;
}

void ParallaxView::SetClamp(float min, float max) {
  _min = min;
  _max = max;
  ComputeMultiplier();
}

void ParallaxView::SetValue(float value) {
  // std::clamp needs ordered bounds, so limits given in reverse are swapped here.
  _value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
  auto* rect = Engine::RectTransform::Of(GetGameObject());
  if (!rect) return;
  // With limits 0 and 4 the multiplier is 0.25: value 0 shifts by the whole offset, 2 by half, and
  // 4 rests on the recorded position.
  const float share = 1 - _multiplier * _value;
  rect->SetAnchoredPosition({_originalAnchoredPosition.x - _offset.x * share, _originalAnchoredPosition.y - _offset.y * share});
}

// ---- Tiled pattern ---------------------------------------------------------------------------------

void TiledPatternImageView::OnRectTransformDimensionsChange() {
  Orvex::UI::UIRawImageView::OnRectTransformDimensionsChange();
  auto* rect = Engine::RectTransform::Of(GetGameObject());
  auto material = this->material();
  // The shared default material is no pattern's to change.
  if (!rect || !material || material == defaultMaterial()) return;
  const float w = rect->rect().width;
  const float h = rect->rect().height;
  // The negated comparisons refuse NaN as well as zero and negative sizes.
  if (!(w > 0) || !(h > 0) || !(_heightPerTile > 0)) return;
  const Engine::Vector4 ratio = w > h ? Engine::Vector4{w / h, 1, 0, 0} : Engine::Vector4{1, h / w, 0, 0};
  material->SetVector("_TilingRatio", ratio);
  // For 400 by 200 and 200 per tile, the ratio is (2, 1) and this gives 400 / 200 / 2 = 1.
  material->SetFloat("_Tiling", std::max(w, h) / _heightPerTile / std::max(ratio.x, ratio.y));
}

// ---- Border corner ---------------------------------------------------------------------------------

void BorderCornerView::SetAngled(bool isAngled) {
  if (auto* image = _imageView.get()) image->SetSprite(isAngled ? _angledSprite : _normalSprite);
}

}  // namespace VNT::Effects
