/*
 * Builds the screens on which a player filter's properties are edited, and the grid tiles that
 * open them. A tile and its screen meet through a template key: the tile's link carries it, and
 * registration puts the screen's maker under the same key. The makers hand a fresh screen to the
 * shared part builders, which hang lists, sliders and tabs on it and wire them into its view.
 * Order matters at the end of a maker: the parts come first, then MakeTouchable, which stretches
 * them, and only then the bands that place controls and list. The builders that take their texts
 * as parameters serve callers with other wording too.
 */
#include "game/players/screens/team/PlayerFilterPropertyTemplates.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/config/ConfigAssetRegistry.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/UIViewControllerPresentationMode.h"
#include "framework/presentation/tabbar/BaseTabBarButton.h"
#include "framework/presentation/tiles/TileUnavailableOverlayView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIInputView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/slider/UIRangeSlider.h"
#include "framework/ui/tabbar/UITabBar.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "game/playbook/presentation/lineup/LineupTemplate.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/collection/PlayerFilterDeeplinkButton.h"
#include "game/players/presentation/filters/PlayerFilterBindings.h"
#include "game/players/presentation/filters/PlayerFilterChoiceViews.h"
#include "game/players/presentation/filters/PlayerFilterGridViews.h"
#include "game/players/presentation/filters/PlayerFilterNameViews.h"
#include "game/players/presentation/filters/PlayerFilterRangedViews.h"
#include "game/players/screens/team/PlayerFilterParts.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Players {

using namespace VNT::UI::Templates;
using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
using Link = std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>;

namespace {

// Looks a key up in the "Players" table. The shared builders further down don't call it, since
// their callers bring their own texts.
Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Players", key); }

// Made once for each property's view: a tile and its screen's controller name the same link.
template <class TView>
const Link& PropertyLink(const char* key, const char* url) {
  // The static belongs to the instantiation, so there is one link per TView and the first call's
  // key and url fix it. A later call with the same view but other arguments still gets the first
  // link. The returned reference stays valid until the program ends.
  static const auto link = MakeLink(key, url, Engine::TypeOf<TView>(), Mode::OverCurrentContext);
  return link;
}

// A property screen over the grid with the collection's texts; the back key closes it.
template <class TView, class TController>
FilterScreenParts<TView> PropertyScreen(const char* key, const char* titleKey) {
  return FilterScreen<TView, TController>(key, Text(titleKey), Text("Filter_Apply"), Text("Filter_Clear"), true);
}

// A whole ranged property screen: one slider from low to high and a button per preset. Presets are
// inclusive at both ends and the slider moves in whole steps, so neighbours sit one apart: {0, 64}
// and {65, 74} leave no value out and share none. Nothing checks that the presets lie within low
// and high, so change them together.
template <class TView, class TController>
std::shared_ptr<Engine::GameObject> RangedScreen(const char* key, const char* titleKey, float low, float high,
                                                 std::initializer_list<std::pair<float, float>> presets) {
  auto [screen, view, controls] = PropertyScreen<TView, TController>(key, titleKey);
  // The height and weight views take an extra text for wording a value. With if constexpr the
  // assignment is dropped for other views, so they need no such field to compile.
  if constexpr (std::is_same_v<TView, PlayerFilterRangedHeightView>) view->_heightLocalizedString = Text("Filter_Height_Value");
  if constexpr (std::is_same_v<TView, PlayerFilterRangedWeightView>) view->_weightLocalizedString = Text("Filter_Weight_Value");
  RangedParts(*view, low, high, presets, Text("Filter_Preset"));
  // Comes after RangedParts, so that the slider, the value texts and the preset buttons are there
  // when the parts are stretched.
  MakeTouchable(*screen);
  return screen;
}

// The name screen has a query field in its controls and the list of found cards beneath. The list
// hangs on the screen itself rather than on the controls, so that the two can be given separate
// bands.
std::shared_ptr<Engine::GameObject> MakeNameTemplate() {
  auto [screen, view, controls] = PropertyScreen<PlayerFilterNameView, PlayerFilterNameViewController>(kPlayerFilterNameTemplate, "Filter_Name");
  auto* query = With<Orvex::UI::UIInputView>("Query", controls);
  Label("Placeholder", query->GetGameObject(), Text("Filter_Name_Query"));
  view->_playerQueryInputField = query;
  // The cards found, one a row; a tapped one becomes the filter's player and closes the screen.
  std::shared_ptr<Engine::GameObject> templates;
  // One card a row at an aspect of 1/6, high to wide: a row 600 wide is 100 high. ChoiceList also
  // fills templates with the inactive parent for the cell made next.
  auto list = ChoiceList<PlayerFilterNameCollectionView>("Found", screen.get(), Text("Filter_Name_None"), 1, 1.0f / 6, templates);
  auto cellObject = Part("PlayerCell", templates.get());
  auto cell = cellObject->AddComponent<UI::PlayerCollectionViewListCell>();
  cell->userPlayerBindableView = Playbook::MakeNamedPlayerCard("Card", cellObject.get());
  list->Register<UI::PlayerCollectionViewListCell>(cell, 8);
  view->_collectionView = list.get();
  MakeTouchable(*screen);
  // The split of 0.7 gives the controls the band from 0.7 to 1 and the list 0 to 0.65, which
  // leaves a gap of 0.05. Set before MakeTouchable, these bands would be lost to its stretching.
  ListBelowControls(controls, *list, *templates, 0.7f);
  return screen;
}

// RarityChoices ends by making the screen touchable and setting the bands, so neither is repeated
// here. A part added after that call would miss both steps.
std::shared_ptr<Engine::GameObject> MakeRarityTemplate() {
  auto [screen, view, controls] = PropertyScreen<PlayerFilterRarityView, PlayerFilterRarityViewController>(kPlayerFilterRarityTemplate, "Filter_Rarity");
  RarityChoices(*view, controls, Text("Filter_Rarity_All"), Text("Filter_Rarity_None"));
  return screen;
}

// As with the rarities, CityChoices finishes the layout itself and has to stay the last step.
std::shared_ptr<Engine::GameObject> MakeCityTemplate() {
  auto [screen, view, controls] = PropertyScreen<PlayerFilterCityView, PlayerFilterCityViewController>(kPlayerFilterCityTemplate, "Filter_City");
  CityChoices(*view, controls, Text("Filter_City_Any"));
  return screen;
}

// Built by hand rather than through RangedScreen because the tabs have to be added before the
// screen is made touchable. Its slider span and presets equal the rating screen's.
std::shared_ptr<Engine::GameObject> MakeSubRatingTemplate() {
  auto [screen, view, controls] =
      PropertyScreen<PlayerFilterRangedRatingSubView, PlayerFilterRatingSubViewController>(kPlayerFilterSubRatingTemplate, "Filter_SubRating");
  SubRatingTabs(*view, Text("Filter_SubRating_Tab"));
  RangedParts(*view, 0, 99, {{0, 64}, {65, 74}, {75, 99}}, Text("Filter_Preset"));
  MakeTouchable(*screen);
  return screen;
}

}  // namespace

