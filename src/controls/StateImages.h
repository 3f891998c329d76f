// The state tree's six 16 x 16 check-box pictures, drawn pixel by pixel on white (white is the
// mask colour, so it shows transparent).
#pragma once

#include <QImage>

// Index 0-5 (StateIndex); any other index gives a white picture.
QImage DrawStateImage(int index);
