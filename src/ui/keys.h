#pragma once

// A key is an int: a key code with modifier bits. The code of a typed character is its byte in the game's charset.

constexpr int key_Backspace = 8;
constexpr int key_Tab = 9;
constexpr int key_Enter = 13;
constexpr int key_Pause = 19;
constexpr int key_Escape = 27;
constexpr int key_Space = 32;
constexpr int key_Delete = 127;
constexpr int key_Keypad5 = 261; ///< Without NumLock.
constexpr int key_Up = 273;
constexpr int key_Down = 274;
constexpr int key_Right = 275;
constexpr int key_Left = 276;
constexpr int key_Insert = 277;
constexpr int key_Home = 278;
constexpr int key_End = 279;
constexpr int key_PageUp = 280;
constexpr int key_PageDown = 281;
constexpr int key_F1 = 282;
constexpr int key_F2 = 283;
constexpr int key_F3 = 284;
constexpr int key_F4 = 285;
constexpr int key_F5 = 286;
constexpr int key_F6 = 287;
constexpr int key_F7 = 288;
constexpr int key_F8 = 289;
constexpr int key_F9 = 290;
constexpr int key_F10 = 291;
constexpr int key_Menu = 319;

// The codes so far are SDL's. These are our own.
constexpr int key_WheelUp = 323;
constexpr int key_WheelDown = 324;
constexpr int key_Quit = 325;     ///< The user wants to leave the program.
constexpr int key_Unmapped = 326; ///< A character that the game's charset lacks; see UIEvent::unicode.

constexpr int km_Shift = 0x10000;
constexpr int km_Ctrl = 0x400000;
constexpr int km_Alt = 0x1000000;
constexpr int km_Meta = 0x4000000;
constexpr int km_All = km_Shift | km_Ctrl | km_Alt | km_Meta;

enum UIKeyClass {
    kc_Ordinary = 0,
    kc_Modifier = 1, ///< Shift, NumLock and their like.
    kc_Virtual = 2,  ///< The wheel, the quit key, and any key with a modifier bit.
};

UIKeyClass getKeyClass(int key);
