// The screen: its size in pixels and the twips per pixel (1440 / logical DPI).
#pragma once

namespace rt {
namespace Screen {

int Width();   // pixels
int Height();  // pixels
double TwipsPerPixelX();
double TwipsPerPixelY();

}  // namespace Screen
}  // namespace rt
