// The state tree's six 16 x 16 check-box pictures, drawn pixel by pixel on white (white is the
// mask colour, so it shows transparent), and their 32 x 32 versions.
#pragma once

#include <QImage>

// Index 0-5 (StateIndex); any other index gives a white picture.
QImage DrawStateImage(int index);
// The same picture drawn at 32 x 32 for a device pixel ratio of 2, on a transparent ground (what
// the 1x picture's white mask colour leaves); any other index gives a transparent picture.
QImage DrawStateImage2x(int index);
