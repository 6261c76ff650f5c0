#include "content/AppRoot.h"

#include "content/GameData.h"
#include "engine/core/GameObject.h"
#include "state/RootManager.h"

namespace content {

void buildAppRoot() {
    if (game::RootManager::Instance()) return;
    const GameData& data = gameData();
    auto* root = engine::GameObject::create(game::RootManager::kTypeName)->addComponent<game::RootManager>();
    root->isShowAds = data.root.isShowAds;
    root->isTestNotifile = data.root.isTestNotifile;
}

}  // namespace content
