/*
 * Writes the looks held by the style definitions into live UI components. The list forms run
 * through ForEachTarget and end in the single-target forms, which reject null or destroyed targets
 * before touching them. Text setters are mostly guarded by a comparison with the current value,
 * while colours, materials and sprites of graphics and images are assigned on every call.
 */
#include <cmath>
#include <limits>

#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/styling/ColorStyleDefinition.h"
#include "framework/ui/styling/MaterialStyleDefinition.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "framework/ui/styling/TextStyleDefinition.h"

namespace Orvex::UI {

using Core::Extensions::IsNullOrDestroyed;

bool Approximately(float a, float b) {
  // The tolerance grows with the values: for 24 and 24.00001 it is about 0.000024, so the
  // difference of 0.00001 counts as equal. The denormal floor matters at zero: the comparison
  // below is strict, so without it 0 and 0 would give 0 < 0 and count as different.
  const float tolerance =
      std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
  return std::fabs(b - a) < tolerance;
}

namespace {
// The engine's colour equality: the squared distance of the four channels is below 9.9999994e-11.
bool SameColor(Engine::Color a, Engine::Color b) {
  // The limit is on the squared distance, so it allows a distance of about 0.00001. One 8-bit step
  // in a single channel, 1/255, squares to about 0.000015 and already counts as a different
  // colour.
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}
}  // namespace

void ColorStyleDefinition::ApplyStyle(Engine::Graphic* graphic) const {
  if (IsNullOrDestroyed(graphic)) return;
  graphic->SetColor(color);
}
void ColorStyleDefinition::ApplyStyle(const std::vector<Engine::ComponentRef<Engine::Graphic>>* graphics) const {
  // The lambda picks the single-target overload. Empty references in the list arrive there as null
  // and are skipped by its check, so the rest of the list is still styled.
  ForEachTarget(graphics, [this](Engine::Graphic* g) { ApplyStyle(g); });
}

void MaterialStyleDefinition::ApplyStyle(Engine::Graphic* graphic) const {
  if (IsNullOrDestroyed(graphic)) return;
  graphic->SetMaterial(material);
}
void MaterialStyleDefinition::ApplyStyle(const std::vector<Engine::ComponentRef<Engine::Graphic>>* graphics) const {
  ForEachTarget(graphics, [this](Engine::Graphic* g) { ApplyStyle(g); });
}

void TextStyleDefinition::ApplyStyle(UITextView* text) const {
  if (IsNullOrDestroyed(text)) return;
  if (text->fontStyle() != fontStyle) text->SetFontStyle(fontStyle);
  // With auto sizing only the two bounds are written; fontSize is not read in this branch.
  if (isAutoSizing) {
    if (!text->enableAutoSizing()) text->SetEnableAutoSizing(true);
    if (!Approximately(text->fontSizeMin(), minFontSize)) text->SetFontSizeMin(minFontSize);
    if (!Approximately(text->fontSizeMax(), maxFontSize)) text->SetFontSizeMax(maxFontSize);
  } else if (!Approximately(fontSize, text->fontSize())) {
    text->SetEnableAutoSizing(false);
    text->SetFontSize(fontSize);
  }
}
void TextStyleDefinition::ApplyStyle(const std::vector<Engine::ComponentRef<UITextView>>* textViews) const {
  ForEachTarget(textViews, [this](UITextView* t) { ApplyStyle(t); });
}

void TextColorStyleDefinition::ApplyColor(UITextView* text) const {
  if (IsNullOrDestroyed(text)) return;
  if (isGradient) {
    text->SetOverrideColorTags(true);
    text->SetEnableVertexGradient(true);
    // Presets are compared by pointer, not by content: another preset object with equal colours is
    // still assigned.
    if (text->colorGradientPreset() != gradient) text->SetColorGradientPreset(gradient);
    text->SetColor(Engine::Color{1, 1, 1, 1});  // the gradient shows unchanged over white
    return;
  }
  if (SameColor(text->color(), color)) return;
  text->SetOverrideColorTags(false);
  text->SetEnableVertexGradient(false);
  text->SetColor(color);
}
void TextColorStyleDefinition::ApplyColor(const std::vector<Engine::ComponentRef<UITextView>>* textViews) const {
  ForEachTarget(textViews, [this](UITextView* t) { ApplyColor(t); });
}

}  // namespace Orvex::UI

#include "framework/ui/styling/SpriteStyleDefinition.h"

namespace Orvex::UI {

void SpriteStyleDefinition::ApplyStyle(UIImageView* imageView) const {
  if (Core::Extensions::IsNullOrDestroyed(imageView)) return;
  imageView->SetColor(color);
  imageView->SetSprite(sprite);
}
void SpriteStyleDefinition::ApplyStyle(const std::vector<Engine::ComponentRef<UIImageView>>* imageViews) const {
  ForEachTarget(imageViews, [this](UIImageView* v) { ApplyStyle(v); });
}

}  // namespace Orvex::UI

#include "framework/core/foundation/Log.h"
#include "framework/ui/styling/EffectStyleDefinition.h"

namespace Orvex::UI {

void EffectStyleDefinition::ApplyStyle(Engine::UIEffect* effect) const {
  if (Core::Extensions::IsNullOrDestroyed(effect)) return;
  if (effectPreset) {
    effect->SetEnabled(true);
    effect->LoadPreset(*effectPreset);
  } else {
    effect->SetEnabled(false);
  }
  // This step runs with or without a preset, so a definition that switches the effect off can
  // still switch its tweener on. effectTweenerEnabled defaults to true, so a definition for
  // effects that have no tweener must clear it, or every application logs the error below.
  if (auto tweener = effect->GetComponent<Engine::UIEffectTweener>()) {
    tweener->SetEnabled(effectTweenerEnabled);
  } else if (effectTweenerEnabled) {
    Core::Log::Error(Core::LogChannel::UI, "The effect's tweener is missing from the effect " + effect->GetGameObject()->Name() + ".",
                     effect);
  }
}
void EffectStyleDefinition::ApplyStyle(const std::vector<Engine::ComponentRef<Engine::UIEffect>>* effects) const {
  ForEachTarget(effects, [this](Engine::UIEffect* e) { ApplyStyle(e); });
}

}  // namespace Orvex::UI
