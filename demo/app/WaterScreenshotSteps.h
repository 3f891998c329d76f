// Screenshot steps of the water area manager: its tree with the water models under their
// styles, the parameter dialog (both pages) reached through its own command, and the edit menu
// showing the undo of a copied style.
#pragma once

class ScreenshotSession;

bool WaterModelsUnderStylesPicture(ScreenshotSession& session);
bool WaterParameterDialogPictures(ScreenshotSession& session);
bool WaterUndoMenuPicture(ScreenshotSession& session);
