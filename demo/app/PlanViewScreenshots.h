// Screenshot steps of the plan view: the whole scene, then the same after a walk of host calls
// (a building hidden, a road centred with its box, the road's material changed, a water style
// changed), each picked from whatever scene is loaded.
#pragma once

class ScreenshotSession;

bool PlanViewWholePicture(ScreenshotSession& s);
bool PlanViewWalkPictures(ScreenshotSession& s);
