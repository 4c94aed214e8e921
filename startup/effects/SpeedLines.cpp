/*
 * Builds a fixed pool of line objects and sends each across the view in an endless chain of
 * tweens. Awake creates the pool and settles the axis of travel, so it has to run before Play,
 * which otherwise finds no lines. Play(index) draws a new look, size and path, and the tween's
 * completion calls it again for the same index. The random draws share one generator.
 */
#include "startup/effects/SpeedLines.h"

#include <random>
#include <string>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace VNT::Effects {

namespace {

// The generator has state and no lock, so draws must stay on one thread.
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

float Unit() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

// Any entry of a list of `count`; the caller handles an empty list.
std::size_t PickIndex(std::size_t count) {
  // The upper bound is inclusive, hence count - 1; a count of 0 would wrap round to the largest
  // size_t.
  return std::uniform_int_distribution<std::size_t>(0, count - 1)(Generator());
}

}  // namespace

float RandomIn(FloatRange range) { return range.min + (range.max - range.min) * Unit(); }

// ---- Element ---------------------------------------------------------------------------------------

SpeedLineElementView& SpeedLineElementView::SetImageView(Orvex::UI::UIImageView* imageView) {
  _imageView = imageView;
  return *this;
}

SpeedLineElementView& SpeedLineElementView::SetFade(float alpha) {
  if (auto* image = _imageView.get()) {
    auto color = image->color();
    color.a = alpha;
    image->SetColor(color);
  }
  return *this;
}

SpeedLineElementView& SpeedLineElementView::SetColor(Engine::Color color) {
  if (auto* image = _imageView.get()) {
    color.a = image->color().a;
    image->SetColor(color);
  }
  return *this;
}

SpeedLineElementView& SpeedLineElementView::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
  if (auto* image = _imageView.get()) image->SetSprite(std::move(sprite));
  return *this;
}

SpeedLineElementView& SpeedLineElementView::SetSize(float x, float y) {
  size = {x, y};
  rectTransform().SetSizeDelta(size);
  return *this;
}

SpeedLineElementView& SpeedLineElementView::SetPreserveAspect(bool preserveAspect) {
  if (auto* image = _imageView.get()) image->SetPreserveAspect(preserveAspect);
  return *this;
}

// ---- Lines -----------------------------------------------------------------------------------------

void SpeedLinesView::Awake() {
  Orvex::UI::UIView::Awake();
  _data.clear();
  for (int i = 0; i < _poolSize; ++i) {
    auto object = Engine::GameObject::Create("SpeedLine", GetGameObject());
    Engine::RectTransform::GetOrAdd(*object).SetPivot({0.5f, 0.5f});
    auto image = object->AddComponent<Orvex::UI::UIImageView>();
    auto element = object->AddComponent<SpeedLineElementView>();
    element->SetImageView(image.get());
    _data.push_back({element, true});
  }
  // Taken once here, while the positions read _moveFromEdge on each run, so a later change between
  // a horizontal and a vertical edge would leave the axis behind.
  _axis = _moveFromEdge == 2 || _moveFromEdge == 3;
}

float SpeedLinesView::GetPosition(int edge, Engine::Vector2 size) const {
  const auto rect = rectTransform().rect();
  switch (edge) {
    case 0: return size.x + rect.width / 2;
    case 1: return -(size.x + rect.width / 2);
    case 2: return -(size.y + rect.height / 2);
    case 3: return size.y + rect.height / 2;
    default: throw Engine::ArgumentException("Unknown edge " + std::to_string(edge) + ".", "edge");
  }
}

float SpeedLinesView::GetEndPosition(Engine::Vector2 size) const { return GetPosition(_moveFromEdge, size); }

