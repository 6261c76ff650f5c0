#pragma once
// The label of the item-name popup.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class TextNameObj : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;

    // No text shows as the empty text.
    void Content(const std::optional<std::string>& text);
};

}  // namespace game
