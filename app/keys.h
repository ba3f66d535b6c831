// Key numbers: PC scan-code set 1, extended keys + 0x80. They index KeyCounter.
#pragma once

namespace Key {
// Pause's key and counter; a pad's Start button feeds it too, through CounterForPad.
constexpr int Escape = 0x01;
constexpr int Num1 = 0x02;
constexpr int Num2 = 0x03;
constexpr int Num3 = 0x04;
constexpr int Tab = 0x0F;
constexpr int Q = 0x10;
constexpr int W = 0x11;
constexpr int E = 0x12;
constexpr int R = 0x13;
constexpr int T = 0x14;
constexpr int Y = 0x15;
constexpr int U = 0x16;
constexpr int I = 0x17;
constexpr int O = 0x18;
constexpr int P = 0x19;
constexpr int Enter = 0x1C;
constexpr int LeftControl = 0x1D;
constexpr int A = 0x1E;
constexpr int S = 0x1F;
constexpr int D = 0x20;
constexpr int F = 0x21;
constexpr int LeftShift = 0x2A;
constexpr int Z = 0x2C;
constexpr int X = 0x2D;
constexpr int C = 0x2E;
constexpr int LeftAlt = 0x38;
constexpr int Space = 0x39;
// Extended keys are the base code plus 0x80: Enter's 0x1C gives 0x9C.
constexpr int NumpadEnter = 0x9C;
// Left Alt's 0x38 plus 0x80.
constexpr int RightAlt = 0xB8;
// The arrows are extended keys too, so all four sit above 0x80.
constexpr int Up = 0xC8;
constexpr int Left = 0xCB;
constexpr int Right = 0xCD;
constexpr int Down = 0xD0;
}  // namespace Key
