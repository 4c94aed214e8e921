#pragma once
// Alpha, interactability and raycast blocking for a whole subtree. Effective values combine every
// enabled group on the object and its ancestors, up to and including the nearest group that has
// ignoreParentGroups set:
//   alpha           the product of the groups' alphas
//   interactable    all of them interactable
//   blocksRaycasts  all of them blocking
// Groups on inactive objects or disabled groups do not count. The combined values are computed on
// every query (nothing is cached), so they always follow the stored settings.
//
// A change of interactable, blocksRaycasts or ignoreParentGroups (or enabling/disabling the group)
// runs OnCanvasGroupChanged on every UIBehaviour of the subtree, synchronously, depth first. Alpha
// changes notify nobody: alpha is read where it is used, and fades set it every frame. The walk
// works the subtree's interactability out top-down as it goes, so a control asking during its
// notification gets it without walking up to the root again.
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class GameObject;

class CanvasGroup : public UIBehaviour {
 public:
  float alpha() const noexcept { return alpha_; }
  void SetAlpha(float value);
  bool interactable() const noexcept { return interactable_; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const noexcept { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  // Both at once, with one notification of the subtree when either changes.
  void SetInteractableAndBlocksRaycasts(bool interactable, bool blocksRaycasts);
  bool ignoreParentGroups() const noexcept { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // Combined over the groups that apply to `object` (1 / true / true without any).
  static float GetCombinedAlpha(const GameObject* object);
  static bool IsInteractableInHierarchy(const GameObject* object);
  static bool BlocksRaycastsInHierarchy(const GameObject* object);

 protected:
  void OnEnable() override { NotifyChanged(); }
  void OnDisable() override { NotifyChanged(); }

 private:
  void NotifyChanged();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine
