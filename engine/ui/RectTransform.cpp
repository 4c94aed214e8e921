#include "engine/ui/RectTransform.h"

#include <array>
#include <typeinfo>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListSnapshot.h"
#include "engine/ui/StampRecord.h"

namespace Engine {

namespace {
bool Same(Vector2 a, Vector2 b) { return Vector2::Exactly(a, b); }
bool Stretches(const RectTransform& t) {
  return t.anchorMin().x != t.anchorMax().x || t.anchorMin().y != t.anchorMax().y;
}
// Starts above the zero that an empty cache holds.
std::uint64_t g_geometryVersion = 1;

// The latest stamps in a ring, in stamping order (so their versions never fall). A drag stamps a
// card and its few children per move; a moved list content stamps more than the ring holds, and
// its readers then look at every stamp.
struct StampEntry {
  std::uint64_t version = 0;
  const RectTransform* transform = nullptr;
};
constexpr std::size_t kStampRecord = 64;
std::array<StampEntry, kStampRecord> g_stampRecord{};
std::uint64_t g_stampsRecorded = 0;      // entries ever written
std::uint64_t g_stampRecordDropped = 0;  // the version of the latest entry written over

void RecordStamp(const RectTransform& t, std::uint64_t version) {
  StampEntry& e = g_stampRecord[g_stampsRecorded % kStampRecord];
  if (g_stampsRecorded >= kStampRecord) g_stampRecordDropped = e.version;
  e = {version, &t};
  ++g_stampsRecorded;
}
}  // namespace

namespace internal {
bool TransformsStampedSince(std::uint64_t version, std::vector<const RectTransform*>& out) {
  if (g_stampRecordDropped > version) return false;
  const std::uint64_t held = g_stampsRecorded < kStampRecord ? g_stampsRecorded : kStampRecord;
  for (std::uint64_t k = 1; k <= held; ++k) {
    const StampEntry& e = g_stampRecord[(g_stampsRecorded - k) % kStampRecord];
    if (e.version <= version) break;
    out.push_back(e.transform);
  }
  return true;
}
}  // namespace internal

std::uint64_t RectTransform::geometryVersion() noexcept { return g_geometryVersion; }

RectTransform* RectTransform::Of(const GameObject* object) {
  if (!object) return nullptr;
  // The engine keeps the object's transform, and this is the only type that declares itself one
  // (every geometric query asks for the parent's transform, so no search over components here).
  Component* t = object->TransformComponent();
  return t && !t->IsDestroyed() ? static_cast<RectTransform*>(t) : nullptr;
}

RectTransform& RectTransform::GetOrAdd(GameObject& object) {
  if (auto* t = Of(&object)) return *t;
  return *object.AddComponent<RectTransform>();
}

// ---- Stored fields ------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(Vector2 value) {
  if (Same(value, anchorMin_)) return;
  anchorMin_ = value;
  Changed(true);
}
void RectTransform::SetAnchorMax(Vector2 value) {
  if (Same(value, anchorMax_)) return;
  anchorMax_ = value;
  Changed(true);
}
void RectTransform::SetPivot(Vector2 value) {
  if (Same(value, pivot_)) return;
  pivot_ = value;
  Changed(true);
}
void RectTransform::SetAnchoredPosition(Vector2 value) {
  if (Same(value, anchoredPosition_)) return;
  anchoredPosition_ = value;
  Changed(false);
}
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  if (value.z != positionZ_) {
    positionZ_ = value.z;
    Stamp();
  }
  SetAnchoredPosition(value.xy());
}
void RectTransform::SetSizeDelta(Vector2 value) {
  if (Same(value, sizeDelta_)) return;
  sizeDelta_ = value;
  Changed(true);
}
void RectTransform::SetLocalScale(Vector3 value) {
  if (Vector3::Exactly(value, localScale_)) return;
  localScale_ = value;
  Changed(false);
}
void RectTransform::SetLocalRotation(Quaternion value) {
  if (value.x == localRotation_.x && value.y == localRotation_.y && value.z == localRotation_.z &&
      value.w == localRotation_.w)
    return;
  localRotation_ = value;
  Changed(false);
}

// ---- Derived placement --------------------------------------------------------------------------

