#include "content/AppRoot.h"

#include "content/GameData.h"
#include "content/Services.h"
#include "engine/core/GameObject.h"
#include "state/RootManager.h"

namespace content {

void buildAppRoot() {
    buildServices();
    if (game::RootManager::Instance()) return;
    const GameData& data = gameData();
    auto* root = engine::GameObject::create(game::RootManager::kTypeName)->addComponent<game::RootManager>();
    root->isShowAds = data.root.isShowAds;
    root->isTestNotifile = data.root.isTestNotifile;
}

}  // namespace content
