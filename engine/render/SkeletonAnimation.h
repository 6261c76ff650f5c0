#pragma once
// Skeletal animation player: bones become child objects (with sprite renderers), tracks play named
// animations, each frame (headless runs too) the pose is rebuilt from the set-up pose with the tracks
// applied in index order (a higher track overrides what it keys), and events reach `events`.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    // Invalid data is refused (logged) and the player keeps what it had.
    bool setSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return data_; }

    // Builds the bones (reusing children already named after them) unless built and !overwrite;
    // clears the tracks and poses the set-up pose. Also run on first wake when data is set.
    void initialize(bool overwrite);
    bool initialized() const { return initialized_; }
    void clearTracks();
    // Starts the named animation on a track from its beginning; false (and logs) for an unknown name.
    bool setAnimation(int track, const std::string& name, bool loop);
    void setToSetupPose();

    // The animation on a track ("" when empty) and seconds into it (wrapped when looping).
    std::string animationName(int track) const;
    float trackTime(int track) const;
    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    Transform* bone(const std::string& name) const;

    // Named animation events, in time order.
    Action<const std::string&> events;

    // Advances by dt seconds now (the frame step calls it with the frame's game time).
    void step(float dt);

    void awake() override;
    void update() override;

private:
    struct Track {
        const SkeletonClip* clip = nullptr;
        bool loop = false;
        double time = 0;
        bool fresh = true;
    };
    void applyPose();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Ref<Transform>> bones_;
    std::vector<Track> tracks_;
    bool initialized_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
