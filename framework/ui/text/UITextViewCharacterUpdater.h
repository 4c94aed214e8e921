#pragma once
// The base of text effects that move a text's characters by editing its generated vertices (no
// re-layout): UpdateCharacters() walks every visible character, lets the subclass move the four
// corners of its quad, then pushes the edited positions to the meshes every `_meshUpdateInterval`
// walks. The walk reads a list of the visible quads (character, material, first vertex) made once
// per regeneration of the text, and the positions alone (TextGraphic::vertexPositions /
// UpdateVertexPositions), so a frame touches nothing but them.
//
// While enabled (outside batch mode) it follows the global text-changed notification (raised after
// each regeneration): onTextViewUpdated for every regeneration of its text, onTextUpdated only when
// the string differs from `_cachedText` (subclasses that write the text store it there first, so
// their own writes are not changes). Enable/disable hooks: subclasses call the base first.
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/TextInfo.h"
#include "framework/ui/components/UITextView.h"

namespace Orvex::UI {

class UITextViewCharacterUpdater : public Engine::Component {
 public:
  // Generated characters whose visible flag is set.
  int GetVisibleCharacterCount() const;
  // Walks the visible characters (UpdateCharacterVertices on each quad), then SetMeshInfo.
  virtual void UpdateCharacters();

  Engine::ComponentRef<UITextView> textView;
  int _meshUpdateInterval = 1;
  Engine::Event<> onTextViewUpdated;
  Engine::Event<> onTextUpdated;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual void UpdateCharacterVertices(Engine::Vector3& bottomLeft, Engine::Vector3& topLeft, Engine::Vector3& topRight,
                                       Engine::Vector3& bottomRight) = 0;
  // Counts the walk and, every `_meshUpdateInterval` walks, pushes every material's positions.
  virtual void SetMeshInfo(Engine::TextGraphic& text);
  void HandleOnTextChanged(Engine::TextGraphic* changed);

  std::string _cachedText;
  int _currentCharacterIndex = 0;
  int _framesSinceLastMeshUpdate = 0;

 private:
  void StopFollowingTextChanges();
  // The visible quads of `text` in character order, as its textInfo() has them now.
  void CollectQuads(const Engine::TextGraphic& text);

  struct Quad {
    int character, material, vertex;
  };
  std::vector<Quad> quads_;
  const Engine::TextGraphic* quadsOf_ = nullptr;
  std::uint64_t quadsVersion_ = 0;
  std::optional<Engine::Event<Engine::TextGraphic*>::Token> textChangedToken_;
};

}  // namespace Orvex::UI
