// The window size every manager keeps under "DlgWidth" and "DlgHeight" of its section: the
// outer (frame) size, read with the current size as default, written when the window closes.
#pragma once

#include <string>

class QWidget;

// Reads "DlgHeight" then "DlgWidth" (missing keys are stored with the current size), gives the
// window that outer size without moving its top-left corner, then centres it on its owner.
void LoadWindowSize(QWidget* window, const std::string& section);
// Writes "DlgWidth" then "DlgHeight" from the window's outer rectangle.
void SaveWindowSize(QWidget* window, const std::string& section);
// Centres window on its owner (its parent window), or on its screen without one.
void CentreOnOwner(QWidget* window);
