/*
 * Builds two live lists side by side, with cards that can be hit by the pointer, so that a
 * position view's dragging can be tested on real screen coordinates. Both lists are made by one
 * helper from the same pair of cell templates, and a drag layer is added after them. A test hands
 * these parts to its view with Attach, lets the view fill the lists, calls Settle, and then finds
 * cells by row and card positions by Center. Screen size and localization settings are
 * process-wide; the constructor sets them and the destructor puts them back, so two scenes must
 * not be alive together.
 */
#pragma once
// The position screen's two lists on a 1080 × 1920 canvas with an event system: the roster in a
// 500 × 1500 viewport on the left (x 0–500, y 400–1900), the substitutes in one on the right
// (x 540–1040), both vertical, every row of a small list on screen. Each cell holds a card (a
// graphic the raycast finds, the bindable view and its drag component) filling the cell. The rank
// text comes from the "Generic" table: "#{0}"; the roster cells' style states are recorded.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/playbook/presentation/lineup/LineupPosition.h"

namespace VNT::Playbook::Testing {

class LineupPositionListScene {
 public:
  using IndexPath = Orvex::CollectionView::IndexPath;
  using Peer = Orvex::CollectionView::CollectionViewTestPeer;

  explicit LineupPositionListScene(Engine::Testing::EngineHarness& engine) : _engine(engine) {
    // Drops entries an earlier test may have left in the static settings before the table is
    // loaded and extended.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    Engine::LocalizationSettings::StringDatabase().GetTable("Generic")->AddEntry("Test_Position_Rank", "#{0}");

    // Set before the canvas is created, because the list positions and the pointer coordinates
    // used by tests assume this size.
    Engine::Screen::SetSize(1080, 1920);
    system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::PointerInputModule>();
    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    auto templates = Ui("Templates", canvas.get());
    // Keeps both cell templates inactive in the hierarchy while the lists use them as sources.
    templates->SetActive(false);

    auto rosterObject = Ui("RosterCell", templates.get());
    auto rosterCell = rosterObject->AddComponent<LineupPositionRosterCollectionViewCell>();
    // Card assigns the two cell fields through reference parameters, so the template is complete
    // before it is registered with a list.
    Card(*rosterObject, rosterCell->userPlayerBindableView, rosterCell->_dragDropComponent);
    rosterCell->_ordinalTextView = Ui("Ordinal", rosterObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    rosterCell->_rankLocalization = Engine::LocalizedString("Generic", "Test_Position_Rank");
    auto style = rosterObject->AddComponent<Orvex::UI::StyleBootstrap>();
    // The record is passed as a shared pointer and already exists here, since default member
    // initializers run before the constructor's body.
    style->_styleData = std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(rosterStyles)};
    rosterCell->_styleBootstrap = style.get();
    auto collectionObject = Ui("CollectionCell", templates.get());
    auto collectionCell = collectionObject->AddComponent<LineupPositionCollectionCollectionViewCell>();
    Card(*collectionObject, collectionCell->userPlayerBindableView, collectionCell->_dragDropComponent);

    // The templates are shared by both lists, and either list can show either cell type. The left
    // edges 0 and 540 with a width of 500 leave 40 units between the lists, so x 520 lies in
    // neither.
    roster = List("Roster", {0, 1900}, rosterCell, collectionCell);
    substitutes = List("Substitutes", {540, 1900}, rosterCell, collectionCell);
    substitutesScroll = substitutes->scrollView.get();

    auto layerObject = Ui("DragLayer", canvas.get());
    layer = Engine::RectTransform::Of(layerObject.get());
    // Anchors 0 to 1 make the layer stretch with the canvas instead of keeping a fixed place in
    // it.
    layer->SetAnchorMin({0, 0});
    layer->SetAnchorMax({1, 1});
    _objects.push_back(layerObject);
  }
  ~LineupPositionListScene() {
    // Both are global state: a later test would otherwise run with a 1080 by 1920 screen and with
    // this scene's rank entry.
    Engine::Screen::Reset();
    Engine::LocalizationSettings::Reset();
  }
  LineupPositionListScene(const LineupPositionListScene&) = delete;
  LineupPositionListScene& operator=(const LineupPositionListScene&) = delete;

  // The view works on these lists, this scroll view and this drag layer.
  void Attach(LineupPositionView& view) {
    // The view gets plain pointers into this scene, so the scene must stay alive for as long as
    // the view uses them.
    view._rosterCollectionView = roster.get();
    view._substitutesCollectionView = substitutes.get();
    view._substitutesScrollView = substitutesScroll;
    view._dragContainer = layer;
  }

