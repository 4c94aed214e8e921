// A copied template's references to its own parts must name the copy's parts; references out of
// the template stay, and a reference whose target is gone stays empty.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SharedCloneRemap.h"
#include "engine/core/SharedInterfaceCloneRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;

namespace {

// A component holding references the way the framework's views do: single fields and a list.
class Parts : public Component {
 public:
  // Parts declares no copy constructor, so the implicit one copies member by member and any
  // re-pointing has to happen in the copying of ComponentRef itself. A field added here needs no
  // further code, unlike one in SharedParts.
  ComponentRef<Image> icon;
  ComponentRef<Image> outside;
  ComponentRef<Image> gone;
  std::vector<ComponentRef<Image>> list;
};

// Held behind an interface, as views hold their animation controllers.
struct IPart {
  // Besides allowing deletion through the interface, this makes IPart polymorphic, so a
  // dynamic_cast can tell at run time whether a part is also a Component.
  virtual ~IPart() = default;
};
class InterfacePart : public Component, public IPart {};
struct LoosePart : IPart {};  // no scene object: a test's stand-in

// A component holding shared references to parts, re-pointed by its copy constructor.
class SharedParts : public Component {
 public:
  // Has to be spelled out: declaring the copy constructor below suppresses the implicit default
  // constructor, which AddComponent<SharedParts>() relies on.
  SharedParts() = default;
  // The members first take over the template's pointers, then each is handed to a helper that
  // switches it to the copy's counterpart if it points into the copied tree. A new reference field
  // needs both steps: left out of the initialiser list it would be empty in the copy, and without
  // the helper call it would still name the template's part.
  SharedParts(const SharedParts& other)
      : Component(other), image(other.image), object(other.object), part(other.part), loose(other.loose),
        outside(other.outside), list(other.list) {
    RepointSharedOnCopy(image);
    RepointSharedOnCopy(object);
    // Fields typed as an interface go through the interface helper, since IPart is not itself a
    // Component type.
    RepointSharedInterfaceOnCopy(part);
    RepointSharedInterfaceOnCopy(loose);
    RepointSharedOnCopy(outside);
    // Iterates by reference; a loop over copies would re-point temporaries and leave the list
    // unchanged.
    for (auto& entry : list) RepointSharedInterfaceOnCopy(entry);
  }
  std::shared_ptr<Image> image;
  std::shared_ptr<GameObject> object;
  std::shared_ptr<IPart> part;
  std::shared_ptr<IPart> loose;
  std::shared_ptr<Image> outside;
  std::vector<std::shared_ptr<IPart>> list;
};

class InstantiateReferenceTest : public UiTest::UiFixture {};

TEST_F(InstantiateReferenceTest, SharedReferencesIntoTheCopiedTreeNameTheCopyByTypeOrInterface) {
  auto canvas = MakeCanvas();
  auto* outside = MakeChild(*canvas, "Outside")->AddComponent<Image>().get();
  auto templ = MakeChild(*canvas, "Template");
  auto iconObject = MakeChild(*templ, "Icon");
  auto* icon = iconObject->AddComponent<Image>().get();
  // Created after Icon, so Line is child 1 of the template and, as the copy keeps the order, child
  // 1 of the copy too. Part hangs one level deeper, so re-pointing has to reach beyond direct
  // children.
  auto lineObject = MakeChild(*templ, "Line");
  auto* part = MakeChild(*lineObject, "Part")->AddComponent<InterfacePart>().get();
  auto* parts = templ->AddComponent<SharedParts>().get();
  parts->image = icon->SharedAs<Image>();
  parts->object = lineObject;
  parts->part = part->SharedAs<InterfacePart>();
  auto loose = std::make_shared<LoosePart>();
  parts->loose = loose;
  parts->outside = outside->SharedAs<Image>();
  // Mixes a part inside the tree with one that is no component, so that entries of one list are
  // seen to be decided one by one.
  parts->list = {part->SharedAs<InterfacePart>(), loose};

  auto copy = Instantiate(*templ, canvas.get());
  auto* copied = copy->GetComponent<SharedParts>().get();
  auto* copiedLine = copy->GetChild(1);
  const IPart* copiedPart = copiedLine->GetChild(0)->GetComponent<InterfacePart>().get();
  // Stops the test if the copy shares the template's part, as the comparisons with copiedPart
  // below would then prove nothing.
  ASSERT_NE(copiedPart, static_cast<const IPart*>(part));
  EXPECT_EQ(copied->image.get(), copy->GetChild(0)->GetComponent<Image>().get());
  EXPECT_EQ(copied->object.get(), copiedLine);
  EXPECT_EQ(copied->part.get(), copiedPart);
  EXPECT_EQ(copied->loose, loose);
  EXPECT_EQ(copied->outside.get(), outside);
  ASSERT_EQ(copied->list.size(), 2u);
  EXPECT_EQ(copied->list[0].get(), copiedPart);
  EXPECT_EQ(copied->list[1], loose);
  // The template keeps its own.
  EXPECT_EQ(parts->object, lineObject);
  EXPECT_EQ(parts->part.get(), static_cast<const IPart*>(part));
}

TEST_F(InstantiateReferenceTest, ReferencesIntoTheCopiedTreeNameTheCopyAndOthersStay) {
  auto canvas = MakeCanvas();
  auto shared = MakeChild(*canvas, "Shared");
  auto* sharedImage = shared->AddComponent<Image>().get();

  auto templ = MakeChild(*canvas, "Template");
  auto iconObject = MakeChild(*templ, "Icon");
  auto* icon = iconObject->AddComponent<Image>().get();
  auto deepObject = MakeChild(*iconObject, "Deep");
  auto* deep = deepObject->AddComponent<Image>().get();
  auto goneObject = MakeChild(*canvas, "Gone");
  auto* goneImage = goneObject->AddComponent<Image>().get();
  auto* button = templ->AddComponent<Button>().get();
  button->SetTargetGraphic(icon);
  auto* parts = templ->AddComponent<Parts>().get();
  parts->icon = icon;
  parts->outside = sharedImage;
  parts->gone = goneImage;
  // One target two levels down, one outside the template and one direct child: the copy must hold
  // copiedDeep, sharedImage and copiedIcon, in that order.
  parts->list = {deep, sharedImage, icon};
  // Destroyed before the copy is made, so copying meets a reference that has already lost its
  // target and must yield nullptr.
  DestroyImmediate(goneObject.get());

  auto copy = Instantiate(*templ, canvas.get());
  auto* copiedIcon = copy->GetChild(0)->GetComponent<Image>().get();
  auto* copiedDeep = copy->GetChild(0)->GetChild(0)->GetComponent<Image>().get();
  ASSERT_NE(copiedIcon, icon);
  EXPECT_EQ(copy->GetComponent<Button>().get()->targetGraphic(), copiedIcon);
  auto* copiedParts = copy->GetComponent<Parts>().get();
  EXPECT_EQ(copiedParts->icon.get(), copiedIcon);
  EXPECT_EQ(copiedParts->outside.get(), sharedImage);
  EXPECT_EQ(copiedParts->gone.get(), nullptr);
  ASSERT_EQ(copiedParts->list.size(), 3u);
  EXPECT_EQ(copiedParts->list[0].get(), copiedDeep);
  EXPECT_EQ(copiedParts->list[1].get(), sharedImage);
  EXPECT_EQ(copiedParts->list[2].get(), copiedIcon);

  // The template keeps its own parts, and a copy of a copy names its own.
  EXPECT_EQ(button->targetGraphic(), icon);
  EXPECT_EQ(parts->list[0].get(), deep);
  // The first copy now acts as the template: the icon reference must move on to the second copy's
  // own Icon instead of staying with the first.
  auto second = Instantiate(*copy, canvas.get());
  EXPECT_EQ(second->GetComponent<Parts>().get()->icon.get(), second->GetChild(0)->GetComponent<Image>().get());
}

// Re-pointing is tied to the copying done by Instantiate. A plain copy taken before the call must
// not be changed by it, and one taken afterwards must still name the template's icon, so no
// mapping may remain in force once Instantiate returns.
TEST_F(InstantiateReferenceTest, ReferencesCopiedOutsideInstantiateAreNotRepointed) {
  auto canvas = MakeCanvas();
  auto templ = MakeChild(*canvas, "Template");
  auto* icon = MakeChild(*templ, "Icon")->AddComponent<Image>().get();
  ComponentRef<Image> ref = icon;
  ComponentRef<Image> copied = ref;
  auto copy = Instantiate(*templ, canvas.get());
  ComponentRef<Image> afterwards = ref;
  EXPECT_EQ(copied.get(), icon);
  EXPECT_EQ(afterwards.get(), icon);
}

}  // namespace
