// Random searches the later enemy kinds make, each with a bounded number of draws so a
// crowded or odd floor can never hang a frame.
#pragma once

// Draws per point or direction before a search settles for what it has.
constexpr int kMaxSearchDraws = 3000;

// Fills xs/ys[1..count-1] with random floor points (RandomSpawnPoint, anywhere on the floor)
// each more than sqrt(minDistSq) from every point before it; xs/ys[0] is given. A point that
// finds no room within kMaxSearchDraws keeps its last draw.
void PickSpacedPoints(float* xs, float* ys, int count, float minDistSq);

// Fills out[0..count-1] with different directions 0..7 drawn with Sys_Random(7). A draw
// that keeps repeating takes the lowest direction still free after kMaxSearchDraws.
void DrawDistinctDirections(int* out, int count);