const RectTransform::Derived& RectTransform::Compute() const {
  Derived& d = derived_;
  const std::uint64_t hierarchy = GameObject::HierarchyVersion();
  if (d.hierarchy == hierarchy && d.geometry == stamp_) return d;
  const RectTransform* p = parent();
  const Rect pr = p ? p->Compute().rect : Rect{};
  const Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  d.parent = p;
  d.parentRect = pr;
  d.rect = {-Vector2::Scale(pivot_, size), size};
  const Vector2 reference =
      pr.position() + Vector2::Scale(pr.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
  const Vector2 position = reference + anchoredPosition_;
  d.localPosition = {position.x, position.y, positionZ_};
  d.hasMatrix = false;
  d.hasInverse = false;
  d.hierarchy = hierarchy;
  d.geometry = stamp_;
  return d;
}

const RectTransform::Derived& RectTransform::ComputeMatrix() const {
  Compute();
  Derived& d = derived_;
  if (d.hasMatrix) return d;
  const Quaternion& r = localRotation_;
  if (d.parent && r.x == 0 && r.y == 0 && r.z == 0 && r.w == 1) {
    // Unrotated, as nearly every UI element is: parent × T × S without the rotation's products or
    // the full product's multiplications by zero. The same sums in the same order (a zero term
    // changes only the sign of a zero, which the leading 0 + settles as the product does), so
    // the same bits for finite values.
    const Matrix4x4& p = d.parent->ComputeMatrix().localToWorld;
    const Vector3 t = d.localPosition, s = localScale_;
    Matrix4x4& out = d.localToWorld;
    for (int i = 0; i < 4; ++i) {
      out.m[i][0] = 0.0f + p.m[i][0] * s.x;
      out.m[i][1] = 0.0f + p.m[i][1] * s.y;
      out.m[i][2] = 0.0f + p.m[i][2] * s.z;
      out.m[i][3] = 0.0f + p.m[i][0] * t.x + p.m[i][1] * t.y + p.m[i][2] * t.z + p.m[i][3];
    }
  } else {
    const Matrix4x4 local = Matrix4x4::TRS(d.localPosition, r, localScale_);
    d.localToWorld = d.parent ? d.parent->ComputeMatrix().localToWorld * local : local;
  }
  d.hasMatrix = true;
  return d;
}

Rect RectTransform::ParentRect() const { return Compute().parentRect; }

Rect RectTransform::rect() const { return Compute().rect; }

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  Vector2 offset = value - offsetMin();
  Vector2 size = sizeDelta_ - offset;
  Vector2 position = anchoredPosition_ + Vector2::Scale(offset, Vector2::one() - pivot_);
  bool sizeChanged = !Same(size, sizeDelta_);
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Changed(sizeChanged);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Vector2 offset = value - offsetMax();
  Vector2 size = sizeDelta_ + offset;
  Vector2 position = anchoredPosition_ + Vector2::Scale(offset, pivot_);
  bool sizeChanged = !Same(size, sizeDelta_);
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Changed(sizeChanged);
}

Vector3 RectTransform::localPosition() const { return Compute().localPosition; }

