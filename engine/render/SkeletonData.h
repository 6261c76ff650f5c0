#pragma once
// A skeleton as authored: bones (sprites in a hierarchy) with their set-up pose, and animations that
// key bone rotations and positions relative to that pose, with named events.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Sprite.h"

namespace engine {

struct BoneData {
    std::string name;
    std::string parent;  // empty: a child of the skeleton's object
    Vec2 position;       // set-up pose, local to the parent bone
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
    std::shared_ptr<Sprite> sprite;  // null: an empty bone
    int sortingOrder = 0;
};

struct BoneTimeline {
    std::string bone;
    std::vector<Keyframe> rotation;  // degrees added to the set-up rotation
    std::vector<Keyframe> x, y;      // units added to the set-up position
};

struct SkeletonClip {
    std::string name;
    float duration = 1;
    std::vector<BoneTimeline> timelines;
    std::vector<AnimationEvent> events;
};

struct SkeletonData {
    std::vector<BoneData> bones;  // a parent is listed before its children
    std::vector<SkeletonClip> animations;

    int findBone(const std::string& name) const;
    const SkeletonClip* findAnimation(const std::string& name) const;
    // Empty when sound; otherwise what is wrong (unknown parent, parent after child, unknown bone in
    // a timeline, duplicate names).
    std::string validate() const;
};

}  // namespace engine