// Adds the property tiles to the grid in the order written here and returns the city tile's
// controller, the last one made. The grid's objects hold the components, so the returned pointer
// is not the caller's to free. The view type given to PropertyLink must be that of the screen
// registered under the same key.
PlayerFilterTileViewController* MakePropertyTiles(Engine::GameObject* grid) {
  FilterTile<PlayerFilterNameTileView, PlayerFilterNameStatusTextBinding, void>(
      "NameTile", grid, Text("Filter_Name"), Text("Filter_Name_Any"), Text("Filter_Name_Chosen"),
      PropertyLink<PlayerFilterNameView>(kPlayerFilterNameTemplate, "vnt://playerfiltername"));
  FilterTile<PlayerFilterRarityTileView, PlayerFilterRarityStatusTextBinding, PlayerFilterRarityLockedCanvasGroupBinding>(
      "RarityTile", grid, Text("Filter_Rarity"), Text("Filter_Rarity_Any"), Text("Filter_Rarity_Chosen"),
      PropertyLink<PlayerFilterRarityView>(kPlayerFilterRarityTemplate, "vnt://playerfilterrarity"));
  FilterTile<PlayerFilterRatingTileView, PlayerFilterRatingStatusTextBinding, PlayerFilterRatingLockedCanvasGroupBinding>(
      "RatingTile", grid, Text("Filter_Rating"), Text("Filter_Rating_Any"), Text("Filter_Range"),
      PropertyLink<PlayerFilterRangedRatingView>(kPlayerFilterRatingTemplate, "vnt://playerfilterrating"));
  // The sub-ratings are for one position only: the locked overlay names why otherwise.
  auto [subTile, subStatus] = FilterTile<PlayerFilterSubRatingTileView, PlayerFilterSubRatingStatusTextBinding, PlayerFilterSubRatingLockedCanvasGroupBinding>(
      "SubRatingTile", grid, Text("Filter_SubRating"), Text("Filter_SubRating_Any"), Text("Filter_SubRating_Chosen"),
      PropertyLink<PlayerFilterRangedRatingSubView>(kPlayerFilterSubRatingTemplate, "vnt://playerfiltersubrating"));
  // FilterTile sets only the "any" and "set" texts. This status also needs the sub-ratings' titles
  // and a separate text for a single sub-rating, so they are added through the returned binding.
  subStatus->_ratingsPlayerLocalizedRatingTitleCollection = RatingTitles();
  subStatus->_singleSubRatingLocalizedString = Text("Filter_SubRating_Single");
  SubRatingLockReason(*subTile, Text("Filter_SubRating_OnePosition"), Text("Filter_SubRating_PlayerChosen"));
  // The age tile's status and lock bindings work on the birth timestamp, while its screen's slider
  // and presets are given as ages.
  FilterTile<PlayerFilterAgeTileView, PlayerFilterBirthTimestampStatusTextBinding, PlayerFilterBirthTimestampLockedCanvasGroupBinding>(
      "AgeTile", grid, Text("Filter_Age"), Text("Filter_Age_Any"), Text("Filter_Age_Range"),
      PropertyLink<PlayerFilterRangedAgeView>(kPlayerFilterAgeTemplate, "vnt://playerfilterage"));
  // The second of the returned pair is the status binding. It gets the same value text as the
  // height screen, so tile and screen word a height alike.
  FilterTile<PlayerFilterHeightTileView, PlayerFilterHeightStatusTextBinding, PlayerFilterHeightLockedCanvasGroupBinding>(
      "HeightTile", grid, Text("Filter_Height"), Text("Filter_Height_Any"), Text("Filter_Range"),
      PropertyLink<PlayerFilterRangedHeightView>(kPlayerFilterHeightTemplate, "vnt://playerfilterheight"))
      .second->_heightLocalizedString = Text("Filter_Height_Value");
  FilterTile<PlayerFilterWeightTileView, PlayerFilterWeightStatusTextBinding, PlayerFilterWeightLockedCanvasGroupBinding>(
      "WeightTile", grid, Text("Filter_Weight"), Text("Filter_Weight_Any"), Text("Filter_Range"),
      PropertyLink<PlayerFilterRangedWeightView>(kPlayerFilterWeightTemplate, "vnt://playerfilterweight"))
      .second->_weightLocalizedString = Text("Filter_Weight_Value");
  auto* city = FilterTile<PlayerFilterCityTileView, PlayerFilterCityStatusTextBinding, PlayerFilterCityLockedCanvasGroupBinding>(
                   "CityTile", grid, Text("Filter_City"), Text("Filter_City_Any"), Text("Filter_City_Chosen"),
      PropertyLink<PlayerFilterCityView>(kPlayerFilterCityTemplate, "vnt://playerfiltercity"))
                   .first;
  // TileParts puts view and controller on the same object, so the controller can be found from the
  // view that FilterTile returns.
  return city->GetGameObject()->GetComponent<PlayerFilterTileViewController>().get();
}

