// The module's one adapter for the sibling modules, relaying to the module's current scene host:
// made on first use, destroyed at unload.
#pragma once

#include "bridge/BlockLibAdapter.h"

QorVexaRDBlockLibManager::CQor3DView_RDBlockLibManager* BlockLibAdapter();
void DestroyBlockLibAdapter();
