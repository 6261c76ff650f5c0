#pragma once
// The pets' values (assets/data/pets.json): the horse's health, mover speed and look-ahead, the
// dragon's health and its fire's damage and push. A missing or bad value keeps its default and
// is reported with file and field.
#include <string>
#include <vector>

namespace content::pets {

struct HorseValues {
    int healthy = 300;
    float speedMove = 1.5f;
    int reach = 40;  // the look-ahead cast; at least 30, or an enemy in range is never seen
};

struct DragonValues {
    int healthy = 800;
    int fireDamage = 60;
    int fireForce = 3000;
};

struct PetValues {
    HorseValues horse;
    DragonValues dragon;
};

// Reads the text of a values file; every problem is added to `errors` as "<file>: <field>: <what>".
PetValues parsePetValues(const std::string& text, const std::string& fileName, std::vector<std::string>& errors);
// Reads and parses a values file; one that cannot be read gives the defaults and one error.
PetValues loadPetValues(const std::string& path, std::vector<std::string>& errors);
// assets/data/pets.json, read once (errors logged).
const PetValues& petValues();

}  // namespace content::pets