void RectTransform::SetLocalPosition(Vector3 value) {
  Rect pr = ParentRect();
  Vector2 reference = pr.position() + Vector2::Scale(pr.size(), anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_));
  if (value.z != positionZ_) {
    positionZ_ = value.z;
    Stamp();
  }
  SetAnchoredPosition(value.xy() - reference);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = edge == Edge::Top || edge == Edge::Right;
  float anchor = end ? 1.0f : 0.0f;
  Vector2 aMin = anchorMin_, aMax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
  aMin[axis] = anchor;
  aMax[axis] = anchor;
  sd[axis] = size;
  ap[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
  bool dimensions = !Same(aMin, anchorMin_) || !Same(aMax, anchorMax_) || !Same(sd, sizeDelta_);
  bool any = dimensions || !Same(ap, anchoredPosition_);
  anchorMin_ = aMin;
  anchorMax_ = aMax;
  sizeDelta_ = sd;
  anchoredPosition_ = ap;
  if (any) Changed(dimensions);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 sd = sizeDelta_;
  sd[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(sd);
}

// ---- World space --------------------------------------------------------------------------------

Matrix4x4 RectTransform::localToWorldMatrix() const { return ComputeMatrix().localToWorld; }

Matrix4x4 RectTransform::worldToLocalMatrix() const {
  ComputeMatrix();
  if (!derived_.hasInverse) {
    derived_.worldToLocal = derived_.localToWorld.InverseAffine();
    derived_.hasInverse = true;
  }
  return derived_.worldToLocal;
}

Vector3 RectTransform::position() const { return localToWorldMatrix().GetColumn3(3); }

void RectTransform::SetPosition(Vector3 world) {
  const RectTransform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion RectTransform::rotation() const {
  const RectTransform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void RectTransform::SetRotation(Quaternion world) {
  const RectTransform* p = parent();
  SetLocalRotation(p ? Quaternion::Inverse(p->rotation()) * world : world);
}

Vector3 RectTransform::lossyScale() const {
  const RectTransform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  Matrix4x4 m = localToWorldMatrix();
  for (auto& c : corners) c = m.MultiplyPoint3x4(c);
  return corners;
}

// ---- Hierarchy ----------------------------------------------------------------------------------

GameObject* RectTransform::Owner() const {
  if (owner_.raw && !owner_.weak.expired()) return owner_.raw;
  auto owner = GameObjectPtr();
  owner_.weak = owner;
  owner_.raw = owner.get();
  return owner_.raw;
}

RectTransform* RectTransform::parent() const {
  GameObject* o = Owner();
  return o ? Of(o->Parent()) : nullptr;
}

size_t RectTransform::childCount() const {
  GameObject* o = Owner();
  return o ? o->ChildCount() : 0;
}

RectTransform* RectTransform::GetChild(size_t index) const {
  GameObject* o = Owner();
  return o ? Of(o->GetChild(index)) : nullptr;
}

int RectTransform::hierarchyCount() const {
  GameObject* o = GetGameObject();
  if (!o) return 0;
  int count = 0;
  o->Root()->VisitDepthFirst(true, [&count](GameObject&) {
    ++count;
    return false;
  });
  return count;
}

// ---- Notifications ------------------------------------------------------------------------------

// The engine tells every object of a moved subtree, so each notifies only its own components.
void RectTransform::OnTransformParentChanged() {
  if (GameObject* o = GetGameObject()) NotifyDimensions(*o, false);
}

bool RectTransform::Kept() const noexcept {
  return derived_.hierarchy == GameObject::HierarchyVersion() && derived_.geometry == stamp_;
}

namespace {
// Below a stale transform every transform is stale already (a query computes the parents first),
// and a child without a transform is a root: neither needs the stamp, nor does what lies below.
template <class KeptFn, class StampFn>
void StampBelow(const GameObject& object, KeptFn kept, StampFn stamp) {
  for (const auto& child : object.Children()) {
    RectTransform* t = RectTransform::Of(child.get());
    if (!t || !kept(*t)) continue;
    stamp(*t);
    StampBelow(*child, kept, stamp);
  }
}
}  // namespace

void RectTransform::Stamp() {
  const std::uint64_t version = ++g_geometryVersion;
  stamp_ = version;
  RecordStamp(*this, version);
  if (GameObject* o = Owner())
    StampBelow(*o, [](const RectTransform& t) { return t.Kept(); }, [version](RectTransform& t) {
      t.stamp_ = version;
      RecordStamp(t, version);
    });
}

void RectTransform::Changed(bool dimensions) {
  Stamp();
  if (!dimensions) return;
  if (GameObject* o = Owner()) NotifyDimensions(*o, true);
}

void RectTransform::NotifyDimensions(GameObject& object, bool children) {
  // The hook is protected in Component; a pointer to it named through this class may call it on any
  // component, which is exactly the engine-side dispatch this needs.
  static constexpr auto hook = &RectTransform::OnRectTransformDimensionsChange;
  internal::ListSnapshot components(object.Components());
  for (auto& c : components) {
    const Component& component = *c;
    if (c->IsDestroyed() || typeid(component) == typeid(RectTransform)) continue;
    try {
      (c.get()->*hook)();
    } catch (...) {
      Console::LogException(std::current_exception(), c.get());
    }
  }
  if (!children) return;
  internal::ListSnapshot snapshot(object.Children());
  for (auto& child : snapshot)
    if (auto* t = Of(child.get()); t && Stretches(*t)) NotifyDimensions(*child, true);
}

}  // namespace Engine
