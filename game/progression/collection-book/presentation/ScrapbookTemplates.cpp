/*
 * Builds the collection book screen and its book template in code, as trees of game objects whose
 * components are wired to each other by reference. RegisterScrapbookTemplates ties each of the two
 * builders to a key. The screen holds only an empty container and the key of the book, so the book
 * tree is made separately when that key is loaded. The book builder sets up the page curl, then
 * the pool of section spreads that uses it, then the navigation. The small helpers place parts by
 * fractions of their parent, and one page maker per layout fills the spreads.
 */
#include "game/progression/collection-book/presentation/ScrapbookTemplates.h"

#include <string>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/components/UITextView.h"
#include "game/progression/collection-book/presentation/ScrapbookAnimationView.h"
#include "game/progression/collection-book/presentation/ScrapbookIndexPage.h"
#include "game/progression/collection-book/presentation/ScrapbookPages.h"
#include "game/progression/collection-book/presentation/ScrapbookScreen.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace VNT::Progression {

using namespace VNT::UI::Templates;

namespace {

// Cards a collection page holds, rewards a reward page, entries an index page.
constexpr int kCardsPerPage = 4, kRewardsPerPage = 2, kEntriesPerPage = 6;
// Leaves of paper the curl turns with.
constexpr int kLeaves = 3;
// The screen's bands from the bottom: the navigation row, the book, the section row.
constexpr float kNavigationTop = 0.1f, kBookTop = 0.9f;

// Adds the rect transform if the object has none, so it can be called repeatedly on one object.
// Callers also keep the address of the result as a reference.
Engine::RectTransform& RectOf(Engine::GameObject& object) { return Engine::RectTransform::GetOrAdd(object); }

// A horizontal slice [left, right] of the parent, full height.
void Column(Engine::GameObject& object, float left, float right) {
  // Anchors are fractions of the parent and zero offsets put the edges exactly on them, so the
  // slice follows the parent's size. With left 0.2 and right 0.4, a parent 1000 wide gives the
  // part 200 to 400.
  auto& rect = RectOf(object);
  rect.SetAnchorMin({left, 0});
  rect.SetAnchorMax({right, 1});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

// A slice of the parent's width and a band of its height.
void Cell(Engine::GameObject& object, float left, float right, float bottom, float top) {
  // Bottom and top are measured upwards from the parent's lower edge, so callers that stack rows
  // downwards start with a high top and subtract.
  auto& rect = RectOf(object);
  rect.SetAnchorMin({left, bottom});
  rect.SetAnchorMax({right, top});
  rect.SetOffsetMin({0, 0});
  rect.SetOffsetMax({0, 0});
}

Orvex::UI::UITextView* Text(const char* name, Engine::GameObject* parent) {
  return Label(name, parent, Engine::LocalizedString());
}

// Page must offer `_pageNumberTextView`. The left page takes 0 to 0.5 of the spread's width and
// the right page 0.5 to 1. The lowest tenth goes to the page number, so content laid out by the
// callers has to end at 0.1 or higher.
template <typename Page>
std::shared_ptr<Page> PageView(const char* name, Engine::GameObject* parent, bool left) {
  auto object = Part(name, parent);
  Column(*object, left ? 0.0f : 0.5f, left ? 0.5f : 1.0f);
  auto page = object->template AddComponent<Page>();
  page->_pageNumberTextView = Text("Number", object.get());
  Band(RectOf(*page->_pageNumberTextView->GetGameObject()), 0, 0.1f);
  return page;
}

// No cells are added here; the sections that use this maker pass a page range of 0.
std::shared_ptr<BaseScrapbookPoolAblePageView> PlainPage(Engine::GameObject* parent, bool left) {
  return PageView<BaseScrapbookPoolAblePageView>(left ? "Left" : "Right", parent, left);
}

// Returns the base type, as the other makers do, so that Section can take any of them as a
// PageMaker.
std::shared_ptr<BaseScrapbookPoolAblePageView> IndexPage(Engine::GameObject* parent, bool left) {
  auto page = PageView<ScrapbookIndexPagePoolAbleView>(left ? "Left" : "Right", parent, left);
  for (int k = 0; k < kEntriesPerPage; ++k) {
    auto entry = Part(("Entry" + std::to_string(k + 1)).c_str(), page->GetGameObject());
    // Six rows of 0.15 fill 0.9 of the height: the first spans 1.0 to 0.85, the last 0.25 to 0.1,
    // just above the page number. Raising kEntriesPerPage needs a smaller row height, or the rows
    // run into the number.
    const float top = 1.0f - static_cast<float>(k) * 0.15f;
    Cell(*entry, 0, 1, top - 0.15f, top);
    auto cell = entry->AddComponent<ScrapbookIndexPageCellView>();
    cell->_linkToSectionButton = MakeButton("Open", entry.get());
    page->_scrapbookBindableViews.push_back(cell);
  }
  return page;
}

// The page is split into the claim button in the top tenth, the cards in the middle 0.8 and the
// page number in the bottom tenth.
std::shared_ptr<BaseScrapbookPoolAblePageView> CollectionPage(Engine::GameObject* parent, bool left) {
  auto page = PageView<ScrapbookCollectionPoolAblePageView>(left ? "Left" : "Right", parent, left);
  auto* object = page->GetGameObject();
  for (int k = 0; k < kCardsPerPage; ++k) {
    auto card = Part(("Card" + std::to_string(k + 1)).c_str(), object);
    // Four rows of 0.2 start below the claim button: the first spans 0.9 to 0.7, the last 0.3 to
    // 0.1.
    const float top = 0.9f - static_cast<float>(k) * 0.2f;
    Cell(*card, 0, 1, top - 0.2f, top);
    auto cell = card->AddComponent<ScrapbookCollectionCell>();
    cell->_collectionIndexTextView = Text("Number", card.get());
    cell->_collectiblePointsValueTextView = Text("Points", card.get());
    // A card has two faces, the player and the placeholder. Each has its own canvas group and
    // button, so one face can be shown or hidden without touching the other.
    auto player = Part("Player", card.get());
    cell->_playerCardCanvasGroup = player->AddComponent<Engine::CanvasGroup>().get();
    cell->_playerCardButton = MakeButton("Card", player.get());
    auto placeholder = Part("Placeholder", card.get());
    cell->_placeholderCardCanvasGroup = placeholder->AddComponent<Engine::CanvasGroup>().get();
    cell->_placeholderCardButton = MakeButton("Find", placeholder.get());
    page->_scrapbookCollectionCells.push_back(cell);
  }
  auto* claim = MakeButton("Claim", object);
  Band(RectOf(*claim->GetGameObject()), 0.9f, 1);
  page->_claimRewardButton = claim;
  return page;
}

std::shared_ptr<BaseScrapbookPoolAblePageView> RewardPage(Engine::GameObject* parent, bool left) {
  auto page = PageView<ScrapbookRewardPoolAblePageView>(left ? "Left" : "Right", parent, left);
  for (int k = 0; k < kRewardsPerPage; ++k) {
    auto entry = Part(("Reward" + std::to_string(k + 1)).c_str(), page->GetGameObject());
    // Two rows of 0.45 end at the page number: 1.0 to 0.55, then 0.55 to 0.1.
    const float top = 1.0f - static_cast<float>(k) * 0.45f;
    Cell(*entry, 0, 1, top - 0.45f, top);
    auto cell = entry->AddComponent<ScrapbookRewardCellView>();
    cell->_claimButton = MakeButton("Claim", entry.get());
    page->_scrapbookRewardCellViews.push_back(cell);
  }
  return page;
}

using PageMaker = std::shared_ptr<BaseScrapbookPoolAblePageView> (*)(Engine::GameObject*, bool);

// A section's spread views, each a part holding its left and right page.
PoolAbleBook Section(Engine::GameObject* panel, PageType type, const char* name, int views, int perPage, PageMaker make) {
  PoolAbleBook section;
  section.pageType = type;
  for (int b = 0; b < views; ++b) {
    // The first spread carries the plain section name and a further one the suffix "Back", as in
    // "Index" and "IndexBack". The suffix has no counter, so names are distinct for at most two
    // views.
    auto spread = Part((std::string(name) + (b == 0 ? "" : "Back")).c_str(), panel);
    // The ranges must match the number of cells the maker creates per page. Both come from the
    // same constant: with kCardsPerPage at 4, a collection spread has room for eight cards.
    section.view.push_back(PoolAbleBookPage{.leftPage = make(spread.get(), true),
                                            .rightPage = make(spread.get(), false),
                                            .leftPageRange = perPage,
                                            .rightPageRange = perPage});
  }
  return section;
}

// The button fills the whole part, so placing the returned view's object also sets the button's
// area. The caller has to do that placing.
ScrapbookNavigationButtonView* NavigationButton(const char* name, Engine::GameObject* parent) {
  auto object = Part(name, parent);
  auto view = object->AddComponent<ScrapbookNavigationButtonView>();
  view->button = MakeButton("Button", object.get());
  Stretch(RectOf(*view->button->GetGameObject()));
  return view.get();
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeScrapbookBookTemplate() {
  auto book = MakeScreenObject(kScrapbookBookTemplate);
  auto* root = book.get();
  auto remote = root->AddComponent<ScrapbookRemoteView>();
  // Looked up, not added: MakeScreenObject is expected to supply the canvas group. The appear step
  // below raises its alpha.
  remote->_canvasGroup = root->GetComponent<Engine::CanvasGroup>().get();
  auto background = Part("Background", root);
  remote->_scrapbookStackedBackground = background->AddComponent<Engine::CanvasGroup>().get();

  // The pages take the middle 0.8 of the height, between the navigation row and the section row.
  auto panel = Part("Pages", root);
  Band(RectOf(*panel), kNavigationTop, kBookTop);
  auto engineObject = Part("Engine", root);
  auto curl = Part("Curl", engineObject.get())->AddComponent<ScrapbookAnimationView>();
  curl->_bookPanel = &RectOf(*panel);
  // The handle returned by Part is dropped at the end of the statement, while the curl keeps a
  // plain pointer. The object lives on through its place in the tree, so these parts must stay
  // there as long as the curl does.
  curl->leftPageTransform = &RectOf(*Part("LeftPose", engineObject.get()));
  curl->rightPageTransform = &RectOf(*Part("RightPose", engineObject.get()));
  curl->clippingPlane = Part("Clip", engineObject.get())->AddComponent<Engine::Image>().get();
  // Turned by the buttons; a drag of the page is not read headless.
  curl->interactable = false;
  for (int i = 0; i < kLeaves; ++i) {
    Paper paper;
    // Each leaf needs a front and a back part, each with a rect, a canvas group and an image. The
    // conditionals select which member to fill, so both sides share one body; three leaves give
    // six parts.
    for (bool front : {true, false}) {
      auto leaf = Part(front ? "Front" : "Back", engineObject.get());
      (front ? paper.Front : paper.Back) = &RectOf(*leaf);
      (front ? paper.FrontCanvas : paper.BackCanvas) = leaf->AddComponent<Engine::CanvasGroup>().get();
      (front ? paper.FrontImage : paper.BackImage) = leaf->AddComponent<Engine::Image>().get();
    }
    // Stored only once both sides are filled, because the vector receives a copy.
    curl->papers.push_back(paper);
  }
  auto flipper = Part("Flipper", engineObject.get())->AddComponent<ScrapbookAnimationPageFlipper>();
  flipper->book = curl.get();
  flipper->flipper = flipper.get();

  // Set up after the curl and the flipper, since it refers to both.
  auto pool = panel->AddComponent<ScrapbookPoolAbleView>();
  pool->_animationDuration = 0.5f;
  pool->_scrapbookAnimation = curl.get();
  pool->_scrapbookAnimationPageFlipper = flipper.get();
  // Covers and foreword have one spread and no cells. The four sections with cells get two spreads
  // each, which makes 11 spreads and 22 pages under the panel.
  pool->_poolAblePages = {
      Section(panel.get(), PageType::Front, "Cover", 1, 0, PlainPage),
      Section(panel.get(), PageType::Foreword, "Foreword", 1, 0, PlainPage),
      Section(panel.get(), PageType::Index, "Index", 2, kEntriesPerPage, IndexPage),
      Section(panel.get(), PageType::SpecialIndex, "SpecialIndex", 2, kEntriesPerPage, IndexPage),
      Section(panel.get(), PageType::Collection, "Collection", 2, kCardsPerPage, CollectionPage),
      Section(panel.get(), PageType::Rewards, "Rewards", 2, kRewardsPerPage, RewardPage),
      Section(panel.get(), PageType::Back, "BackCover", 1, 0, PlainPage),
  };
  remote->scrapbookPoolAbleView = pool.get();

  auto sections = Part("Sections", root);
  Band(RectOf(*sections), kBookTop, 1);
  auto navigation = Part("Navigation", root);
  Band(RectOf(*navigation), 0, kNavigationTop);
  // The member pointer lets one loop both place a button and store it in the matching field of the
  // remote view. A new button needs a row here and a field there.
  struct Placed {
    const char* name;
    Engine::GameObject* row;
    float left, right;
    Engine::ComponentRef<ScrapbookNavigationButtonView> ScrapbookRemoteView::*field;
  };
  // The section row holds five buttons of 0.2 width and the navigation row two of 0.5, so each row
  // is filled without gaps.
  const Placed buttons[] = {
      {"Close", sections.get(), 0.0f, 0.2f, &ScrapbookRemoteView::closeNavigationButtonView},
      {"Foreword", sections.get(), 0.2f, 0.4f, &ScrapbookRemoteView::forewordNavigationButtonView},
      {"Index", sections.get(), 0.4f, 0.6f, &ScrapbookRemoteView::indexNavigationButtonView},
      {"SpecialIndex", sections.get(), 0.6f, 0.8f, &ScrapbookRemoteView::indexSpecialNavigationButtonView},
      {"Rewards", sections.get(), 0.8f, 1.0f, &ScrapbookRemoteView::rewardNavigationButtonView},
      {"Previous", navigation.get(), 0.0f, 0.5f, &ScrapbookRemoteView::previousNavigationButtonView},
      {"Next", navigation.get(), 0.5f, 1.0f, &ScrapbookRemoteView::nextNavigationButtonView},
  };
  for (const auto& placed : buttons) {
    auto* view = NavigationButton(placed.name, placed.row);
    Column(*view->GetGameObject(), placed.left, placed.right);
    (*remote).*(placed.field) = view;
  }
  remote->_leftSwipeZone = Part("LeftSwipe", root)->AddComponent<Orvex::UI::UIView>().get();
  remote->_rightSwipeZone = Part("RightSwipe", root)->AddComponent<Orvex::UI::UIView>().get();
  // The editor's appear, a short one of our own: halfway the book shows and opens.
  remote->_appearAnimation = TimedSequence(root, "Appear", 0.2f, "OpenBook");
  // The remote view owns the sequence and the sequence owns this handler. A strong capture would
  // close that circle and keep the book alive for good.
  std::weak_ptr<ScrapbookRemoteView> weak = remote;
  // The cast is unchecked, so TimedSequence must return an AnimationSequenceController. The
  // handler ignores the step's name: a second named step would open the book again.
  std::static_pointer_cast<Engine::AnimationSequenceController>(remote->_appearAnimation)->onStepEvent().Add([weak](const std::string&) {
    auto self = weak.lock();
    if (!self || self->IsDestroyed()) return;
    if (auto* group = self->_canvasGroup.get()) group->SetAlpha(1);
    self->OpenBook();
  });
  MakeTouchable(*root);
  // Activation comes last, so whatever reacts to it finds the references and the step handler in
  // place.
  book->SetActive(true);
  return book;
}

// The container stays empty here; ScrapbookView puts the loaded book into it.
std::shared_ptr<Engine::GameObject> MakeScrapbookTemplate() {
  auto screen = MakeScreenObject(kScrapbookTemplate);
  auto* root = screen.get();
  auto view = root->AddComponent<ScrapbookView>();
  auto container = Part("Book", root);
  Stretch(RectOf(*container));
  view->_container = &RectOf(*container);
  // The same key is used for the registration below; the two must stay equal for the book to be
  // found.
  view->_scrapbookRemoteViewAssetReference = Engine::AssetReference(kScrapbookBookTemplate);
  auto controller = root->AddComponent<ScrapbookViewController>();
  controller->view = view;
  controller->respondsToBackButton = true;
  // Unlike the book's appear, these sequences name no step, so they trigger nothing halfway.
  controller->SetAnimations(TimedSequence(root, "Appear", 0.2f), TimedSequence(root, "Disappear", 0.2f));
  MakeTouchable(*root);
  screen->SetActive(true);
  return screen;
}

// Both keys are registered because the screen loads the book by its own key, but only the screen
// gets a link. The builders run when a factory is called, not here, and each call builds a new
// tree.
void RegisterScrapbookTemplates() {
  AddMainLink(MakeLink(kScrapbookTemplate, "vnt://scrapbook", Engine::TypeOf<ScrapbookView>()));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kScrapbookTemplate, [] { return MakeScrapbookTemplate(); });
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kScrapbookBookTemplate, [] { return MakeScrapbookBookTemplate(); });
}

}  // namespace VNT::Progression
