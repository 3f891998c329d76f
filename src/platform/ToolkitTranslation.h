// Qt's own texts inside the module's windows (standard buttons, the file and colour dialogs) in
// the module's language, from the toolkit's own translations (Debian: qt6-translations-l10n).
#pragma once

// Installs the translator once per application object; without the translations installed,
// Qt's texts stay as they are.
void UseToolkitTranslation();
