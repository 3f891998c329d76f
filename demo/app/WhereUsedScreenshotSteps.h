// The "where used" view in pictures: the material with the most nodes found from its context
// menu, the scene manager with its bar, and the plan outlining the nodes.
#pragma once

class ScreenshotSession;

bool WhereUsedPictures(ScreenshotSession& s);
