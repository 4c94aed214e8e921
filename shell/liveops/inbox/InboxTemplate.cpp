#include "shell/liveops/inbox/InboxTemplate.h"

#include "engine/anim/AnimationSequenceController.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/services/memory/presentation/RemoteImageView.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/buttons/BaseButton.h"
#include "game/ui/templates/BindingParts.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"
#include "shell/liveops/inbox/AnnouncementCollectionView.h"
#include "shell/liveops/inbox/AnnouncementCollectionViewCell.h"
#include "shell/liveops/inbox/AnnouncementSelectedView.h"
#include "shell/liveops/inbox/AnnouncementView.h"
#include "shell/liveops/inbox/AnnouncementViewController.h"
#include "startup/liveops/presentation/AnnouncementBindableView.h"
#include "startup/liveops/presentation/AnnouncementBindings.h"

namespace VNT::LiveOps {

using namespace VNT::UI::Templates;

namespace {

constexpr const char* kTable = "Inbox";
// The screen's bands, as fractions of its height from the bottom: the header, the list, the pane.
constexpr float kHeaderBottom = 0.85f, kListBottom = 0.5f;
// Rows made ahead: a screenful.
constexpr std::int32_t kPool = 8;
constexpr float kFadeSeconds = 0.2f;
// A row's height as a part of its width: a few rows in the list's band on a phone held upright.
constexpr float kRowAspectRatio = 0.15f;

Engine::LocalizedString Entry(const char* key) { return Engine::LocalizedString(kTable, key); }

// A kit button showing the entry `key`.
UI::BaseButton* TitledWith(const char* name, Engine::GameObject* parent, const char* key) {
  auto* button = MakeButton(name, parent);
  Label("Title", button->_contentCanvasGroup->GetGameObject(), Entry(key));
  return button;
}

// The texts every message shows, in rows and pane alike: its tag, title and age.
void MessageTexts(Engine::GameObject* parent, MadeBindable<AnnouncementBindableView>& bindable) {
  BoundText<AnnouncementTextBindingWrapper, AnnouncementTagTextBinding>("Tag", parent, bindable);
  BoundText<AnnouncementTextBindingWrapper, AnnouncementTitleTextBinding>("Title", parent, bindable);
  BoundText<AnnouncementTextBindingWrapper, AnnouncementDeliveryDateTextBinding>("Age", parent, bindable);
}

// A row: the message's texts and a mark shown while it is unread.
AnnouncementCollectionViewCell* MakeRow(Engine::GameObject& templates) {
  auto* cell = With<AnnouncementCollectionViewCell>("Message", &templates);
  auto* object = cell->GetGameObject();
  auto* bindable = Bindable<AnnouncementBindableView>("Bound", object);
  MessageTexts(bindable->GetGameObject(), *bindable);
  auto* unread = Bound<AnnouncementCanvasGroupBindingWrapper, AnnouncementIsReadCanvasGroupBinding, Engine::CanvasGroup>(
      "Unread", bindable->GetGameObject(), *bindable);
  Label("Title", unread->GetGameObject(), Entry("Inbox_Unread"));
  cell->_bindableView = bindable;
  return cell;
}

// The claim button's title: "Claim" while the message is unread, "Claimed" once read.
void ClaimTitle(UI::BaseButton& button, MadeBindable<AnnouncementBindableView>& bindable) {
  auto object = Part("Title", button._contentCanvasGroup->GetGameObject());
  auto text = object->AddComponent<Orvex::UI::UITextView>();
  auto localize = object->AddComponent<Orvex::UI::LocalizeStringEvent>();
  localize->_target = text.get();
  localize->SetStringReference(Entry("Inbox_Claim"));
  auto binding = std::make_shared<AnnouncementProductLocalizedTextBinding>();
  binding->_claimLocalizedString = Entry("Inbox_Claim");
  binding->_claimedLocalizedString = Entry("Inbox_Claimed");
  auto wrapper = object->AddComponent<AnnouncementLocalizedTextBindingWrapper>();
  wrapper->component = localize;
  wrapper->binding = binding;
  bindable._bindings.push_back(wrapper);
}

}  // namespace

std::shared_ptr<Engine::GameObject> MakeInboxTemplate() {
  auto object = MakeScreenObject(kInboxTemplate);
  auto* g = object.get();
  auto view = object->AddComponent<AnnouncementView>();

  auto header = Part("Header", g);
  Label("Title", header.get(), Entry("Inbox_Title"));
  view->discordButton = TitledWith("Discord", header.get(), "Inbox_Discord");
  view->redditButton = TitledWith("Reddit", header.get(), "Inbox_Reddit");
  view->instagramButton = TitledWith("Instagram", header.get(), "Inbox_Instagram");

  // The list on its scroll view, with the text its empty state shows.
  auto listObject = Part("List", g);
  auto scroll = listObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->content = Engine::RectTransform::Of(Part("Content", listObject.get()).get());
  auto list = listObject->AddComponent<AnnouncementCollectionView>();
  list->scrollView = scroll.get();
  list->_initialCellsPerFrameInstantiateLimit = 100;
  auto status = Part("Status", listObject.get());
  list->_statusCanvasGroup = status->AddComponent<Engine::CanvasGroup>().get();
  Label("Text", status.get(), Entry("Inbox_Empty"));
  view->collectionView = list.get();
  auto templates = Part("Templates", g);
  templates->SetActive(false);
  auto* row = MakeRow(*templates);
  list->Register<AnnouncementCollectionViewCell>(row->SharedAs<AnnouncementCollectionView::Cell>(), kPool);

  // The detail pane: the message in its scroll view, then its two buttons.
  auto paneObject = Part("Message", g);
  auto pane = paneObject->AddComponent<AnnouncementSelectedView>();
  auto paneScrollObject = Part("Scroll", paneObject.get());
  auto paneScroll = paneScrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  auto* content = Part("Content", paneScrollObject.get()).get();
  paneScroll->content = Engine::RectTransform::Of(content);
  pane->_scrollView = paneScroll.get();
  auto* bindable = Bindable<AnnouncementBindableView>("Bound", content);
  Bound<AnnouncementRemoteSpriteBindingWrapper, AnnouncementRemoteSpriteBinding, Orvex::Services::RemoteImageView>(
      "Picture", bindable->GetGameObject(), *bindable);
  MessageTexts(bindable->GetGameObject(), *bindable);
  BoundText<AnnouncementTextBindingWrapper, AnnouncementSubTitleTextBinding>("Text", bindable->GetGameObject(), *bindable);
  pane->_announcementBindable = bindable;
  auto* cta = MakeButton("CallToAction", paneObject.get());
  BoundText<AnnouncementTextBindingWrapper, AnnouncementCTATextBinding>("Title", cta->_contentCanvasGroup->GetGameObject(), *bindable);
  pane->_ctaButton = cta;
  auto* claim = MakeButton("Claim", paneObject.get());
  ClaimTitle(*claim, *bindable);
  pane->_buyProductButton = claim;
  view->announcementSelectedView = pane.get();

  auto controller = object->AddComponent<AnnouncementViewController>();
  controller->view = view;
  auto definition = std::make_shared<Orvex::Presentation::ModalViewControllerDefinition>();
  definition->respondsToBackButton = true;
  controller->definition = definition;
  controller->SetAnimations(TimedSequence(g, "Appear", kFadeSeconds), TimedSequence(g, "Disappear", kFadeSeconds));
  MakeTouchable(*object);
  Band(Engine::RectTransform::GetOrAdd(*header), kHeaderBottom, 1);
  Band(Engine::RectTransform::GetOrAdd(*listObject), kListBottom, kHeaderBottom);
  Band(Engine::RectTransform::GetOrAdd(*paneObject), 0, kListBottom);
  // The list lays the rows' copies out itself: the whole row takes the tap that opens it.
  TakeTouches(*row->GetGameObject());
  // The rows are placed down from the content's top edge.
  scroll->content->SetPivot({0.5f, 1});
  object->SetActive(true);
  // After the wake, so the pool is filled before the reload the layout asks for. The layout sizes
  // the rows (the list asks no sizes of its own): one a row, a strip of the list's width.
  auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
  layout->drivenType = Orvex::CollectionView::UICollectionViewDrivenType::ElementCount;
  layout->desiredElementsPerRow = 1;
  layout->desiredAspectRatio = kRowAspectRatio;
  list->SetLayoutEngine(layout);
  return object;
}

void RegisterInboxTemplates() {
  RegisterAnnouncementViewType();
  AddMainLink(MakeLink(kInboxTemplate, kInboxLink, Engine::TypeOf<AnnouncementView>(),
                       Orvex::Presentation::UIViewControllerPresentationMode::OverCurrentContext));
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(kInboxTemplate, [] { return MakeInboxTemplate(); });
}

}  // namespace VNT::LiveOps
