#pragma once
// A screen's help content: a title and an ordered list of items, each keeping its own kind
// (a paragraph of styled text, a row of pictures, a divider). The help screen of another subsystem
// lays them out in list order.
#include <memory>
#include <string>
#include <vector>

#include "engine/text/LocalizedString.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Engine {
class Sprite;
}
namespace Orvex::UI {
class TextStyleDefinition;
class TextColorStyleDefinition;
}  // namespace Orvex::UI

namespace Orvex::Presentation {

class HelpDefinition : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  struct BaseHelpData {
    virtual ~BaseHelpData() = default;
    std::string name;
  };
  struct TextHelpData : BaseHelpData {
    std::shared_ptr<UI::TextStyleDefinition> styleDefinition;
    std::shared_ptr<UI::TextColorStyleDefinition> colorDefinition;
    Engine::LocalizedString localization;
  };
  struct ImageHelpData : BaseHelpData {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    float preferredHeight = 0;
  };
  struct SeparatorHelpData : BaseHelpData {
    std::shared_ptr<Engine::Sprite> sprite;
    float preferredHeight = 0;
  };

  Engine::LocalizedString title;
  std::vector<std::shared_ptr<BaseHelpData>> data;
};

}  // namespace Orvex::Presentation
