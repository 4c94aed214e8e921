/*
 * Builds the past results list, the dashboard tile that links to it and the world champion
 * celebration, and registers them. The row contents come from LeagueResultParts, which wires each
 * text, sprite and bar to one LeagueResultBindableView, so a single result fills the whole row.
 * The two screens are built on a screen object and switched on at the end, while the tile is built
 * under an inactive holder and then detached. Keys and addresses are shared constants, since the
 * tile's link, the prefabs and the router links must agree on them.
 */
#include "game/leagues/screens/presentation/SeasonEndTemplates.h"

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/progress/UIStackedProgressBar.h"
#include "game/leagues/screens/presentation/LeagueResultListView.h"
#include "game/leagues/screens/presentation/LeagueResultTileView.h"
#include "game/leagues/screens/presentation/LeagueSeasonEndViews.h"
#include "game/leagues/screens/presentation/TileTemplateParts.h"
#include "game/ui/kit/KitComponents.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Leagues {

using namespace VNT::UI::Templates;
using namespace TileParts;

namespace {

using Mode = Orvex::Presentation::UIViewControllerPresentationMode;

// The string table behind every localized text of these templates; the keys passed along with it
// are looked up there.
constexpr const char* kTable = "League";
// Used for the screen object's name, the prefab, the router link and the tile's link, so the list
// can be renamed in this one place.
constexpr const char* kListKey = "LeagueResultList";
constexpr const char* kListUrl = "vnt://leagueresultlist";
constexpr const char* kChampionKey = "LeagueWorldChampion";
constexpr const char* kChampionUrl = "vnt://leagueworldchampion";

Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString(kTable, key); }

// Fixes the wrapper type so that callers name only the binding. The binding is returned by
// reference for those that need more setup, as the placing does; the other callers ignore it.
template <class TBinding>
TBinding& ResultText(LeagueResultBindableView& view, const char* name, Engine::GameObject* parent) {
  return BoundText<LeagueResultTextBindingWrapper, TBinding>(view, name, parent);
}

}  // namespace

// The returned view belongs to the tree under `parent`; the caller gets a plain pointer to store,
// as the list's row does in _bindableView.
LeagueResultBindableView* LeagueResultParts(const char* name, Engine::GameObject* parent) {
  auto* view = Bindable<LeagueResultBindableView>(name, parent);
  auto* object = view->GetGameObject();
  ResultText<LeagueResultDateTextBinding>(*view, "Date", object);
  // The one text here that needs strings of its own: six, one per way a season can finish. The
  // binding picks among them when a result is bound, so a missing one would show only for results
  // of that kind.
  auto& finished = ResultText<LeagueResultFinishedTextBinding>(*view, "Placing", object);
  finished._worldChampionshipLocalizedString = Text("League_Result_WorldChampion");
  finished._runnerUpLocalizedString = Text("League_Result_RunnerUp");
  finished._championshipFinishedLocalizedString = Text("League_Result_Championship");
  finished._divisionFinishedLocalizedString = Text("League_Result_Divisional");
  finished._wildcardFinishedLocalizedString = Text("League_Result_WildCard");
  finished._regularSeasonFinishedLocalizedString = Text("League_Result_RegularSeason");
  ResultText<LeagueResultRankTextBinding>(*view, "Rank", object);
  ResultText<LeagueResultWinLoseTiesTextBinding>(*view, "Record", object);
  ResultText<LeagueResultWinPercentageTextBinding>(*view, "WinPercentage", object);
  // The band's emblem: the sprites are designer data, so the image stays empty until they exist.
  auto emblem = Part("Emblem", object);
  // A wrapper pairs the component to change with the binding that knows how to change it.
  // BoundText does this pairing for the texts; the sprite and the bar are paired by hand.
  auto sprite = emblem->AddComponent<LeagueResultSpriteBindingWrapper>();
  sprite->component = emblem->AddComponent<Orvex::UI::UIImageView>();
  sprite->binding = std::make_shared<LeagueResultRankSpriteBinding>();
  // Adding the wrapper to the view is what connects it to the result. Without this step the emblem
  // would exist but never receive one.
  view->AddBinding(sprite);
  // The win bar: one segment from 0 to 100.
  auto barObject = Part("WinBar", object);
  auto bar = barObject->AddComponent<Orvex::View::Elements::UIStackedProgressBar>();
  bar->SetRange(0, 100);
  // The segment starts at 0, and its image is a child of the bar's object. The bar needs this
  // entry in place before a result is bound, as the binding has a segment to fill rather than one
  // to create.
  bar->_data.push_back({With<Orvex::UI::UIImageView>("Fill", barObject.get()), 0, {}});
  auto barWrapper = barObject->AddComponent<LeagueResultStackedProgressBarBindingWrapper>();
  barWrapper->component = bar;
  barWrapper->binding = std::make_shared<LeagueResultWinLoseRationStackedProgressBarBinding>();
  view->AddBinding(barWrapper);
  return view;
}

