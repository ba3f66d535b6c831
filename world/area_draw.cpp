// What each area draws behind and in front of the characters.
#include "app/platform.h"
#include "world/area_mgr.h"

void AreaMgr::DrawBack() {}
void AreaMgr::DrawFront() {}
void AreaMgr::DrawLayerPair(int, int, int) {}
void AreaMgr::DrawTile(int, int, int) {}
