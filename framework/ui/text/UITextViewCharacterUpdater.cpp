#include "framework/ui/text/UITextViewCharacterUpdater.h"

#include <algorithm>
#include <memory>

#include "engine/core/Runtime.h"

namespace Orvex::UI {

int UITextViewCharacterUpdater::GetVisibleCharacterCount() const {
  auto* text = textView.get();
  if (text == nullptr) return 0;
  const auto& info = text->textInfo();
  int count = 0;
  for (int i = 0; i < info.characterCount && i < static_cast<int>(info.characterInfo.size()); ++i)
    if (info.characterInfo[static_cast<size_t>(i)].isVisible) ++count;
  return count;
}

void UITextViewCharacterUpdater::CollectQuads(const Engine::TextGraphic& text) {
  const auto& info = text.textInfo();
  quads_.clear();
  const int count = std::min(info.characterCount, static_cast<int>(info.characterInfo.size()));
  for (int i = 0; i < count; ++i) {
    const auto& c = info.characterInfo[static_cast<size_t>(i)];
    if (!c.isVisible) continue;
    if (c.materialReferenceIndex < 0 || c.materialReferenceIndex >= static_cast<int>(info.meshInfo.size())) continue;
    if (c.vertexIndex < 0) continue;
    quads_.push_back({i, c.materialReferenceIndex, c.vertexIndex});
  }
  quadsOf_ = &text;
  quadsVersion_ = text.textInfoVersion();
}

void UITextViewCharacterUpdater::UpdateCharacters() {
  auto* text = textView.get();
  if (text == nullptr) return;
  if (quadsOf_ != text || quadsVersion_ != text->textInfoVersion()) CollectQuads(*text);
  // Materials are few (the font, the sprites): their arrays are looked up once a walk.
  std::vector<Engine::Vector3>* arrays[2] = {nullptr, nullptr};
  for (int m = 0; m < 2 && m < text->materialMeshCount(); ++m) arrays[m] = &text->vertexPositions(m);
  for (const Quad& q : quads_) {
    _currentCharacterIndex = q.character;
    std::vector<Engine::Vector3>* found = q.material < 2 ? arrays[q.material] : &text->vertexPositions(q.material);
    if (found == nullptr) continue;
    auto& vertices = *found;
    const auto at = static_cast<size_t>(q.vertex);
    if (at + 3 >= vertices.size()) continue;
    UpdateCharacterVertices(vertices[at], vertices[at + 1], vertices[at + 2], vertices[at + 3]);
  }
  SetMeshInfo(*text);
}

void UITextViewCharacterUpdater::SetMeshInfo(Engine::TextGraphic& text) {
  if (++_framesSinceLastMeshUpdate < _meshUpdateInterval) return;
  // Only positions changed: the text keeps them apart and writes just them where they are drawn.
  for (int i = 0; i < text.materialMeshCount(); ++i) text.UpdateVertexPositions(i);
  _framesSinceLastMeshUpdate = 0;
}

void UITextViewCharacterUpdater::HandleOnTextChanged(Engine::TextGraphic* changed) {
  auto* text = textView.get();
  if (text == nullptr || changed != static_cast<Engine::TextGraphic*>(text)) return;
  onTextViewUpdated.Raise();
  if (text->text() == _cachedText) return;
  _cachedText = text->text();
  onTextUpdated.Raise();
}

void UITextViewCharacterUpdater::OnEnable() {
  if (Engine::Application::isBatchMode() || textChangedToken_) return;
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  textChangedToken_ = Engine::TextGraphic::textChanged().Add([this, weak](Engine::TextGraphic* changed) {
    if (weak.lock()) HandleOnTextChanged(changed);
  });
}

void UITextViewCharacterUpdater::OnDisable() { StopFollowingTextChanges(); }

void UITextViewCharacterUpdater::OnDestroy() { StopFollowingTextChanges(); }

void UITextViewCharacterUpdater::StopFollowingTextChanges() {
  if (textChangedToken_) Engine::TextGraphic::textChanged().Remove(*textChangedToken_);
  textChangedToken_.reset();
}

}  // namespace Orvex::UI
