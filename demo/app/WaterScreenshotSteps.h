// Screenshot steps of the water area manager: its tree with the water models under their
// styles, and the parameter dialog (both pages) reached through its own command.
#pragma once

class ScreenshotSession;

bool WaterModelsUnderStylesPicture(ScreenshotSession& session);
bool WaterParameterDialogPictures(ScreenshotSession& session);
