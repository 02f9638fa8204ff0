#pragma once
// How much the 1024 x 768 interface is enlarged (or shrunk) on this screen.
#include <QString>

// The largest factor at which a 1024 x 768 interface fits a screen of the
// given logical size, the aspect kept: the smaller of the two ratios.
double FitScale(int screenWidth, int screenHeight);

// The factor the program runs at: ORVANTA_SCALE when it holds a usable number
// (0.25 to 8; "1" keeps the interface at its own size), otherwise FitScale.
double InterfaceScale(int screenWidth, int screenHeight, const QString& override);
