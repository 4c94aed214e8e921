// The mission bindings on real components: progress text and fill, the title fallback, and one
// table of the state bindings over the mission kinds.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/images/UISlicedFilledImageView.h"
#include "framework/ui/indicators/UISpriteSheetAnimator.h"
#include "game/missions/screens/MissionBindings.h"
#include "game/missions/screens/tests/MissionScreenTestSupport.h"

namespace VNT::Missions {
namespace {

using Testing::kNow;

class MissionBindingTest : public Testing::MissionScreenTest {
 protected:
  // The base set-up runs first, then the two things the tests share. The collection's id 4 comes
  // back in the last test as the entry name Collection_4.
  void SetUp() override {
    MissionScreenTest::SetUp();
    daily = Collection(4);
    object = Testing::Ui("Row");
  }
  // Gives each component an object of its own below the row. Where two components have to sit on
  // the same object, as the glow and the sheet do, the test builds that object itself.
  template <class T>
  std::shared_ptr<T> Part(const std::string& name) {
    return Testing::Ui(name, object.get())->AddComponent<T>();
  }

  MissionCollectionViewModelPtr daily;
  std::shared_ptr<Engine::GameObject> object;
};

// One text and one fill serve all the rows, so each bind has to overwrite what the row before left
// behind.
TEST_F(MissionBindingTest, TheProgressTextClampsAndGroupsDigitsAndTheFillDividesSafely) {
  auto text = Part<Orvex::UI::UITextView>("Progress");
  auto fill = Part<Orvex::UI::UISlicedFilledImageView>("Fill");
  MissionProgressTextBinding textBinding;
  UserMissionSlicedFilledImageBinding fillBinding;
  // Progress is clamped to the range from 0 to the threshold before it is shown: 2300 of 2000
  // reads 2,000/2,000 with a full bar, and -40 reads 0/2,000 with an empty one. In between the
  // fill is the plain quotient, 1750 / 2000 = 0.875.
  struct Case {
    std::int32_t threshold;
    std::int64_t progress;
    const char* text;
    float fill;
  } cases[] = {
      {2000, 1750, "1,750/2,000", 0.875f},
      {2000, 2300, "2,000/2,000", 1.0f},
      {2000, -40, "0/2,000", 0.0f},
      {10, 7, "7/10", 0.7f},
      {0, 0, "0/0", 1.0f},  // no threshold: a full bar, no division
  };
  for (const auto& c : cases) {
    auto model = Mission({.id = 1, .collection = daily, .threshold = c.threshold, .progress = c.progress});
    textBinding.Bind(text, model);
    fillBinding.Bind(fill, model);
    EXPECT_EQ(text->text(), c.text) << c.progress << " of " << c.threshold;
    // Compared with a tolerance of a few units in the last place, since a quotient such as 7 / 10
    // has no exact binary value.
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill) << c.progress << " of " << c.threshold;
  }
}

// A missing string and an empty one count alike: both lead to the Missions table and an entry
// built from the definition's id, here 88. Reading the localized string as well shows that the
// entry is found in the table, not just that its name is put together correctly.
TEST_F(MissionBindingTest, ATitleWithoutTextFallsBackToAnEntryNamedAfterTheMission) {
  MissionDefinition definition;
  definition.id = 88;
  const Engine::LocalizedString empty;
  // The cast gives both elements the same pointer type; with a bare nullptr the type of the braced
  // list could not be deduced.
  for (const Engine::LocalizedString* given : {static_cast<const Engine::LocalizedString*>(nullptr), &empty}) {
    MissionTitleMetadata title(definition, given);
    EXPECT_EQ(title.localization.TableReference(), "Missions");
    EXPECT_EQ(title.localization.TableEntryReference(), "Mission_Name_88");
    EXPECT_EQ(title.localization.GetLocalizedString(), "mission_title_88");
  }
  MissionDescriptionMetadata description(definition, nullptr);
  EXPECT_EQ(description.localization.TableEntryReference(), "Mission_Description_88");
  EXPECT_EQ(description.localization.GetLocalizedString(), "mission_description_88");
  // A string that has an entry of its own wins over the fallback, whatever the mission's id.
  const Engine::LocalizedString designed("MissionScreens", "Claim");
  EXPECT_EQ(MissionTitleMetadata(definition, &designed).localization.TableEntryReference(), "Claim");

  // The name binding shows the entry; a definition without one leaves the text as it was.
  auto model = Mission({.id = 1, .collection = daily});
  // The metadata is built from definition 88 while the mission has id 1, so the name expected
  // below can only come from the metadata. The second mission has none, and the same component has
  // to keep the first one's entry.
  model->content->definition->metadata.AddMetadata(std::make_shared<MissionTitleMetadata>(definition, nullptr));
  auto name = Part<Orvex::UI::LocalizeStringEvent>("Name");
  MissionNameLocalizedStringBinding().Bind(name, model);
  EXPECT_EQ(name->StringReference().TableEntryReference(), "Mission_Name_88");
  MissionNameLocalizedStringBinding().Bind(name, Mission({.id = 2, .collection = daily}));
  EXPECT_EQ(name->StringReference().TableEntryReference(), "Mission_Name_88");
}

// The components are shared by all the rows, so each binding has to switch its target off as well
// as on. A claimable row is followed by a claimed one, which must undo everything the claim state
// turned on.
TEST_F(MissionBindingTest, TheStateBindingsFollowTheMissionKind) {
  // All three carry the same name, so the check on the image has to tell them apart as objects.
  const auto defaultSprite = Engine::Sprite::Create({.name = "s"});
  const auto groupSprite = Engine::Sprite::Create({.name = "s"});
  const auto claimSprite = Engine::Sprite::Create({.name = "s"});
  MissionBackgroundSpriteBinding background;
  background._defaultBackground = defaultSprite;
  background._groupBackground = groupSprite;
  background._claimBackground = claimSprite;

  auto timer = Part<Engine::CanvasGroup>("Timer");
  auto image = Part<Orvex::UI::UIImageView>("Background");
  auto tweener = Part<Engine::UIEffectTweener>("Tweener");
  auto claimButton = Part<Engine::Button>("Claim");
  auto notClaimable = Part<Engine::Button>("NotClaimable");
  auto claimableGroup = Part<Engine::CanvasGroup>("Claimable");
  auto completed = Part<Engine::CanvasGroup>("Completed");
  auto linkMarker = Part<Engine::CanvasGroup>("Link");

  enum Sprite { kDefault, kGroup, kClaim };
  struct Case {
    const char* what;
    MissionRow row;
    bool hideMetadata;  // MissionTimerHideMetadata on the definition
    bool link;          // the definition's hasDeeplink
    // A stand-alone mission shows its timer when it has an end. For a group the metadata entry
    // works the other way round from its name: without it the timer is hidden, with it the timer
    // is shown. The member row has the entry and shows none.
    bool timer;
    // Claimable comes first and takes the claim background. Otherwise a member of a group gets the
    // default one, while stand-alone missions and groups get the group background, also once they
    // are claimed.
    Sprite sprite;
    bool claimable;     // tweener on, claim button live, claimable canvas on, not-claimable button hidden
    // Half transparent for a claimed mission and 0 for the others. The checks also derive from it
    // whether the canvas takes input.
    float completedAlpha;
    // The marker shows only while the mission runs: the claimable and the claimed row have a link
    // too, yet expect 0.
    float linkAlpha;
  } cases[] = {
      {"stand-alone with an end", {.threshold = 4, .progress = 1, .end = kNow + 86'400}, false, false, true, kGroup, false, 0, 0},
      {"stand-alone without an end", {.threshold = 4, .progress = 1}, false, false, false, kGroup, false, 0, 0},
      {"member with an end", {.threshold = 4, .progress = 1, .groupMissionId = 20, .end = kNow + 60}, true, false, false, kDefault, false, 0, 0},
      {"group with an end", {.threshold = 4, .isGroup = true, .end = kNow + 60}, false, false, false, kGroup, false, 0, 0},
      {"group with an end and the entry", {.threshold = 4, .isGroup = true, .end = kNow + 60}, true, false, true, kGroup, false, 0, 0},
      {"claimable", {.threshold = 4, .progress = 4}, false, true, false, kClaim, true, 0, 0},
      {"claimed", {.threshold = 4, .progress = 4, .claimed = true}, false, true, false, kGroup, false, 0.5f, 0},
      {"running with a link", {.threshold = 4, .progress = 2}, false, true, false, kGroup, false, 0, 1},
  };
  for (auto& c : cases) {
    // The id and the collection are the same for each row, so they are filled in here; that is why
    // the loop takes the cases by non-const reference.
    c.row.id = 1;
    c.row.collection = daily;
    auto model = Mission(c.row);
    // The entry's flag says hide; only its presence counts.
    if (c.hideMetadata) model->content->definition->metadata.AddMetadata(std::make_shared<MissionTimerHideMetadata>(false));
    model->content->definition->hasDeeplink = c.link;
    // Starts the object in the opposite of the expected state, so a binding that did nothing would
    // fail the check.
    timer->GetGameObject()->SetActive(!c.timer);
    MissionTimerCanvasGroupBinding().Bind(timer, model);
    background.Bind(image, model);
    MissionBackgroundEffectTweenerBinding().Bind(tweener, model);
    MissionClaimableButtonBinding().Bind(claimButton, model);
    MissionNotClaimableButtonBinding().Bind(notClaimable, model);
    MissionClaimableCanvasGroupBinding().Bind(claimableGroup, model);
    MissionCompletedCanvasGroupBinding().Bind(completed, model);
    MissionIndicateDeeplinkCanvasGroupBinding().Bind(linkMarker, model);

    EXPECT_EQ(timer->GetGameObject()->ActiveSelf(), c.timer) << c.what;
    EXPECT_EQ(image->sprite(), c.sprite == kClaim ? claimSprite : c.sprite == kGroup ? groupSprite : defaultSprite) << c.what;
    // Enabled and playing are checked apart, since a tweener could be switched off without having
    // been stopped, or the reverse.
    EXPECT_EQ(tweener->isPlaying(), c.claimable) << c.what;
    EXPECT_EQ(tweener->Enabled(), c.claimable) << c.what;
    EXPECT_EQ(claimButton->interactable(), c.claimable) << c.what;
    // The two buttons are switched differently: this one disappears with its object, while the
    // claim button is checked for taking no input.
    EXPECT_EQ(notClaimable->GetGameObject()->ActiveSelf(), !c.claimable) << c.what;
    EXPECT_EQ(claimableGroup->alpha(), c.claimable ? 1.0f : 0.0f) << c.what;
    EXPECT_EQ(completed->alpha(), c.completedAlpha) << c.what;
    EXPECT_EQ(completed->interactable(), c.completedAlpha > 0) << c.what;
    EXPECT_EQ(completed->blocksRaycasts(), c.completedAlpha > 0) << c.what;
    EXPECT_EQ(linkMarker->alpha(), c.linkAlpha) << c.what;
  }
}

// Designers' binding assets of a user mission derive from the typed bases and sit in the typed
// components, which hand them the row's mission.
class ClaimableButton final : public MissionButtonBinding {
 public:
  void Bind(std::shared_ptr<Engine::Button> button, UserMissionModel model) override { button->SetInteractable(model->isClaimable()); }
};
class ClaimedAlpha final : public MissionCanvasGroupBinding {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, UserMissionModel model) override { group->SetAlpha(model->isClaimed() ? 1.0f : 0.0f); }
};
class CollectionName final : public MissionLocalizedTextBinding {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, UserMissionModel model) override {
    // Reads the name of the mission's collection, not of the mission, so the text is the same for
    // all missions of one collection.
    text->SetStringReference(model->content->collection->definition->nameLocalizedSting);
  }
};
class IdText final : public MissionTextBinding {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, UserMissionModel model) override { text->SetText(std::to_string(model->id)); }
};
class ClaimableGlow final : public MissionEffectTweenerBinding {
 protected:
  // Supplies only the decision; switching the effect and its tweener is left to the base class.
  bool GetEffectBaseEnabled(const UserMissionModel& model) override { return model->isClaimable(); }
};
class ClaimableSheet final : public Orvex::Presentation::SpriteSheetAnimatorBinding<UserMissionViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UISpriteSheetAnimator> animator, UserMissionModel model) override {
    animator->SetEnabled(model->isClaimable());
  }
};