  // Until both lists' reloads have run.
  bool Settle() {
    _engine.RunFrames(3);
    // Both lists must be idle in the same check. A card moved between them changes both, and
    // waiting for one after the other could miss new work in the first.
    const bool idle = _engine.RunUntil([&] { return !Peer::Busy(*roster) && !Peer::Busy(*substitutes); }, 600);
    _engine.RunFrames(2);
    return idle;
  }
  // The cell bound at a row of a list, or an error naming the row.
  template <class TCell>
  TCell& CellAt(LineupPositionCollectionView& list, std::int32_t row) {
    // Both lists are addressed by row within section 0. A cell of another type at that row fails
    // the cast and is reported like a missing one.
    const IndexPath path{.section = 0, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
    auto cell = std::dynamic_pointer_cast<TCell>(Peer::Bound(list, path));
    if (!cell) throw std::runtime_error("no such cell bound at row " + std::to_string(row));
    return *cell;
  }
  LineupPositionRosterCollectionViewCell& RosterCell(std::int32_t row) { return CellAt<LineupPositionRosterCollectionViewCell>(*roster, row); }
  LineupPositionCollectionCollectionViewCell& SubstituteCell(std::int32_t row) {
    return CellAt<LineupPositionCollectionCollectionViewCell>(*substitutes, row);
  }
  // Where a card is on screen (the canvas has scale 1 and starts at the screen's corner).
  static Engine::Vector2 Center(PlayerCardDragDropComponent& card) {
    // This is the position of the card's pivot. It is the middle of the card as long as the pivot
    // is centred; Card leaves the pivot at its default.
    const auto p = card.rectTransform().position();
    return {p.x, p.y};
  }

  // The style states the roster cells were put in, in order (all cells share one record).
  std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> rosterStyles = std::make_shared<std::vector<Orvex::UI::StyleBootstrap::State>>();
  std::shared_ptr<Engine::GameObject> system;
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<LineupPositionCollectionView> roster;
  std::shared_ptr<LineupPositionCollectionView> substitutes;
  Orvex::CollectionView::UIScrollView* substitutesScroll = nullptr;
  Engine::RectTransform* layer = nullptr;

 private:
  // Style data that applies nothing and appends the requested state to a shared record, so a test
  // can check the order of the state changes.
  class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
   public:
    explicit RecordingStyle(std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> applied) : _applied(std::move(applied)) {}
    void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { _applied->push_back(state); }

   private:
    std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> _applied;
  };

  static std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  static void Card(Engine::GameObject& cell, Engine::ComponentRef<Players::UserPlayerBindableView>& bindable,
                   Engine::ComponentRef<PlayerCardDragDropComponent>& drag) {
    auto card = Ui("Card", &cell);
    // Anchors 0 to 1 with a size delta of 0 give the card exactly the size of its cell, also when
    // the layout resizes the cell later.
    auto& rect = *Engine::RectTransform::Of(card.get());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    card->AddComponent<Engine::Graphic>();
    bindable = card->AddComponent<Players::UserPlayerBindableView>().get();
    drag = card->AddComponent<PlayerCardDragDropComponent>().get();
  }
  std::shared_ptr<LineupPositionCollectionView> List(const char* name, Engine::Vector2 topLeft,
                                                     const std::shared_ptr<LineupPositionRosterCollectionViewCell>& rosterCell,
                                                     const std::shared_ptr<LineupPositionCollectionCollectionViewCell>& collectionCell) {
    auto scrollObject = Ui(name, canvas.get());
    // Stays inactive until the scroll view, content and templates are in place, so the list does
    // not wake half wired.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    // With the pivot at the top left corner the position given is that corner: {0, 1900} and a
    // height of 1500 cover y 400 to 1900.
    viewport.SetPivot({0, 1});
    viewport.SetAnchoredPosition(topLeft);
    viewport.SetSizeDelta({500, 1500});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Ui("Content", scrollObject.get());
    auto* content = Engine::RectTransform::Of(contentObject.get());
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;
    auto list = scrollObject->AddComponent<LineupPositionCollectionView>();
    list->scrollView = scroll.get();
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->Register<LineupPositionRosterCollectionViewCell>(rosterCell, 4);
    list->Register<LineupPositionCollectionCollectionViewCell>(collectionCell, 4);
    scrollObject->SetActive(true);
    // Must follow the activation: waking queues the cell pools, and the reload caused by the
    // layout has to come behind them.
    list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
    _objects.push_back(scrollObject);
    return list;
  }

  Engine::Testing::EngineHarness& _engine;
  // Owning references to the two scroll objects and the drag layer, whose components the scene
  // hands out as plain pointers.
  std::vector<std::shared_ptr<Engine::GameObject>> _objects;
};

}  // namespace VNT::Playbook::Testing
