#pragma once

// The commands of a window in which a battle is chosen. It plays the battle on cm_OK.
constexpr int vcrcmd_Previous = -2100;
constexpr int vcrcmd_Next = -2099;
constexpr int vcrcmd_Left = -2098;  ///< Tells about the left unit.
constexpr int vcrcmd_Right = -2097; ///< Tells about the right unit.
constexpr int vcrcmd_List = -2096;  ///< Opens the overview of all battles.
