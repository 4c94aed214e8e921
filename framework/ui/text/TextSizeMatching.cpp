/*
 * Fits text to its space in two ways: by giving a group of labels one common font size, and by
 * scaling a label's characters horizontally about a pivot. The size matcher defers its work to the
 * end of the frame and uses _isRefreshing to fold repeated requests into one. The horizontal
 * scaler measures freshly regenerated text, stores a scale and pivot, then has the vertex override
 * apply them. Both regenerate before measuring, since results of an earlier run would otherwise
 * distort the measurement.
 */
#include <algorithm>
#include <memory>

#include "engine/base/Exceptions.h"
#include <cmath>
#include <limits>
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/text/UITextSizeMatcher.h"
#include "framework/ui/text/UITextViewAutoHorizontalScaleText.h"

namespace Orvex::UI {
namespace {
// The engine's float comparison: equal within a millionth of the larger value (or a few epsilons).
bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8);
}
}  // namespace

// ---- UITextSizeMatcher -------------------------------------------------------------------------

void UITextSizeMatcher::Refresh() {
  auto* object = GetGameObject();
  if (isNullOrDestroyed() || object == nullptr || !object->ActiveInHierarchy() || !Engine::Application::isPlaying()) return;
  // The mark stays set until Match() has returned, so a size change caused by the matching itself
  // does not schedule another round.
  if (_isRefreshing) return;
  _isRefreshing = true;
  // Limits are recorded only while the map is empty, before Match() narrows them to a single size.
  // Recording them again afterwards would save the pinned size as if it were the label's own
  // range.
  if (_fontSizeLimits.empty())
    for (const auto& ref : _textViews)
      if (auto* view = ref.get()) _fontSizeLimits[view] = {.minFontSize = view->fontSizeMin(), .maxFontSize = view->fontSizeMax()};
  if (_matchFontSizeRoutine) StopCoroutine(_matchFontSizeRoutine);
  auto self = std::static_pointer_cast<Engine::Component>(shared_from_this());
  std::weak_ptr<Engine::Object> weak = self;
  _matchFontSizeRoutine = StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [this, weak] {
    if (!weak.lock()) return;
    _matchFontSizeRoutine.reset();
    auto* owner = GetGameObject();
    if (!isNullOrDestroyed() && owner != nullptr && owner->ActiveInHierarchy()) Match();
    _isRefreshing = false;
  }));
  if (!_matchFontSizeRoutine) _isRefreshing = false;  // could not start: nothing pending
}

void UITextSizeMatcher::Match() {
  std::vector<UITextView*> views;
  for (const auto& ref : _textViews)
    if (auto* view = ref.get()) views.push_back(view);  // destroyed labels are skipped
  if (views.empty()) return;                             // no sizes, no average
  // Reopens the range pinned by the previous match and regenerates, so that fontSize() below is
  // the label's own choice. Without this each label would report the old common size.
  for (auto* view : views) {
    if (auto limits = _fontSizeLimits.find(view); limits != _fontSizeLimits.end()) {
      view->SetFontSizeMin(limits->second.minFontSize);
      view->SetFontSizeMax(limits->second.maxFontSize);
    }
    view->ForceMeshUpdate();
  }
  // Labels that chose 20, 30 and 40 get 40 with Max, 20 with Min and 30 with Average.
  float target = 0;
  switch (_fontSizeMatchMode) {
    case FontSizeMatchMode::Max:
      target = (*std::max_element(views.begin(), views.end(), [](auto* a, auto* b) { return a->fontSize() < b->fontSize(); }))->fontSize();
      break;
    case FontSizeMatchMode::Min:
      target = (*std::min_element(views.begin(), views.end(), [](auto* a, auto* b) { return a->fontSize() < b->fontSize(); }))->fontSize();
      break;
    case FontSizeMatchMode::Average: {
      float sum = 0;
      for (auto* view : views) sum += view->fontSize();
      target = sum / static_cast<float>(views.size());
      break;
    }
    default: throw Engine::ArgumentOutOfRangeException("fontSizeMatchMode");
  }
  for (auto* view : views) {
    view->SetFontSize(target);
    // An auto-sizing label could pick another size when it next regenerates, so both ends of its
    // range are set to the target.
    if (view->enableAutoSizing()) {
      view->SetFontSizeMin(target);
      view->SetFontSizeMax(target);
    }
  }
}

void UITextSizeMatcher::OnRectTransformDimensionsChange() {
  BaseComponent::OnRectTransformDimensionsChange();
  Refresh();
}

void UITextSizeMatcher::OnDisable() {
  BaseComponent::OnDisable();
  // The pending match died with the deactivation; without this no refresh would ever run again.
  _matchFontSizeRoutine.reset();
  _isRefreshing = false;
}

// ---- UITextViewAutoHorizontalScaleText ---------------------------------------------------------

void UITextViewAutoHorizontalScaleText::OnEnable() {
  UITextViewCharacterUpdater::OnEnable();
  // An existing token means the handler is already attached; a second one would configure twice
  // for each change.
  if (Engine::Application::isBatchMode() || textUpdatedToken_) return;
  textUpdatedToken_ = onTextUpdated.Add([this] { Configure(); });
}

void UITextViewAutoHorizontalScaleText::OnDisable() {
  UITextViewCharacterUpdater::OnDisable();
  if (textUpdatedToken_) onTextUpdated.Remove(*textUpdatedToken_);
  textUpdatedToken_.reset();
}

void UITextViewAutoHorizontalScaleText::Reset() {
  if (auto* text = textView.get()) text->ForceMeshUpdate();
}

void UITextViewAutoHorizontalScaleText::Configure() {
  auto* text = textView.get();
  if (text == nullptr) return;
  // Brings back the unscaled characters, so a scale is never applied on top of an earlier one.
  text->ForceMeshUpdate();
  const float rendered = text->renderedWidth();
  // A box of 180 and a text of 200 give 0.9; a box of 100 would give 0.5, which the default
  // minimum lifts to 0.8. Text without width gets 1 instead of a division by zero. minimumScale
  // must not exceed maximumScale, as std::clamp requires.
  _scale = rendered > 0 ? std::clamp(text->rectTransform().rect().width / rendered, minimumScale, maximumScale) : 1.f;
  // At a scale of 1 the regenerated characters are already right, and _pivot keeps its former
  // value.
  if (Approximately(_scale, 1)) return;
  const int alignment = static_cast<int>(text->alignment());
  // An option may consist of several bits, and it matches only when all of them are set.
  const auto contains = [alignment](Engine::TextAlignmentOptions bits) {
    return (alignment & static_cast<int>(bits)) == static_cast<int>(bits);
  };
  const auto bounds = text->textBounds();
  if (contains(Engine::TextAlignmentOptions::Left)) _pivot = bounds.center.x - bounds.extents.x;
  else if (contains(Engine::TextAlignmentOptions::Right)) _pivot = bounds.center.x + bounds.extents.x;
  else _pivot = bounds.center.x;
  UpdateCharacters();
}

void UITextViewAutoHorizontalScaleText::UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft,
                                                                Engine::Vector3& topRight, Engine::Vector3& bottomRight) {
  // Scales the distance from the pivot: with pivot 10 and scale 0.8, a corner at 60 moves to 50,
  // and one at 10 stays put. Heights are untouched.
  for (Engine::Vector3* corner : {&bottomLeft, &topLeft, &topRight, &bottomRight})
    corner->x = _pivot + (corner->x - _pivot) * _scale;
}

}  // namespace Orvex::UI
