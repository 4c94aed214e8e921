#pragma once
// Draws a texture as it is, over the rect: one quad whose texture coordinates are uvRect
// (default (0, 0, 1, 1); larger or offset rects repeat or scroll the texture). Without a texture it
// draws with the white texture. Preferred size: the texture's size × the uvRect's size.
#include <memory>

#include "engine/base/Rect.h"
#include "engine/ui/IDumpDescribable.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class RawImage : public MaskableGraphic, public ILayoutElement, public IDumpDescribable {
 public:
  const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }
  void SetTexture(std::shared_ptr<Texture2D> texture);
  Rect uvRect() const noexcept { return uvRect_; }
  void SetUVRect(Rect value);
  void SetNativeSize();

  std::shared_ptr<Texture2D> mainTexture() const override;

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1; }
  int layoutPriority() const override { return 0; }

  std::string DumpDescription() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
