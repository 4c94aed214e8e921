// A copied template's references to its own parts must name the copy's parts; references out of
// the template stay, and a reference whose target is gone stays empty.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/tests/UiTestSupport.h"

using namespace Engine;

namespace {

// A component holding references the way the framework's views do: single fields and a list.
class Parts : public Component {
 public:
  ComponentRef<Image> icon;
  ComponentRef<Image> outside;
  ComponentRef<Image> gone;
  std::vector<ComponentRef<Image>> list;
};

class InstantiateReferenceTest : public UiTest::UiFixture {};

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
  parts->list = {deep, sharedImage, icon};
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
  auto second = Instantiate(*copy, canvas.get());
  EXPECT_EQ(second->GetComponent<Parts>().get()->icon.get(), second->GetChild(0)->GetComponent<Image>().get());
}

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
