/*
 * Turns skeleton data into child objects and moves them each frame. Data is accepted first, and
 * the bones are built later, by whichever of awake, setAnimation or step comes first. A step
 * advances the track times and collects the events passed, then writes the pose, then fires the
 * events, so handlers see the bones already moved. Tracks hold raw pointers to clips inside data_,
 * so they are dropped whenever the data is replaced.
 */
#include "engine/render/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {
// A looping clip of zero length counts as not looping, which keeps trackTime from taking a
// remainder by zero.
bool loops(const SkeletonClip& c, bool loop) { return loop && c.duration > 0; }
}  // namespace

bool SkeletonAnimation::setSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        log::error("skeleton: no data");
        return false;
    }
    if (auto err = data->validate(); !err.empty()) {
        log::error("skeleton: " + err);
        return false;
    }
    data_ = std::move(data);
    // The bones still belong to the previous data; clearing the flag makes the next awake,
    // setAnimation or step rebuild them.
    initialized_ = false;
    tracks_.clear();
    return true;
}

void SkeletonAnimation::awake() {
    if (data_ && !initialized_) initialize(false);
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (!data_) {
        log::error(str("skeleton on ", gameObject().name(), ": initialised without data"));
        return;
    }
    if (initialized_ && !overwrite) return;
    bones_.assign(data_->bones.size(), Ref<Transform>());
    for (size_t i = 0; i < data_->bones.size(); ++i) {
        const BoneData& b = data_->bones[i];
        Transform* parent = &transform();
        // validate() has made sure that a parent comes before its children, so its slot in bones_
        // is already filled here.
        if (!b.parent.empty()) parent = bones_[data_->findBone(b.parent)].get();
        if (!parent) continue;  // its parent bone was destroyed
        Transform* t = parent->find(b.name);
        if (!t) t = &world().createObject(b.name, parent)->transform();
        if (b.sprite) {
            auto* r = t->gameObject().getComponent<SpriteRenderer>();
            if (!r) r = t->gameObject().addComponent<SpriteRenderer>();
            r->setSprite(b.sprite);
            r->setSortingOrder(b.sortingOrder);
        }
        bones_[i] = Ref<Transform>(t);
    }
    // Building wipes the tracks, so anything that starts an animation has to build first.
    tracks_.clear();
    initialized_ = true;
    setToSetupPose();
}

// The bones keep their last pose, since applyPose writes nothing while no track has a clip.
void SkeletonAnimation::clearTracks() { tracks_.clear(); }

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!data_) {
        log::error(str("skeleton on ", gameObject().name(), ": no data for \"", name, "\""));
        return false;
    }
    const SkeletonClip* clip = data_->findAnimation(name);
    if (!clip || track < 0) {
        log::error(str("skeleton on ", gameObject().name(), ": no animation \"", name, "\" (track ", track, ")"));
        return false;
    }
    // Must come before the track is stored: a build during the next step would clear it again.
    if (!initialized_) initialize(false);
    // Skipped indices become empty tracks: starting track 2 on a new player leaves 0 and 1 without
    // a clip.
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    tracks_[track] = Track{clip, loop, 0, true};
    return true;
}

// Scale is written here and not by applyPose, so a scale changed by the game lasts until the next
// call.
void SkeletonAnimation::setToSetupPose() {
    if (!data_) return;
    for (size_t i = 0; i < bones_.size(); ++i)
        if (Transform* t = bones_[i].get()) {
            const BoneData& b = data_->bones[i];
            t->setLocalPosition(b.position);
            t->setLocalRotation(b.rotation);
            t->setLocalScale(b.scale);
        }
}

std::string SkeletonAnimation::animationName(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track].clip) return {};
    return tracks_[track].clip->name;
}

float SkeletonAnimation::trackTime(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track].clip) return 0;
    const Track& tr = tracks_[track];
    // Looping time keeps growing and is wrapped on reading: 5 s into a 2 s clip gives 1, and
    // exactly 2 s gives 0.
    if (loops(*tr.clip, tr.loop)) return static_cast<float>(std::fmod(tr.time, static_cast<double>(tr.clip->duration)));
    return static_cast<float>(tr.time);
}

Transform* SkeletonAnimation::bone(const std::string& name) const {
    if (!data_) return nullptr;
    int i = data_->findBone(name);
    // The upper bound covers data whose bones are not built yet; a destroyed bone also gives null.
    return (i >= 0 && i < static_cast<int>(bones_.size())) ? bones_[i].get() : nullptr;
}

void SkeletonAnimation::step(float dt) {
    if (!data_) return;
    if (!initialized_) initialize(false);
    double advance = static_cast<double>(dt) * timeScale_;
    // Names are copied, so a handler that replaces the data cannot invalidate the list being
    // fired.
    std::vector<std::string> due;
    for (auto& tr : tracks_) {
        if (!tr.clip) continue;
        bool loop = loops(*tr.clip, tr.loop);
        // A fresh track starts its range below zero, so an event at time 0 lies inside the range
        // and not on its edge.
        double from = tr.fresh ? -1.0 : tr.time;
        double to = tr.time + advance;
        // A clip that does not loop stops at its duration and holds its last pose.
        if (!loop) to = std::min(to, static_cast<double>(tr.clip->duration));
        tr.time = to;
        tr.fresh = false;
        forEachEventCrossed(tr.clip->events, from, to, tr.clip->duration, loop,
                            [&](const AnimationEvent& e) { due.push_back(e.name); });
    }
    applyPose();
    // Handlers may change the tracks; the events of this step are already collected.
    for (auto& name : due) events.fire(name);
}

// Starts from the set-up values in plain arrays, lets each track overwrite what it keys, and
// touches the transforms once at the end.
void SkeletonAnimation::applyPose() {
    // With no animation playing the bones are left as they are (the set-up pose, or the game's).
    if (std::none_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.clip != nullptr; })) return;
    const auto& bones = data_->bones;
    std::vector<float> rot(bones.size()), x(bones.size()), y(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        rot[i] = bones[i].rotation;
        x[i] = bones[i].position.x;
        y[i] = bones[i].position.y;
    }
    for (auto& tr : tracks_) {
        if (!tr.clip) continue;
        float t = trackTime(static_cast<int>(&tr - tracks_.data()));
        for (auto& tl : tr.clip->timelines) {
            int b = data_->findBone(tl.bone);
            if (b < 0) continue;
            // Offsets are added to the set-up value, not to a lower track's result: with set-up
            // 10, track 0 at 20 and track 1 at 5 the bone ends at 15, not 35. Channels without
            // keys keep the lower track's value.
            if (!tl.rotation.empty()) rot[b] = bones[b].rotation + sampleKeys(tl.rotation, t);
            if (!tl.x.empty()) x[b] = bones[b].position.x + sampleKeys(tl.x, t);
            if (!tl.y.empty()) y[b] = bones[b].position.y + sampleKeys(tl.y, t);
        }
    }
    // Only real changes are written, so that still bones do not count as moved.
    for (size_t i = 0; i < bones.size() && i < bones_.size(); ++i)
        if (Transform* t = bones_[i].get()) {
            Vec2 p{x[i], y[i]};
            if (!(t->localPosition() == p)) t->setLocalPosition(p);
            if (t->localRotation() != rot[i]) t->setLocalRotation(rot[i]);
        }
}

void SkeletonAnimation::update() { step(world().deltaTime()); }

}  // namespace engine
