#pragma once
// A component on a graphic's object that rewrites the graphic's mesh after the graphic built it
// (shadows, outlines, gradients, vertex effects). Enabled modifiers run in component order at every
// geometry rebuild. A modifier whose settings change calls graphic->SetVerticesDirty().
namespace Engine {

class VertexHelper;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace Engine
