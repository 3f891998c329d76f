/*
 * Holds the one language setting that T() reads on each call.
 */
#include "app/DemoText.h"

namespace {
UiLanguage g_language = UiLanguage::Chinese;
}  // namespace

UiLanguage DemoLanguage() { return g_language; }
void SetDemoLanguage(UiLanguage language) { g_language = language; }
