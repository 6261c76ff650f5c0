#include "content/battle/ItemPictures.h"

#include <map>
#include <string>

#include "content/TemplatePicture.h"
#include "content/pets/PetPictures.h"

namespace content::battle {

std::shared_ptr<engine::Sprite> itemPicture(game::ItemKind kind) {
    // Textures live apart from any world, so one set serves every battle scene of the run.
    static std::map<game::ItemKind, std::shared_ptr<engine::Sprite>> made;
    auto it = made.find(kind);
    if (it != made.end()) return it->second;
    std::shared_ptr<engine::Sprite> picture = pets::unplacedPetPicture(kind);
    // A fighter standing side on is a thin line in a button: its head and chest show instead.
    const auto& row = game::itemKind(kind);
    if (!picture)
        picture = templatePicture(std::string(row.leftTemplate), row.group == game::ItemGroup::Fighter ? 0.5f : 1);
    made[kind] = picture;
    return picture;
}

}  // namespace content::battle
