// Screenshot steps of the material manager: the manager in each of its three views, and the
// material editor opened on the first material.
#pragma once

class ScreenshotSession;

bool MaterialManagerViewPictures(ScreenshotSession& session);
bool MaterialEditorPicture(ScreenshotSession& session);
