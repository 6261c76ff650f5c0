#pragma once
// Plays a script from a component on an object that survives scene loads: its per-frame step runs
// the commands that are due, so input it queues is applied at the start of the next frame and
// clicks run after the objects made in earlier frames have started.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/core/Component.h"

namespace engine {
class InputSystem;
class World;
}  // namespace engine

namespace app {

class ScriptPlayer : public engine::Component {
public:
    explicit ScriptPlayer(std::vector<ScriptCommand> commands, std::string scriptName = "script");

    // Makes the player's object in the world, kept across scene loads.
    static ScriptPlayer* create(engine::World& world, std::vector<ScriptCommand> commands, std::string scriptName);

    // Every command has run and the input it queued has been applied.
    bool finished() const;
    bool failed() const { return exitStatus_ != 0; }
    // 0, or the status the run ends with: 2 for a click on no button, 1 for a screenshot not saved.
    int exitStatus() const { return exitStatus_; }
    size_t commandsRun() const { return next_; }

    void awake() override;
    void update() override;

private:
    // Runs one command; false when the player has to wait for a later frame.
    bool run(const ScriptCommand& c);
    void fail(const ScriptCommand& c, const std::string& message, int status);
    void screenButton(engine::Vec2 px, bool down);

    std::vector<ScriptCommand> commands_;
    std::string scriptName_;
    engine::InputSystem* input_ = nullptr;
    size_t next_ = 0;
    std::optional<double> waitUntil_;
    bool releasePending_ = false;  // the second half of a tap
    int scrollLeft_ = 0;           // wheel steps of the current scroll line still to send
    long scrollFrame_ = -1;        // the frame that sent the last wheel step
    // The current drag: when its press was sent, and whether only its release is left.
    std::optional<double> dragStart_;
    bool dragReleaseNext_ = false;
    std::shared_ptr<std::optional<bool>> shot_;  // a screenshot waiting for the frame's end: saved or not
    int exitStatus_ = 0;
};

}  // namespace app