// Registers a maker for each property screen. A ranged screen's key appears twice, once for the
// registry and once for the screen object, and the two must agree. The lambdas capture nothing,
// which lets them convert to the plain function pointers this list holds.
void RegisterPlayerFilterPropertyTemplates() {
  // The bands are the card qualities' rating bands and the data set's spans of age, height and weight.
  const std::initializer_list<std::pair<const char*, std::shared_ptr<Engine::GameObject> (*)()>> makers{
      {kPlayerFilterNameTemplate, &MakeNameTemplate},
      {kPlayerFilterRarityTemplate, &MakeRarityTemplate},
      {kPlayerFilterRatingTemplate,
       [] {
         return RangedScreen<PlayerFilterRangedRatingView, PlayerFilterRatingViewController>(kPlayerFilterRatingTemplate, "Filter_Rating", 0, 99,
                                                                                            {{0, 64}, {65, 74}, {75, 99}});
       }},
      {kPlayerFilterSubRatingTemplate, &MakeSubRatingTemplate},
      {kPlayerFilterAgeTemplate,
       [] {
         // The ends 20 and 45 are also the outer ends of the first and last preset. Widening the
         // slider alone would leave ages that no preset button reaches.
         return RangedScreen<PlayerFilterRangedAgeView, PlayerFilterAgeViewController>(kPlayerFilterAgeTemplate, "Filter_Age", 20, 45,
                                                                                      {{20, 25}, {26, 30}, {31, 35}, {36, 45}});
       }},
      {kPlayerFilterHeightTemplate,
       [] {
         return RangedScreen<PlayerFilterRangedHeightView, PlayerFilterHeightViewController>(kPlayerFilterHeightTemplate, "Filter_Height", 64, 82,
                                                                                            {{64, 70}, {71, 75}, {76, 82}});
       }},
      {kPlayerFilterWeightTemplate,
       [] {
         return RangedScreen<PlayerFilterRangedWeightView, PlayerFilterWeightViewController>(kPlayerFilterWeightTemplate, "Filter_Weight", 150, 360,
                                                                                            {{150, 200}, {201, 250}, {251, 300}, {301, 360}});
       }},
      {kPlayerFilterCityTemplate, &MakeCityTemplate}};
  // The function pointer is copied into the lambda because the registry may call it after this
  // function has returned and the list is gone.
  for (const auto& [key, maker] : makers)
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(key, [make = maker] {
      auto screen = make();
      // Activated last, once the maker has wired the parts, views and bindings together.
      screen->SetActive(true);
      return screen;
    });
}

