// The listing tile: its fee text, the add button's look following the price text, and both answers
// ending the button's busy state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/market/screens/compare/PlayerMarketTileView.h"
#include "engine/text/StringTable.h"

namespace VNT::Market {
namespace {

using Color = UI::BaseButton::ButtonColor;

// The caller gets only the component. The object's own handle ends with this function, and the
// name serves just to place it under the parent.
template <class T>
std::shared_ptr<T> Add(Engine::GameObject* parent, const std::string& name) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object);
  return object->AddComponent<T>();
}

// Builds one tile by hand with its input, button and fee label. The dependency container and the
// localization settings are reached through static access and outlive a test, so the destructor
// empties both for the next one.
class TileTest : public ::testing::Test {
 protected:
  // Everything the tile reads at wake has to be in place before the last line activates the root:
  // the setting of 5 and the English table turn "A fee of {0}% is kept" into "A fee of 5% is
  // kept".
  TileTest() {
    auto fee = std::make_shared<Orvex::Content::SettingViewModel>();
    // This name is the key in the collection and must equal the identifier given to the tile's
    // _transferFee below.
    fee->name = "TransferFeePercentage";
    fee->value = 5;
    settings->Add(fee->name, fee);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    Engine::LocalizationSettings::Reset();
    auto en = Engine::Locale::CreateLocale("en");
    Engine::LocalizationSettings::AvailableLocales().AddLocale(en);
    Engine::LocalizationSettings::SetSelectedLocale(en);
    auto table = std::make_shared<Engine::StringTable>("TileTest", "en");
    table->AddEntry("Fee", "A fee of {0}% is kept");
    Engine::LocalizationSettings::StringDatabase().AddTable(table);
    root = Engine::GameObject::Create("Tile");
    root->SetActive(false);  // wakes when built
    Engine::RectTransform::GetOrAdd(*root);
    tile = root->AddComponent<PlayerMarketTileView>();
    auto button = Engine::GameObject::Create("Add", root.get());
    Engine::RectTransform::GetOrAdd(*button);
    auto group = button->AddComponent<Engine::CanvasGroup>();
    auto content = Engine::GameObject::Create("Add content", button.get());
    auto contentGroup = content->AddComponent<Engine::CanvasGroup>();
    add = button->AddComponent<UI::BaseButton>();
    add->_rootCanvasGroup = group.get();
    add->_contentCanvasGroup = contentGroup.get();
    // One style for each colour value from 0 to 7, in order, so whichever colour the tile picks
    // has an entry.
    for (int color = 0; color <= 7; ++color) add->_styles.push_back({static_cast<Color>(color), nullptr});
    tile->_addToMarketButton = add.get();
    input = Add<Orvex::UI::BaseInputView>(root.get(), "Price");
    tile->_priceInputView = input.get();
    description = Add<Orvex::UI::UITextView>(root.get(), "Fee");
    tile->_transferDescriptionTextView = description.get();
    // Table and key repeat the names used for the string table above; a mismatch would leave the
    // fee text unresolved.
    tile->_transferDescriptionLocalizedString = Engine::LocalizedString("TileTest", "Fee");
    tile->_transferFee.identifier = "TransferFeePercentage";
    root->SetActive(true);
  }
  // The tile goes first, while the services and the locale it was woken with still exist.
  ~TileTest() override {
    Engine::DestroyImmediate(root.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::LocalizationSettings::Reset();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<PlayerMarketTileView> tile;
  std::shared_ptr<UI::BaseButton> add;
  std::shared_ptr<Orvex::UI::BaseInputView> input;
  std::shared_ptr<Orvex::UI::UITextView> description;
};

TEST_F(TileTest, TheFeeIsWrittenAtWakeAndTheAddButtonIsLightBlueOnlyWithText) {
  EXPECT_EQ(description->text(), "A fee of 5% is kept");
  EXPECT_EQ(add->_defaultColor, Color::Gray) << "an empty input at wake";
  // "abc" counts like "1,500": the look depends on there being text, not on a valid number. The
  // empty row comes last to show the button turning back from light blue to gray.
  const std::vector<std::pair<const char*, Color>> rows = {{"1,500", Color::LightBlue}, {"abc", Color::LightBlue}, {"", Color::Gray}};
  for (const auto& [text, color] : rows) {
    SCOPED_TRACE(text);
    input->SetText(text);
    EXPECT_EQ(add->_defaultColor, color);
  }
}

TEST_F(TileTest, EitherAnswerEndsTheBusyButton) {
  for (bool added : {true, false}) {
    add->ShowIndicator();
    // Without this check the last expectation could pass on a button that was never busy.
    ASSERT_FALSE(add->rootCanvasGroup()->interactable());
    if (added) tile->DidAddPlayerToMarket();
    else tile->DidFailToAddPlayerToMarket();
    EXPECT_TRUE(add->rootCanvasGroup()->interactable());
  }
}

}  // namespace
}  // namespace VNT::Market
