#include "framework/ui/text/UITextViewCharacterUpdater.h"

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

void UITextViewCharacterUpdater::UpdateCharacters() {
  auto* text = textView.get();
  if (text == nullptr) return;
  auto& info = text->textInfo();
  const int count = std::min(info.characterCount, static_cast<int>(info.characterInfo.size()));
  for (int i = 0; i < count; ++i) {
    _currentCharacterIndex = i;
    const auto& c = info.characterInfo[static_cast<size_t>(i)];
    if (!c.isVisible) continue;
    if (c.materialReferenceIndex < 0 || c.materialReferenceIndex >= static_cast<int>(info.meshInfo.size())) continue;
    auto& vertices = info.meshInfo[static_cast<size_t>(c.materialReferenceIndex)].vertices;
    const int v = c.vertexIndex;
    if (v < 0 || static_cast<size_t>(v) + 3 >= vertices.size()) continue;
    const auto at = static_cast<size_t>(v);
    UpdateCharacterVertices(vertices[at], vertices[at + 1], vertices[at + 2], vertices[at + 3]);
  }
  SetMeshInfo(info.meshInfo);
}

void UITextViewCharacterUpdater::SetMeshInfo(std::vector<Engine::TextMeshInfo>& meshInfo) {
  if (++_framesSinceLastMeshUpdate < _meshUpdateInterval) return;
  if (auto* text = textView.get()) {
    for (size_t i = 0; i < meshInfo.size(); ++i) {
      auto& mesh = meshInfo[i];
      const size_t n = std::min(mesh.vertices.size(), mesh.mesh.vertices.size());
      for (size_t k = 0; k < n; ++k) mesh.mesh.vertices[k].position = mesh.vertices[k];
      // Only positions changed: the text writes just them into its drawn mesh.
      text->UpdateGeometryPositions(static_cast<int>(i));
    }
  }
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
