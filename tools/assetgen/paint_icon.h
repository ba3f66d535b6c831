// The desktop icon, painted at each size the desktop asks for.
#pragma once

#include "tools/assetgen/canvas.h"

namespace assetpack {

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// Fills a square canvas with the icon.
void PaintIcon(Canvas& c);

}  // namespace assetpack
