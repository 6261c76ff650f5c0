/*
 * Stores each object's placement relative to its parent and derives the world matrix on demand.
 * Changes end in markChanged, which dirties the whole subtree, and localToWorld rebuilds a dirty
 * matrix from the parent's. Setting world angles, or reparenting with the world placement kept,
 * goes the other way: setWorldMatrix brings the wanted matrix into the parent's space and
 * decompose splits it into angle and scale. Euler x and y are held as 0 or 180 and act as mirrors.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// One counter for all transforms, so a later change anywhere gets a higher stamp.
uint64_t g_stamp = 0;

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Snaps an x or y angle to flip or no flip: 170 counts as a half turn, 90 does not.
bool is180(float deg) { return std::fabs(mathf::wrapAngle(deg)) > 90.f; }

// Reflection part of Euler angles whose x and y are 0 or 180 (y applied last, as engines do).
Affine2 flips(bool fx, bool fy) { return Affine2::scale({fy ? -1.f : 1.f, fx ? -1.f : 1.f}); }

// Given a linear part L = F * R(theta) * diag(sx, sy), finds theta and the scale, keeping the sign of sy.
void decompose(const Affine2& linear, bool fx, bool fy, float ySign, float& theta, Vec2& scale) {
    Affine2 m = flips(fx, fy) * linear;  // flips are their own inverse
    Vec2 c1 = m.column1();
    // The second column is sy * (-sin, cos), so its length gives only the size of sy. The sign
    // must come from the caller, since a negative sy looks the same as a half turn with sx negated
    // too.
    float sy = c1.length() * (ySign < 0 ? -1.f : 1.f);
    // Keeps the division below finite when the object is flattened in y.
    if (std::fabs(sy) < 1e-9f) sy = ySign < 0 ? -1e-9f : 1e-9f;
    theta = std::atan2(-c1.x / sy, c1.y / sy) * kRad2Deg;
    Vec2 dir{std::cos(theta * kDeg2Rad), std::sin(theta * kDeg2Rad)};
    // Projecting on the turned x axis keeps the sign, so a mirror shows up as a negative sx. With
    // columns (0, 2) and (-3, 0), no flips and a positive ySign, sy is 3, theta is 90 and sx is 2.
    float sx = Vec2::dot(m.column0(), dir);
    scale = {sx, sy};
}
}  // namespace

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

Transform* Transform::find(std::string_view name) const {
    for (auto* c : children_)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Affine2 Transform::localMatrix() const {
    bool fx = is180(euler_.x), fy = is180(euler_.y);
    Affine2 m = flips(fx, fy) * Affine2::rotation(euler_.z) * Affine2::scale(scale_);
    m.tx = localPos_.x;
    m.ty = localPos_.y;
    return m;
}

const Affine2& Transform::localToWorld() const {
    if (dirty_) {
        world_ = parent_ ? parent_->localToWorld() * localMatrix() : localMatrix();
        dirty_ = false;
    }
    return world_;
}

// Goes on into children that are already dirty, because their stamps must rise with each change as
// well.
void Transform::markChanged() {
    dirty_ = true;
    stamp_ = ++g_stamp;
    for (auto* c : children_) c->markChanged();
}

void Transform::setLocalPosition(Vec2 p) {
    if (!ENGINE_ASSERT(finite(p), "non-finite position")) return;
    localPos_ = p;
    markChanged();
}

void Transform::setLocalPositionAndRotation(Vec2 p, float degrees) {
    if (!ENGINE_ASSERT(finite(p) && std::isfinite(degrees), "non-finite position or rotation")) return;
    localPos_ = p;
    euler_.z = degrees;
    markChanged();
}

Vec2 Transform::position() const {
    const Affine2& m = localToWorld();
    return {m.tx, m.ty};
}

void Transform::setPosition(Vec2 p) {
    if (!ENGINE_ASSERT(finite(p), "non-finite position")) return;
    localPos_ = parent_ ? parent_->worldToLocal().apply(p) : p;
    markChanged();
}

void Transform::setLocalRotation(float degrees) {
    if (!ENGINE_ASSERT(std::isfinite(degrees), "non-finite rotation")) return;
    euler_.z = degrees;
    markChanged();
}

float Transform::rotation() const {
    // The visual angle of the up axis; mirrors in x do not change it.
    Vec2 u = localToWorld().column1();
    if (scale_.y < 0) u = -u;
    return std::atan2(-u.x, u.y) * kRad2Deg;
}

void Transform::setRotation(float degrees) {
    // Going through the world Euler angles keeps the flips and replaces only z.
    Vec3 e = eulerAngles();
    e.z = degrees;
    setEulerAngles(e);
}

void Transform::setLocalEulerAngles(Vec3 e) {
    if (!ENGINE_ASSERT(std::isfinite(e.z), "non-finite rotation")) return;
    euler_ = {is180(e.x) ? 180.f : 0.f, is180(e.y) ? 180.f : 0.f, e.z};
    markChanged();
}

Vec3 Transform::eulerAngles() const {
    bool fx = false, fy = false;
    // Flips toggle up the chain, so a mirrored child of a mirrored parent reads as unflipped.
    for (const Transform* t = this; t; t = t->parent_) {
        fx ^= is180(t->euler_.x);
        fy ^= is180(t->euler_.y);
    }
    float theta;
    Vec2 s;
    decompose(localToWorld(), fx, fy, lossyScale().y, theta, s);
    return {fx ? 180.f : 0.f, fy ? 180.f : 0.f, theta};
}

void Transform::setEulerAngles(Vec3 e) {
    if (!ENGINE_ASSERT(std::isfinite(e.z), "non-finite rotation")) return;
    bool fx = is180(e.x), fy = is180(e.y);
    Vec2 ls = lossyScale();
    Affine2 w = flips(fx, fy) * Affine2::rotation(e.z) * Affine2::scale(ls);
    Vec2 p = position();
    w.tx = p.x;
    w.ty = p.y;
    // Own flips are what remains after the parent's.
    bool pfx = false, pfy = false;
    for (const Transform* t = parent_; t; t = t->parent_) {
        pfx ^= is180(t->euler_.x);
        pfy ^= is180(t->euler_.y);
    }
    // Wanting 180 under a parent at 180 leaves 0 here. Both flips must be set before
    // setWorldMatrix, which decomposes against them.
    euler_.x = (fx != pfx) ? 180.f : 0.f;
    euler_.y = (fy != pfy) ? 180.f : 0.f;
    setWorldMatrix(w);
}

void Transform::setLocalScale(Vec2 s) {
    if (!ENGINE_ASSERT(finite(s), "non-finite scale")) return;
    scale_ = s;
    markChanged();
}

// Multiplies scales without regard to rotation: (2, 1) under (3, -1) gives (6, -1).
Vec2 Transform::lossyScale() const {
    Vec2 s = scale_;
    for (const Transform* t = parent_; t; t = t->parent_) {
        s.x *= t->scale_.x;
        s.y *= t->scale_.y;
    }
    return s;
}

Vec2 Transform::right() const { return localToWorld().column0().normalized(); }
Vec2 Transform::up() const { return localToWorld().column1().normalized(); }

Vec2 Transform::transformDirection(Vec2 local) const {
    // Direction turned by the rotation only (length kept), as engines do.
    float r = rotation() * kDeg2Rad;
    float s = std::sin(r), c = std::cos(r);
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}

void Transform::setWorldMatrix(const Affine2& w) {
    Affine2 local = parent_ ? parent_->worldToLocal() * w : w;
    float theta;
    Vec2 s;
    // The flips and the sign of the y scale stay as they are, so any other mirroring goes into the
    // x scale. An unturned object of scale (1, 1) moved under a parent scaled (-1, 1) gets scale
    // (-1, 1).
    decompose(local, is180(euler_.x), is180(euler_.y), scale_.y, theta, s);
    euler_.z = theta;
    scale_ = s;
    localPos_ = {local.tx, local.ty};
    markChanged();
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* p, bool keepWorld) {
    if (p == parent_) return;
    // Walks up from the new parent, which also catches p being this transform itself.
    for (Transform* t = p; t; t = t->parent_)
        if (t == this) return;  // would make a cycle
    // A copy, taken before the links change, because the cached matrix is rebuilt under the new
    // parent.
    Affine2 w = localToWorld();
    GameObject::touchHierarchy();
    detachFromParent();
    parent_ = p;
    if (p) p->children_.push_back(this);
    if (keepWorld) setWorldMatrix(w);
    else markChanged();
    gameObject().refreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

}  // namespace engine
