#pragma once
// The machines' values (assets/data/machines.json): per kind its health, reach, shot period and
// launch speed; the tag each side's machines attack; the drive's motor; per projectile its damage
// range and push. A missing or bad value keeps its default and is reported with file and field.
#include <map>
#include <string>
#include <vector>

namespace content::machines {

struct KindValues {
    float Healthy = 300;
    float farValue = 25;
    float time = 3;
    float speed = 20;
};

struct ShotValues {
    int damageMin = 100;  // included
    int damageMax = 200;  // excluded
    int force = 2000;
};

struct MachineValues {
    std::map<std::string, KindValues> kinds;  // "Ballista", "Trebuchet", "Canon", "Hwacha", "Panzer"
    std::map<std::string, ShotValues> shots;  // "Bolt", "Arrow", "Ball", "Shell", "Stone"
    std::string strLeft = "Player_R", strRight = "Player_L";
    float motorSpeed = 100, motorTorque = 10000;

    KindValues kindOf(const std::string& name) const;
    ShotValues shotOf(const std::string& name) const;
};

inline const std::vector<std::string> kKindNames = {"Ballista", "Trebuchet", "Canon", "Hwacha", "Panzer"};
inline const std::vector<std::string> kShotNames = {"Bolt", "Arrow", "Ball", "Shell", "Stone"};

// Reads a values file's text; every problem is added to `errors` as "<file>: <field>: <what>".
MachineValues parseMachineValues(const std::string& text, const std::string& fileName,
                                 std::vector<std::string>& errors);
// Reads and parses a values file; one that cannot be read gives the defaults and one error.
MachineValues loadMachineValues(const std::string& path, std::vector<std::string>& errors);
// assets/data/machines.json, read once (errors logged).
const MachineValues& machineValues();

}  // namespace content::machines
