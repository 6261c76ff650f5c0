#pragma once
// The battle screen's colours and layout, in canvas units (1920 x 1080 reference, y up).
#include "content/UiKit.h"
#include "engine/core/Math.h"

namespace content::battle {

using engine::Color;
using engine::Vec2;

// Colours.
inline constexpr Color kGreen{0.24f, 0.62f, 0.30f, 1};  // the go-ahead colour; the sides' own are in state/Side
inline constexpr Color kPanel{0.10f, 0.12f, 0.16f, 1}, kTab{0.22f, 0.26f, 0.34f, 1};
inline constexpr Color kHighlightOff{0.45f, 0.38f, 0.16f, 1};  // the highlight on a switched-off button
inline constexpr Color kHighlight{1, 0.82f, 0.25f, 1}, kHint{0.10f, 0.10f, 0.10f, 1};
inline constexpr Color kCounterPlate{0.10f, 0.12f, 0.16f, 1};
inline constexpr Color kSky{0.55f, 0.75f, 0.92f, 1};
inline constexpr Color kBattleButton{0.85f, 0.45f, 0.15f, 1};
inline constexpr Color kLockShade{0, 0, 0, 0.6f};

// Camera. A fighter stands about 9 units tall: the view is 24 units high and about 43 wide.
inline constexpr float kCameraSize = 12;
// The ground line sits 35 % up the screen, above the picker on a phone's 19.5:9 too (there the
// picker takes 32 %); the view's lowest edge, 8.4 below it, stays within the camera's bounds.
inline constexpr Vec2 kCameraAt{0, 3.6f};

// Counters and battle-flow buttons along the top edge; the row fits a 4:3 screen's 1663 units.
inline constexpr Vec2 kCounterSize{160, 90}, kSmallButton{200, 70}, kBattleSize{320, 110};
inline constexpr float kCounterInset = 130;  // from the side edge, counters and clear buttons
inline constexpr float kCounterY = -70, kClearY = -165, kBattleY = -80, kTopRowY = -70;
inline constexpr float kResetX = -290, kSettingX = 290, kExitX = 500;
inline constexpr int kCounterFont = 72, kBattleFont = 48;

// The picker along the bottom edge. Its grid of item buttons is centred and fits the narrowest
// screen the game is laid out for (4:3, 1663 canvas units wide); the tabs share the width.
inline constexpr float kPickerHeight = 312;
inline constexpr Vec2 kPickerToggleSize{120, 60};
inline constexpr Vec2 kOnItemAt{-80, 352}, kOffItemAt{-80, 40};  // from the lower right corner
inline constexpr int kPickerToggleFont = 26;
inline constexpr float kTabGap = 16, kTabHeight = 60, kTabY = -38;  // tabs along the picker's top
inline constexpr Vec2 kTabHighlightGrow{10, 10};
inline constexpr float kTabFrameEdge = 6;
inline constexpr int kTabFont = 30;
inline constexpr float kContentTop = -76;  // the buttons' area starts under the tabs
inline constexpr int kButtonsPerRow = 9;
inline constexpr Vec2 kItemButton{176, 104}, kItemPitch{184, 114};
inline constexpr float kFirstItemY = -60;  // the first row's centre, under the content's top
// In a button: the name along its bottom, the picture above it.
inline constexpr float kNameStripHeight = 30, kPictureMargin = 6;
inline constexpr int kItemFont = 17;  // one size for every name; the longest fits the button
inline constexpr Color kItemBack{0.66f, 0.71f, 0.78f, 1};
inline constexpr int kLockFont = 22;
inline constexpr Vec2 kNameAnchorAt{0, 384};  // the item-name popup, over the picker

// UI templates.
inline constexpr float kMarkerInset = -6, kMarkerEdge = 8;
inline constexpr Vec2 kLabelSize{360, 64};
inline constexpr int kLabelFont = 34;
inline constexpr float kLabelMargin = 4;

// Tutorial hints and the pointer hand.
inline constexpr Vec2 kHintSize{900, 80}, kHintAt{0, -200};
inline constexpr float kHintMargin = 8;
inline constexpr int kHintFont = 40;
inline constexpr Vec2 kHandSize{120, 120}, kHandAt{kResetX, -175};  // under the reset button
inline constexpr int kHandFont = 96;

// Popups.
inline constexpr Vec2 kPopupSize{760, 260};
inline constexpr float kPopupY = 0.6f;  // anchor height in the canvas
// What a waiting popup dims behind it: larger than any screen around any popup.
inline constexpr engine::Vec2 kScreenCover{20000, 20000};
inline constexpr Color kDim{0, 0, 0, 0.72f};
inline constexpr float kPopupMargin = 20;
inline constexpr int kPopupFont = 56;
inline constexpr Vec2 kPopupButton{260, 70};
inline constexpr float kPopupButtonX = 150, kPopupButtonY = 50;
inline constexpr float kPopupButtonArea = 100;  // the strip along the bottom the buttons take
inline constexpr int kPopupFontWithButtons = 44;
inline constexpr int kWinPanelSeconds = 4;  // how long a win popup stays

}  // namespace content::battle
