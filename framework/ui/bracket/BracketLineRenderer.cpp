/*
 * Holds the lines and has them redrawn: a change to the list marks the mesh dirty, and the next
 * OnPopulateMesh lets each line append to the same VertexHelper as the image.
 */
#include "framework/ui/bracket/BracketLineRenderer.h"

#include <algorithm>

#include "engine/ui/VertexHelper.h"

namespace Orvex::UI {

void BracketLineRenderer::AddLineRender(std::shared_ptr<BracketLine> bracketLine) {
  if (!bracketLine) return;
  // Set on the line itself, so adding a line again lists it twice under the newer id.
  bracketLine->id = _lineID;
  _lineID += 1;
  _bracketLines.push_back(std::move(bracketLine));
  SetVerticesDirty();
}

bool BracketLineRenderer::RemoveLineRenderer(const BracketLine* bracketLine) {
  auto found = std::find_if(_bracketLines.begin(), _bracketLines.end(),
                            [bracketLine](const std::shared_ptr<BracketLine>& l) { return l.get() == bracketLine; });
  if (found == _bracketLines.end()) return false;
  _bracketLines.erase(found);
  SetVerticesDirty();
  return true;
}

void BracketLineRenderer::Update() {
  if (_continuousUpdates) SetVerticesDirty();
}

void BracketLineRenderer::OnPopulateMesh(Engine::VertexHelper& vh) {
  // Runs first so that the lines, appended later, are drawn over the image.
  UIImageView::OnPopulateMesh(vh);
  for (const auto& line : _bracketLines) line->AddLineToVertexHelper(vh);
}

}  // namespace Orvex::UI
