/*
 * Looks up bones and animations by name with linear searches and checks the data before a player
 * uses it.
 */
#include "engine/render/SkeletonData.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

// The index also addresses the player's bones_, which is built in the same order.
int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer goes into `animations` and lasts only while that vector is left unchanged.
const SkeletonClip* SkeletonData::findAnimation(const std::string& name) const {
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

std::string SkeletonData::validate() const {
    std::set<std::string> seen;
    for (auto& b : bones) {
        if (b.name.empty()) return "a bone without a name";
        // Checked before the bone's own name is added, so a bone naming itself as parent is
        // refused too, and cycles cannot occur.
        if (!b.parent.empty() && !seen.count(b.parent))
            return str("bone \"", b.name, "\": parent \"", b.parent, "\" is not listed before it");
        if (!seen.insert(b.name).second) return str("bone \"", b.name, "\" is listed twice");
    }
    std::set<std::string> names;
    for (auto& a : animations) {
        if (!names.insert(a.name).second) return str("animation \"", a.name, "\" is listed twice");
        if (a.duration < 0) return str("animation \"", a.name, "\": negative duration");
        for (auto& t : a.timelines)
            if (!seen.count(t.bone)) return str("animation \"", a.name, "\": unknown bone \"", t.bone, "\"");
    }
    return {};
}

}  // namespace engine
