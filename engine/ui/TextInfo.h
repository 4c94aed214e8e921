#pragma once
// What a text component generated at its last mesh regeneration: per-character geometry, lines,
// links, and one vertex array per material.
//
// Conventions:
//   - characters are code points and sprites in text order (tags and <space> are not characters;
//     a line break is one, never visible);
//   - corners are in the text's local space; a visible character's quad is four vertices in the
//     order bottom-left, top-left, top-right, bottom-right starting at vertexIndex of the mesh of
//     its materialReferenceIndex (0 = the font, 1 = the sprites); invisible characters have
//     vertexIndex -1;
//   - xAdvance is the pen's x position after the character and its spacing (origin + advance +
//     spacing), in local space, so xAdvance(last) − xAdvance(first) spans the characters after
//     the first.
// meshInfo[i].vertices (and colors32, uvs0) are the cached arrays code may edit; they reach the
// mesh actually drawn only through TextGraphic::UpdateVertexData or UpdateGeometry.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/base/Vector4.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

enum class FontStyles : int {
  Normal = 0, Bold = 1, Italic = 2, Underline = 4, LowerCase = 8, UpperCase = 16, SmallCaps = 32,
  Strikethrough = 64, Superscript = 128, Subscript = 256, Highlight = 512,
};
constexpr FontStyles operator|(FontStyles a, FontStyles b) { return static_cast<FontStyles>(static_cast<int>(a) | static_cast<int>(b)); }

struct TextCharacterInfo {
  char32_t character = 0;
  TextElementType elementType = TextElementType::Character;
  std::string spriteName;
  int spriteIndex = -1;
  bool isVisible = false;
  float pointSize = 0;
  int lineNumber = 0;
  int materialReferenceIndex = 0;
  int vertexIndex = -1;
  Vector3 bottomLeft, topLeft, topRight, bottomRight;
  float origin = 0;
  float xAdvance = 0;
  float baseLine = 0;
  float ascender = 0;   // top of the quad
  float descender = 0;  // bottom of the quad (the baseline: no descent here)
  Color32 color{255, 255, 255, 255};
  int linkIndex = -1;
};

struct TextLineInfo {
  int firstCharacterIndex = 0;
  int lastCharacterIndex = -1;
  int characterCount = 0;
  int visibleCharacterCount = 0;
  float width = 0;
  float lineHeight = 0;
  float ascender = 0;
  float baseline = 0;
};

struct TextLinkInfo {
  std::string linkId;
  int linkTextfirstCharacterIndex = 0;
  int linkTextLength = 0;
  std::string linkText;  // the link's characters, UTF-8
  const std::string& GetLinkID() const { return linkId; }
  const std::string& GetLinkText() const { return linkText; }
};

struct TextMeshInfo {
  std::vector<Vector3> vertices;
  std::vector<Color32> colors32;
  std::vector<Vector4> uvs0;
  std::vector<std::int32_t> triangles;
  int vertexCount = 0;
  Mesh mesh;  // what was last pushed for this material
};

struct TextInfo {
  int characterCount = 0;
  int spriteCount = 0;
  int lineCount = 0;
  int linkCount = 0;
  int materialCount = 0;
  std::vector<TextCharacterInfo> characterInfo;
  std::vector<TextLineInfo> lineInfo;
  std::vector<TextLinkInfo> linkInfo;
  std::vector<TextMeshInfo> meshInfo;
};

// The four corner colours of a vertex gradient (also what a gradient preset holds).
struct VertexGradient {
  Color topLeft{1, 1, 1, 1}, topRight{1, 1, 1, 1}, bottomLeft{1, 1, 1, 1}, bottomRight{1, 1, 1, 1};
  bool operator==(const VertexGradient&) const = default;
};

}  // namespace Engine
