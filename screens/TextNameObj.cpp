/*
 * Writes the popup's label, and does nothing while no label is set.
 */
#include "screens/TextNameObj.h"

namespace game {

void TextNameObj::Content(const std::optional<std::string>& text) {
    if (auto* label = txtName.get()) label->setText(text.value_or(std::string()));
}

}  // namespace game
