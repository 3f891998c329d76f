// Reading a picture only as large as a thumbnail needs. Paths are GBK.
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>

#include "platform/Picture.h"

// The size a JPEG of full size is decoded at so that both sides stay at least minEdge: the full
// size divided by the largest of 8, 4 and 2 that divides both sides exactly (the decoder then
// averages blocks and nothing else touches the pixels), else the full size itself.
QSize ReducedDecodeSize(QSize full, int minEdge);
// As LoadPicture (same refusals, same budget on the full size), but a JPEG is decoded at
// ReducedDecodeSize. Other formats are read in full.
bool LoadPictureReduced(const std::string& path, int minEdge, QImage* picture,
                        int64_t budget = kPicturePixelBudget);
