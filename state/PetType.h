#pragma once
// The pet kinds; the value is stored in the pet templates.
#include <cstdint>

namespace game {

enum class PetType : int32_t { Dragon = 0, Horse = 1, Camel = 2, Wolf = 3, Elephants = 4, Saber = 5, Eagle = 6 };

}  // namespace game