float SpeedLinesView::GetStartPosition(Engine::Vector2 size) const {
  static constexpr int kOpposite[] = {1, 0, 3, 2};
  // An unknown edge goes on unmapped so that GetPosition throws, instead of indexing past the
  // table.
  if (_moveFromEdge < 0 || _moveFromEdge > 3) return GetPosition(_moveFromEdge, size);
  return GetPosition(kOpposite[_moveFromEdge], size);
}

// The place across the direction of travel, one band lower per index. With extent 600, pivot 0.5,
// 3 lines and a line size of 100, the bases are 300, 100 and -100, each plus a random 0 to 100.
float SpeedLinesView::GetOffsetPosition(int index) const {
  const auto& rect = rectTransform();
  const float extent = _axis ? rect.rect().width : rect.rect().height;
  const float pivot = _axis ? rect.pivot().x : rect.pivot().y;
  const float band = _poolSize > 0 ? extent / static_cast<float>(_poolSize) : 0;
  const float lineSize = RandomIn(_axis ? _widthRange : _heightRange);
  return pivot * extent - band * static_cast<float>(index) + RandomIn({0, band - lineSize});
}

void SpeedLinesView::Play() {
  for (int i = 0; i < static_cast<int>(_data.size()); ++i) Play(i);
}

void SpeedLinesView::Play(int index) {
  if (index < 0 || index >= static_cast<int>(_data.size())) return;
  auto& data = _data[static_cast<std::size_t>(index)];
  auto& element = *data.view;
  element.SetFade(RandomIn(_fadeRange));
  // SetColor keeps the image's alpha, so an empty colour list gives black at the drawn fade.
  element.SetColor(_colors.empty() ? Engine::Color(0, 0, 0, 0) : _colors[PickIndex(_colors.size())]);
  element.SetSprite(_sprites.empty() ? nullptr : _sprites[PickIndex(_sprites.size())]);
  // The size must be set before the positions below, which are computed from it.
  element.SetSize(RandomIn(_widthRange), RandomIn(_heightRange));
  element.SetPreserveAspect(_preserveAspect);

  const float start = GetStartPosition(element.size);
  const float end = GetEndPosition(element.size);
  const float offset = GetOffsetPosition(index);
  const Engine::Vector2 from = _axis ? Engine::Vector2{offset, start} : Engine::Vector2{start, offset};
  const Engine::Vector2 to = _axis ? Engine::Vector2{offset, end} : Engine::Vector2{end, offset};
  const float skip = RandomIn(_durationRange);

  // The tween holds this raw pointer; its link to the view's object, the line's parent, ends it
  // when that object goes.
  Engine::RectTransform* rect = &element.rectTransform();
  rect->SetAnchoredPosition(from);
  auto tween = Engine::Tweening::To<Engine::Vector2>([rect] { return rect->anchoredPosition(); },
                                                     [rect](Engine::Vector2 v) { rect->SetAnchoredPosition(v); }, to,
                                                     RandomIn(_durationRange));
  tween.SetEase(_ease).SetDelay(RandomIn(_delayRange)).SetTarget(this).SetLink(*GetGameObject());
  std::weak_ptr<SpeedLinesView> weak = SharedAs<SpeedLinesView>();
  tween.OnComplete([weak, index] {
    if (auto self = weak.lock()) self->Play(index);
  });
  tween.Play();
  if (data.isInitial) {
    // With durations of 2 and a unit draw of 0.25, the first run jumps 0.5 seconds in.
    tween.Goto(skip * Unit(), true);
    data.isInitial = false;
  }
}

// ---- Collection ------------------------------------------------------------------------------------

void SpeedLinesViewCollection::Start() {
  if (_playOnStart) PlayAll();
}

void SpeedLinesViewCollection::Play() {
  // Play(index) does not stop a running tween, so starting again would put a second run on each
  // line.
  if (_isPlaying) return;
  PlayAll();
}

void SpeedLinesViewCollection::PlayAll() {
  _isPlaying = true;
  for (auto& view : _speedLinesViews)
    if (auto* lines = view.get()) lines->Play();
}

}  // namespace VNT::Effects
