#pragma once
// An image that also draws any number of bracket lines (BracketLine.h) in its own mesh.
//
//   auto renderer = object->AddComponent<BracketLineRenderer>();
//   renderer->AddLineRender(std::make_shared<BracketLineLinked>(&renderer->rectTransform(), 10, 0.5f,
//                                                               true, color, &startBox, &endBox));
//
// The mesh is the image's own quad(s), then each line's quads in list order. Lines are owned by
// the renderer; each added line takes the next identifier, never reused. With
// `_continuousUpdates` (the default) the mesh is marked dirty every frame, so linked lines follow
// their boxes and reveal animations advance; without it only adding, removing and
// UpdateVertices() rebuild it. Main thread only.
#include <memory>
#include <vector>

#include "framework/ui/bracket/BracketLine.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::UI {

class BracketLineRenderer : public UIImageView {
 public:
  bool _continuousUpdates = true;

  virtual void AddLineRender(std::shared_ptr<BracketLine> bracketLine);
  // Whether it was in the list; the mesh is marked dirty only then.
  virtual bool RemoveLineRenderer(const BracketLine* bracketLine);
  void UpdateVertices() { SetVerticesDirty(); }

  const std::vector<std::shared_ptr<BracketLine>>& bracketLines() const noexcept { return _bracketLines; }
  float nextLineID() const noexcept { return _lineID; }

 protected:
  void Update() override;
  void OnPopulateMesh(Engine::VertexHelper& vh) override;

 private:
  std::vector<std::shared_ptr<BracketLine>> _bracketLines;
  float _lineID = 0;
};

}  // namespace Orvex::UI
