#pragma once
// Builds a graphic's mesh: OnPopulateMesh and mesh modifiers add vertices and triangles here, then
// the graphic stores the result (FillMesh).
//
//   vh.Clear();
//   vh.AddVert({x0, y0}, color, {0, 0});   // returns nothing; indices count from 0 in add order
//   vh.AddTriangle(0, 1, 2);
//   vh.AddUIVertexQuad(quad);              // four vertices and the triangles (0,1,2), (2,3,0)
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Mesh.h"

namespace Engine {

class VertexHelper {
 public:
  void Clear() { mesh_.Clear(); }
  int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

  void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
  void AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    mesh_.vertices.push_back(v);
  }
  void AddTriangle(int a, int b, int c) {
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
  }
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    int first = currentVertCount();
    for (const auto& v : quad) AddVert(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
  }

  UIVertex PopulateUIVertex(int index) const { return mesh_.vertices.at(static_cast<size_t>(index)); }
  void SetUIVertex(const UIVertex& v, int index) { mesh_.vertices.at(static_cast<size_t>(index)) = v; }
  // The whole stream, for modifiers that rewrite it.
  std::vector<UIVertex>& vertices() { return mesh_.vertices; }
  std::vector<std::int32_t>& indices() { return mesh_.indices; }

  void FillMesh(Mesh& out) const { out = mesh_; }

 private:
  Mesh mesh_;
};

}  // namespace Engine