std::shared_ptr<Engine::GameObject> MakeLeagueResultListTemplate() {
  auto object = MakeScreenObject(kListKey);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<LeagueResultListView>();
  auto* templates = CellTemplates(object.get());
  auto row = Part("Row", templates)->AddComponent<LeagueResultCollectionViewCell>();
  // The row only forwards to this view, so what a result shows is changed in LeagueResultParts and
  // not here.
  row->_bindableView = LeagueResultParts("Result", row->GetGameObject());
  auto header = Part("Header", templates)->AddComponent<LeagueResultCollectionViewHeaderCell>();
  auto list = VerticalList<LeagueResultCollectionView>("List", object.get());
  // The header is registered as a separate cell type and gets no parts or texts in this template.
  list->Register<LeagueResultCollectionViewHeaderCell>(header, 1);
  list->Register<LeagueResultCollectionViewCell>(row, 12);
  // Shown in place of the rows when the franchise has no past league (or the load failed).
  list->_statusTextView = Label("Status", object.get(), Text("League_Results_Empty"));
  view->collectionView = list.get();
  auto controller = object->AddComponent<LeagueResultListViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  // Set explicitly on the modal definition, because this is what makes the screen close on the
  // back key.
  definition->respondsToBackButton = true;
  controller->definition = definition;
  MakeTouchable(*object);
  // MakeTouchable stretched every part: the rows run down from the list's top again, each on the
  // rect the list gives it.
  if (auto* content = list->scrollView->content.get()) TopDown(*content);
  // Only the rows are made to take touches; the header pattern is left out.
  TakeTouches(*row->GetGameObject());
  object->SetActive(true);
  return object;
}

std::shared_ptr<Engine::GameObject> MakeLeagueResultTileTemplate() {
  auto holder = Engine::GameObject::Create("LeagueResultTileHolder");
  // Switched off before the tile is made, so the tile is not active in the hierarchy while its
  // texts and counts are still being added.
  holder->SetActive(false);
  std::shared_ptr<LeagueResultTileView> view;
  // `view` is empty until this call, which fills it through the reference; everything below
  // depends on it.
  MakeTile<LeagueResultTileViewController>("LeagueResult", holder.get(), LinkTo(kListKey, kListUrl), view);
  auto* content = view->_contentCanvasGroup->GetGameObject();
  LocalizedText("Title", content, kTable, "League_Tile_Results_Title");
  // Makes one captioned number: a part with a fixed localized label and a text for the count. The
  // count is left without a value here and is returned for the view to fill later.
  const auto count = [&](const char* name, const char* key) {
    auto part = Part(name, content);
    LocalizedText("Label", part.get(), kTable, key);
    return With<Orvex::UI::UITextView>("Count", part.get())->SharedAs<Orvex::UI::UITextView>();
  };
  view->_worldChampionshipCountTextView = count("WorldChampionships", "League_Tile_Results_WorldChampionships");
  view->_playoffsCountTextView = count("PlayOffs", "League_Tile_Results_PlayOffs");
  view->_totalCountTextView = count("Leagues", "League_Tile_Results_Leagues");
  // Placed on the tile itself and not in the content group, so the indicator does not depend on
  // the content being shown.
  auto* busy = With<VNT::UI::ActivityIndicator>("Busy", view->GetGameObject());
  busy->_canvasGroup = busy->GetGameObject()->AddComponent<Engine::CanvasGroup>().get();
  view->_indicator = busy->SharedAs<Orvex::UI::UIActivityIndicator>();
  // Taking shared ownership first keeps the tile alive through the next two steps. It then has to
  // leave the holder before the holder is destroyed, or it would be destroyed along with it.
  auto tile = view->GetGameObject()->SharedAs<Engine::GameObject>();
  tile->SetParent(nullptr);
  Engine::DestroyImmediate(holder.get());
  return tile;
}

