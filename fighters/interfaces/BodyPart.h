/*
 * Numbers the pieces 0 to 11 without gaps, so a value can index an array of kBodyPartCount
 * entries.
 */
#pragma once
// The role of one of a fighter's twelve body pieces.
#include <cstdint>

namespace game {

enum class BodyPart : int32_t {
    Head = 0,
    Body1 = 1,
    Body2 = 2,
    Body3 = 3,
    UpHandLeft = 4,
    UpHandRight = 5,
    LowerHandLeft = 6,
    LowerHandRight = 7,
    UpLegLeft = 8,
    UpLegRight = 9,
    LowerLegLeft = 10,
    LowerLegRight = 11,
};

constexpr int kBodyPartCount = 12;

// Head and Body1 to Body3 fail both this test and isRightLimb, so false here does not mean a right
// limb.
constexpr bool isLeftLimb(BodyPart p) {
    return p == BodyPart::UpHandLeft || p == BodyPart::LowerHandLeft || p == BodyPart::UpLegLeft ||
           p == BodyPart::LowerLegLeft;
}
constexpr bool isRightLimb(BodyPart p) {
    return p == BodyPart::UpHandRight || p == BodyPart::LowerHandRight || p == BodyPart::UpLegRight ||
           p == BodyPart::LowerLegRight;
}

}  // namespace game
