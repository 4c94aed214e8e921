/*
 * Builds a live order list for a test and gives access to the cells and headers bound in it. The
 * constructor loads the texts, assembles the object tree, wires the list while its object is
 * inactive, then activates it and sets the layout. A test fills the list through its public
 * pointer, calls Settle so that the queued work runs, and then reads rows and titles, which are
 * looked up through the test peer. The localization settings are shared by the whole process and
 * are reset at both ends of the scene's life, so two scenes must not overlap.
 */
#pragma once
// A depth-chart order list on a canvas: a vertical layout in a 600 × 3000 viewport (every row of a
// small list is on screen), the two cells and the header as templates with their containers,
// buttons and texts. The texts come from the "Generic" table: "Roster", "Collection",
// "Replace #{0}", "#{0}" (rank) and "In roster".
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/lineup/LineupPositionOrder.h"

namespace VNT::Playbook::Testing {

class LineupOrderListScene {
 public:
  using IndexPath = Orvex::CollectionView::IndexPath;
  using Peer = Orvex::CollectionView::CollectionViewTestPeer;

  explicit LineupOrderListScene(Engine::Testing::EngineHarness& engine) : _engine(engine) {
    // The settings are static, so entries left by an earlier test would still be there. The reset
    // has to come before Load, and the table can be fetched only after the initialization call.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    table->AddEntry("Test_Order_Roster", "Roster");
    table->AddEntry("Test_Order_Collection", "Collection");
    table->AddEntry("Test_Order_Replace", "Replace #{0}");
    table->AddEntry("Test_Order_Rank", "#{0}");
    table->AddEntry("Test_Order_InRoster", "In roster");

    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Ui("Templates", canvas.get());
    // The templates sit under an inactive parent, so they are never active in the hierarchy
    // themselves and serve just as sources for the list's cells.
    templates->SetActive(false);
    auto scrollObject = Ui("Scroll", canvas.get());
    // Inactive while it is being wired: the list must not wake before its scroll view, texts and
    // registered templates are set. It is activated once all of that is done.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    // Both anchors are the same point, so the size delta is the real size, 600 by 3000, whatever
    // the canvas measures.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 1});
    viewport.SetSizeDelta({600, 3000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto contentObject = Ui("Content", scrollObject.get());
    auto* content = Engine::RectTransform::Of(contentObject.get());
    // Anchored along the top edge of the viewport: the width follows the viewport, 600 with a size
    // delta of 0, and with the pivot at the top a growing height extends downwards. The height
    // starts at 0.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    scroll->content = content;

    auto rosterObject = Ui("RosterCell", templates.get());
    auto roster = rosterObject->AddComponent<LineupPositionOrderRosterCollectionViewCell>();
    roster->_rankTextView = Ui("Rank", rosterObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    roster->_rankLocalization = Text("Test_Order_Rank");
    auto rosterActions = Ui("Actions", rosterObject.get());
    roster->_actionContainerCanvasGroup = rosterActions->AddComponent<Engine::CanvasGroup>().get();
    roster->_moveUpButton = Button("Up", rosterActions.get());
    roster->_moveDownButton = Button("Down", rosterActions.get());

    auto collectionObject = Ui("CollectionCell", templates.get());
    auto collection = collectionObject->AddComponent<LineupPositionOrderCollectionCollectionViewCell>();
    collection->_rankTextView = Ui("Rank", collectionObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    collection->_rankLocalization = Text("Test_Order_Rank");
    auto collectionActions = Ui("Actions", collectionObject.get());
    collection->_actionContainerCanvasGroup = collectionActions->AddComponent<Engine::CanvasGroup>().get();
    collection->_substituteButton = Button("Substitute", collectionActions.get());
    collection->_replaceButtonTitleTextView = Ui("Title", collectionActions.get())->AddComponent<Orvex::UI::UITextView>().get();
    collection->_replaceButtonTitleLocalization = Text("Test_Order_Replace");
    collection->_alreadyInRosterLocalizedString = Text("Test_Order_InRoster");

    auto headerObject = Ui("Header", templates.get());
    auto header = headerObject->AddComponent<LineupPositionOrderRosterCollectionViewHeader>();
    header->_titleView = Ui("Title", headerObject.get())->AddComponent<Orvex::UI::UITextView>().get();

    list = scrollObject->AddComponent<LineupPositionOrderCollectionView>();
    list->scrollView = scroll.get();
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->_titleRosterLocalizedString = Text("Test_Order_Roster");
    list->_titleCollectionLocalizedString = Text("Test_Order_Collection");
    list->Register<LineupPositionOrderRosterCollectionViewCell>(roster, 4);
    list->Register<LineupPositionOrderCollectionCollectionViewCell>(collection, 4);
    list->Register<LineupPositionOrderRosterCollectionViewHeader>(header, 2);
    scrollObject->SetActive(true);
    // After the wake: the pools come first in the list's queue, then the layout's reload.
    list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());
  }
  // Takes the Test_Order entries out of the shared settings again, so the next test does not see
  // them.
  ~LineupOrderListScene() { Engine::LocalizationSettings::Reset(); }
  // Not copyable: the destructor of a copy would reset the settings while the first scene still
  // needs them.
  LineupOrderListScene(const LineupOrderListScene&) = delete;
  LineupOrderListScene& operator=(const LineupOrderListScene&) = delete;

  // Until the list's reloads and batch animations have all run.
  bool Settle() {
    // A few frames run first so that work queued for a later frame can start; a check made at once
    // could find the list idle too early. The wait is bounded by 600, and the result is taken
    // before the last two frames, so a test should assert it.
    _engine.RunFrames(3);
    const bool idle = _engine.RunUntil([&] { return !Peer::Busy(*list); }, 600);
    _engine.RunFrames(2);
    return idle;
  }
  template <class TCell>
  TCell& CellAt(std::int32_t section, std::int32_t row) {
    // Needs a settled list. The cast gives null both when nothing is bound at the path and when
    // the bound cell has another type, so asking for a roster cell at section 1, row 2 throws with
    // "1/2" in the message.
    const IndexPath path{.section = section, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell};
    auto cell = std::dynamic_pointer_cast<TCell>(Peer::Bound(*list, path));
    if (!cell) throw std::runtime_error("no such cell bound at " + std::to_string(section) + "/" + std::to_string(row));
    return *cell;
  }
  // Section 0 holds the roster rows and section 1 the collection rows; the cell type has to match
  // the section or CellAt throws.
  LineupPositionOrderRosterCollectionViewCell& RosterCell(std::int32_t row) { return CellAt<LineupPositionOrderRosterCollectionViewCell>(0, row); }
  LineupPositionOrderCollectionCollectionViewCell& CollectionCell(std::int32_t row) {
    return CellAt<LineupPositionOrderCollectionCollectionViewCell>(1, row);
  }
  std::string HeaderTitle(std::int32_t section) {
    const IndexPath path{.section = section, .row = -1, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Header};
    auto header = std::dynamic_pointer_cast<LineupPositionOrderRosterCollectionViewHeader>(Peer::Bound(*list, path));
    return header && header->_titleView ? header->_titleView->text() : std::string("<none>");
  }

  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<LineupPositionOrderCollectionView> list;

 private:
  static Engine::LocalizedString Text(const char* key) { return Engine::LocalizedString("Generic", key); }
  static std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
    auto object = Engine::GameObject::Create(name, parent);
    // Makes sure of a RectTransform, which the constructor dereferences for the objects it
    // positions.
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  }
  // Returns a plain pointer: the button belongs to its game object under the parent, so the
  // pointer is good just as long as that object lives.
  static UI::BaseButton* Button(const char* name, Engine::GameObject* parent) {
    auto button = Ui(name, parent)->AddComponent<UI::BaseButton>();
    button->_styles = {{UI::BaseButton::ButtonColor::Gray, nullptr}, {UI::BaseButton::ButtonColor::Blue, nullptr}};
    return button.get();
  }

  // Held by reference, so the harness must outlive the scene.
  Engine::Testing::EngineHarness& _engine;
};

}  // namespace VNT::Playbook::Testing