// Each wrapper pairs a component with a binding, and the test drives all six through their common
// base. A mission passed to a wrapper therefore has to reach the binding with its concrete type
// and change the paired component.
TEST_F(MissionBindingTest, TheTypedBindingsPlugIntoTheTypedComponents) {
  auto button = Part<MissionButtonBindingWrapper>("Button");
  button->component = Part<Engine::Button>("ButtonView");
  button->binding = std::make_shared<ClaimableButton>();
  auto group = Part<MissionCanvasGroupBindingWrapper>("Group");
  group->component = Part<Engine::CanvasGroup>("GroupView");
  group->binding = std::make_shared<ClaimedAlpha>();
  auto name = Part<MissionLocalizedTextBindingWrapper>("Name");
  name->component = Part<Orvex::UI::LocalizeStringEvent>("NameView");
  name->binding = std::make_shared<CollectionName>();
  auto text = Part<MissionTextBindingWrapper>("Text");
  text->component = Part<Orvex::UI::UITextView>("TextView");
  text->binding = std::make_shared<IdText>();
  // The effect and its tweener share this object, while the wrapper that binds them sits on
  // another one.
  auto glowObject = Testing::Ui("Glow", object.get());
  auto effect = glowObject->AddComponent<Engine::UIEffect>();
  auto glow = Part<MissionEffectTweenerBindingWrapper>("GlowBinding");
  glow->component = glowObject->AddComponent<Engine::UIEffectTweener>();
  auto glowBinding = std::make_shared<ClaimableGlow>();
  // The checks look at the effect itself, not at its tweener: with this set, it is expected to be
  // off on the rows that are not claimable.
  glowBinding->_canDisableEffect = true;
  glow->binding = glowBinding;
  auto sheetObject = Testing::Ui("Sheet", object.get());
  auto image = sheetObject->AddComponent<Engine::Image>();
  auto animator = sheetObject->AddComponent<Orvex::UI::UISpriteSheetAnimator>();
  // A raw pointer, so the image has to live as long as the animator uses it; the local variable
  // holds it to the end of the test.
  animator->_target = image.get();
  animator->_frames = {Engine::Sprite::Create({.name = "frame"})};
  // Off to begin with, so the claimable row shows that the binding turned it on, and the claimed
  // row after it that it was turned off again.
  animator->SetEnabled(false);
  auto sheet = Part<UserMissionSpriteSheetAnimatorBindingWrapper>("SheetBinding");
  sheet->component = animator;
  sheet->binding = std::make_shared<ClaimableSheet>();

  // With a threshold of 4, progress 1 is running and progress 4 is claimable until the mission is
  // claimed. Claimable is thus true in the middle row alone.
  struct Case {
    const char* what;
    std::int64_t progress;
    bool claimed;
  } cases[] = {{"running", 1, false}, {"claimable", 4, false}, {"claimed", 4, true}};
  // Raised before use, so the rows get 11, 12 and 13 and the id text has to change each time.
  std::int64_t id = 10;
  for (const auto& c : cases) {
    auto model = Mission({.id = ++id, .collection = daily, .threshold = 4, .progress = c.progress, .claimed = c.claimed});
    const bool claimable = model->isClaimable();
    // The wrappers are of different types, so the list names their base class explicitly; it could
    // not be deduced from the pointers.
    for (Orvex::Presentation::BaseBindingWrapper<UserMissionViewModel>* wrapper :
         std::initializer_list<Orvex::Presentation::BaseBindingWrapper<UserMissionViewModel>*>{
             button.get(), group.get(), name.get(), text.get(), glow.get(), sheet.get()}) {
      // Runs again for each row on the same wrappers, so a repeated Initialize has to leave a
      // wrapper working.
      wrapper->Initialize();
      wrapper->Bind(model);
    }
    EXPECT_EQ(button->component->interactable(), claimable) << c.what;
    EXPECT_EQ(group->component->alpha(), c.claimed ? 1.0f : 0.0f) << c.what;
    EXPECT_EQ(name->component->StringReference().TableEntryReference(), "Collection_4") << c.what;
    EXPECT_EQ(text->component->text(), std::to_string(id)) << c.what;
    EXPECT_EQ(effect->Enabled(), claimable) << c.what;
    EXPECT_EQ(animator->Enabled(), claimable) << c.what;
    EXPECT_EQ(animator->isPlaying(), claimable) << c.what;
  }
}

}  // namespace
}  // namespace VNT::Missions