// Makes a tab button whose title starts without a string: whoever owns the tabs sets one on the
// event, and the event writes it into its target text. The object belongs to the parent, and the
// returned pointer only refers to it.
Orvex::UI::BaseTabBarButton* TitledTabButton(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto button = object->AddComponent<Orvex::UI::BaseTabBarButton>();
  auto title = Part("Title", object.get());
  auto text = title->AddComponent<Orvex::UI::UITextView>();
  auto localize = title->AddComponent<Orvex::UI::LocalizeStringEvent>();
  localize->_target = text.get();
  button->_titleLocalizeStringEvent = localize.get();
  button->_hasTitle = true;
  return button.get();
}

void SubRatingTabs(PlayerFilterRangedRatingSubView& view, const Engine::LocalizedString& tabText) {
  auto bar = Part("Tabs", view.GetGameObject());
  auto* tabs = bar->AddComponent<Orvex::UI::UITabBar>().get();
  tabs->_tabsContainerRectTransform = Engine::RectTransform::Of(bar.get());
  // The order is a contract: tab one, two and three stand for the same positions as the entries of
  // RatingTitles. Reordering one without the other would put a tab under another sub-rating's
  // name.
  for (const char* name : {"RatingOne", "RatingTwo", "RatingThree"}) tabs->_tabButtons.emplace_back(TitledTabButton(name, bar.get()));
  view._tabBarView = tabs;
  view._ratingsPlayerLocalizedRatingTitleCollection = RatingTitles();
  view._tabTitleTemplateLocalizedString = tabText;
}

// Fills a rarity screen whose controls already exist, then lays it out. The select-all box goes
// into the controls and so stays in place while the rarities scroll.
void RarityChoices(PlayerFilterRarityView& view, Engine::GameObject* controls, const Engine::LocalizedString& allText,
                   const Engine::LocalizedString& noneText) {
  auto* screen = view.GetGameObject();
  auto* all = With<Orvex::UI::CheckBoxView>("SelectAll", controls);
  Label("Title", all->GetGameObject(), allText);
  view.selectAllFiltersCheckBoxView = all;
  std::shared_ptr<Engine::GameObject> templates;
  auto list = ChoiceList<PlayerFilterRarityCollectionView>("Rarities", screen, noneText, 1, 1.0f / 6, templates);
  auto cellObject = Part("RarityCell", templates.get());
  auto cell = cellObject->AddComponent<PlayerFilterRarityCollectionViewCell>();
  // The rarity's name: the cell hands its localized string to the event, which writes the text.
  auto* title = With<Orvex::UI::UITextView>("Title", cellObject.get());
  auto titleEvent = title->GetGameObject()->AddComponent<Orvex::UI::LocalizeStringEvent>();
  titleEvent->_target = title;
  cell->_titleLocalizationEvent = titleEvent.get();
  cell->_playerCardRarityImageView = With<Orvex::UI::UIImageView>("Card", cellObject.get());
  // The cell is registered only after its title event and card image are set. It sits under the
  // inactive templates object, so the model cell itself is not shown.
  list->Register<PlayerFilterRarityCollectionViewCell>(cell, 4);
  view.playerFilterRarityCollectionView = list.get();
  MakeTouchable(*screen);
  ListBelowControls(controls, *list, *templates, 0.7f);
}

