#pragma once
// The pets' sounds, as synthesiser recipes registered by name (once; later calls do nothing):
//
//   pet_roar    the dragon's roar as its fire starts (growl with a rasping breath)
//   pet_gallop  a horse's gallop (four hoof beats)
//   pet_death   a pet's death cry (a falling wail ending in a thud)
namespace content::pets {

inline constexpr const char* kRoar = "pet_roar";
inline constexpr const char* kGallop = "pet_gallop";
inline constexpr const char* kDeathCry = "pet_death";

void registerPetSounds();

}  // namespace content::pets
