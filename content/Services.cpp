#include "content/Services.h"

#include "content/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "services/analytics/HandleFireBase.h"
#include "services/notifications/NotificationController.h"

namespace content {

bool buildServices() {
    // The front outlives every scene, so it tells whether this run has planned already.
    if (game::HandleFireBase::Instance()) return false;
    // Fields are set before the creation steps run (the planner plans in its own).
    engine::World::BuildScope scope(engine::world());
    engine::GameObject::create(game::HandleFireBase::kTypeName)->addComponent<game::HandleFireBase>();
    auto* planner = engine::GameObject::create(game::NotificationController::kTypeName);
    planner->addComponent<game::NotificationController>()->notificationData = &gameData().notifications;
    return true;
}

}  // namespace content
