/*
 * Holds two bodies together with a Box2D weld joint, rigid or springy. The setters store their
 * values, negative ones as 0, and applySpring() passes them to a live joint, while create() reads
 * the same fields for a new one.
 */
#include "engine/physics/FixedJoint2D.h"

#include <algorithm>

#include "engine/physics/B2Convert.h"
#include "engine/physics/JointDefinition.h"

namespace engine {

void FixedJoint2D::setFrequency(float hz) {
    frequency_ = std::max(0.f, hz);
    applySpring();
}

void FixedJoint2D::setDampingRatio(float ratio) {
    dampingRatio_ = std::max(0.f, ratio);
    applySpring();
}

void FixedJoint2D::applySpring() {
    if (!joint()) return;
    auto* weld = static_cast<b2WeldJoint*>(joint());
    // Stiffness and damping left at 0 make the weld rigid.
    float k = 0, c = 0;
    if (frequency_ > 0) b2AngularStiffness(k, c, frequency_, dampingRatio_, weld->GetBodyA(), weld->GetBodyB());
    weld->SetStiffness(k);
    weld->SetDamping(c);
}

b2Joint* FixedJoint2D::create(b2World& world, const Frame& f) {
    b2WeldJointDef d;
    jointDefinition::fill(d, f);
    d.referenceAngle = f.referenceAngle;
    if (frequency_ > 0) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, d.bodyA, d.bodyB);
    return world.CreateJoint(&d);
}

}  // namespace engine