std::shared_ptr<Engine::GameObject> MakeLeagueWorldChampionTemplate() {
  auto object = MakeScreenObject(kChampionKey);
  Stretch(*Engine::RectTransform::Of(object.get()));
  auto view = object->AddComponent<LeagueWorldChampionView>();
  auto content = Part("Content", object.get());
  // The title, both names and the prompt go under this group; the timeline and the close button
  // stay outside it.
  view->_contentCanvasGroup = content->AddComponent<Engine::CanvasGroup>();
  LocalizedText("Title", content.get(), kTable, "League_WorldChampion_Title");
  // The part helpers return plain pointers while this view's fields are shared ones, hence
  // SharedAs.
  view->_userBindableView = UserName("Owner", content.get())->SharedAs<Account::UserBindableView>();
  view->_franchiseBindableView = FranchiseName("Franchise", content.get())->SharedAs<Account::FranchiseBindableView>();
  // The celebration: a 2 s timeline of our own for the editor's.
  auto director = Part("Timeline", object.get())->AddComponent<Engine::PlayableDirector>();
  auto timeline = std::make_shared<Engine::TimelineAsset>();
  // The clip is given nothing to play. It starts at 0 and lasts 2, and that span is what gives the
  // timeline its length.
  timeline->CreateTrack("Celebration")->CreateClip(nullptr, 0, 2);
  director->SetPlayableAsset(timeline);
  view->_timelineDirector = director;
  auto prompt = Part("TapToContinue", content.get());
  LocalizedText("Text", prompt.get(), kTable, "League_WorldChampion_TapToContinue");
  view->_tapToContinueSequenceController = TimedSequence(prompt.get(), "Pulse", 0.6f);
  // The close takes a tap anywhere on the screen.
  auto close = Part("Close", object.get());
  close->AddComponent<Orvex::UI::UIImageView>();
  // A child of the screen object, so it is independent of the content group. MakeTouchable below
  // stretches it with the other parts, which makes the whole screen its tap area.
  view->closeButton = close->AddComponent<Orvex::UI::UIButton>();
  object->AddComponent<LeagueWorldChampionViewController>()->view = view;
  MakeTouchable(*object);
  object->SetActive(true);
  return object;
}

// The two screens are registered by view type and interface and have router links, because they
// are routed to. The tile gets a prefab only, since it is placed on a page and not opened.
void RegisterSeasonEndTemplates() {
  namespace ViewTypeRegistry = Orvex::Presentation::ViewTypeRegistry;
  ViewTypeRegistry::Register<LeagueResultListView, ILeagueResultListView>();
  ViewTypeRegistry::Register<LeagueWorldChampionView, ILeagueWorldChampionView>();
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kListKey, [] { return MakeLeagueResultListTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("LeagueResultTile", [] { return MakeLeagueResultTileTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kChampionKey, [] { return MakeLeagueWorldChampionTemplate(); });
  AddMainLink(MakeLink(kListKey, kListUrl, Engine::TypeOf<LeagueResultListView>(), Mode::OverCurrentContext));
  AddMainLink(MakeLink(kChampionKey, kChampionUrl, Engine::TypeOf<LeagueWorldChampionView>(), Mode::OverCurrentContext));
}

}  // namespace VNT::Leagues
