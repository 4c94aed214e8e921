#pragma once
// The project's sorting layers: canvases sort first by layer (in this list's order), then by their
// sorting order. Designer data refers to a layer by its id; canvases take its name.
//
//   int front = SortingLayer::Add("Overlay");     // a new layer after the others; its id
//   SortingLayer::IDToName(front);                // "Overlay"
//
// "Default" (id 0) always exists. Reset() forgets every other layer (tests). Main thread only.
#include <string>
#include <vector>

namespace Engine::SortingLayer {

// The id of the new layer, or of the existing layer of that name.
int Add(const std::string& name);
// The layer's name; the empty text for an unknown id.
std::string IDToName(int id);
// The layer's id; 0 (Default) for an unknown name.
int NameToID(const std::string& name);
std::vector<std::string> Layers();
void Reset();

}  // namespace Engine::SortingLayer