// Fills and lays out a city screen in the same order as the rarities: list, cell, registration,
// touch, bands.
void CityChoices(PlayerFilterCityView& view, Engine::GameObject* controls, const Engine::LocalizedString& anyText) {
  auto* screen = view.GetGameObject();
  std::shared_ptr<Engine::GameObject> templates;
  // Three cells a row at an aspect of 0.5: in a list 600 wide, spacing aside, a cell is 200 wide
  // and 100 high.
  auto list = ChoiceList<PlayerFilterCityCollectionView>("Cities", screen, anyText, 3, 0.5f, templates);
  auto cellObject = Part("CityCell", templates.get());
  auto cell = cellObject->AddComponent<PlayerFilterCityCollectionViewCell>();
  cell->_cityImageView = With<Orvex::UI::UIImageView>("Logo", cellObject.get());
  cell->_cityTitleTextView = With<Orvex::UI::UITextView>("Name", cellObject.get());
  list->Register<PlayerFilterCityCollectionViewCell>(cell, 12);
  view.collectionView = list.get();
  MakeTouchable(*screen);
  // The controls hold no more than title, apply and clear here, so the split is higher: they take
  // 0.8 to 1 and the list 0 to 0.75.
  ListBelowControls(controls, *list, *templates, 0.8f);
}

// Adds the reason text to a tile that FilterTile has already built with a lock type. It reads the
// overlay and the bindable view which that call stored, so it can't run earlier, nor on a tile
// made with void as its lock.
void SubRatingLockReason(PlayerFilterSubRatingTileView& tile, const Engine::LocalizedString& onePositionText,
                         const Engine::LocalizedString& playerChosenText) {
  auto* locked = tile.unavailableOverlayView.get();
  // The cast relies on FilterTile having stored a view made by Bindable. The made type is needed
  // to append to its bindings.
  auto* shown = static_cast<MadeBindable<UI::PlayerFilterBindableView>*>(tile._playerFilterBindableView.get());
  auto* reasonText = Label("Reason", locked->GetGameObject(), onePositionText);
  auto* object = reasonText->GetGameObject();
  // Reuses the event that already writes the label instead of adding a second one, so a single
  // component decides what the text says.
  auto event = object->GetComponent<Orvex::UI::LocalizeStringEvent>();
  auto wrapper = object->AddComponent<PlayerFilterLocalizedTextBindingWrapper>();
  wrapper->component = event;
  auto reason = std::make_shared<PlayerFilterSubRatingDisabledLocalizedString>();
  reason->_playerSelectedLocalizedString = playerChosenText;
  reason->_singlePositionLocalizedString = onePositionText;
  wrapper->binding = reason;
  // From here on, binding the filter also picks the reason. Without this entry the label would
  // keep the one-position text even when a chosen player is the cause.
  shown->_bindings.push_back(wrapper);
  locked->_unavailableLocalizedText = event.get();
}

// Returns the titles in a fixed order and always with three entries, since callers match them by
// position. It loads on every call and keeps no cache.
std::vector<std::shared_ptr<PlayerLocalizedRatingTitleCollection>> RatingTitles() {
  std::vector<std::shared_ptr<PlayerLocalizedRatingTitleCollection>> titles;
  for (const char* key : {"PlayerLocalizedRatingTitleCollection.RatingOne", "PlayerLocalizedRatingTitleCollection.RatingTwo",
                          "PlayerLocalizedRatingTitleCollection.RatingThree"}) {
    try {
      // An asset of another type makes the cast yield null, which is stored like a missing one.
      titles.push_back(std::dynamic_pointer_cast<PlayerLocalizedRatingTitleCollection>(Orvex::Core::ConfigAssetRegistry::Load(key)));
    } catch (const std::exception&) {
      // The null holds the place of an entry that failed to load. If only the second fails, the
      // result is one, null, three; skipping it would move the third title to the second tab.
      // Readers of the list must therefore expect null entries.
      titles.push_back(nullptr);
    }
  }
  return titles;
}

}  // namespace VNT::Players
