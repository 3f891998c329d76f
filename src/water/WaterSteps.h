// The water manager's edits as steps of the module's history. Each holds the names and records
// it needs to go back, and goes back through the host's own operations with the same checks,
// commits and scene update as the command itself; it refuses (calling nothing) when the styles
// and models are no longer as the edit left them.
#pragma once

#include <memory>
#include <string>

#include "frame/ModuleHistory.h"
#include "qorvexa/SceneHost.h"

// A style added (copy false) or copied from source under name.
std::unique_ptr<ModuleStep> MakeAddWaterStyleStep(SceneHost* host, const std::string& name,
                                                  const std::string& source, bool copy);
std::unique_ptr<ModuleStep> MakeRenameWaterStyleStep(SceneHost* host, const std::string& oldName,
                                                     const std::string& newName);
// The style as it was before the delete (its parameters come back with it).
std::unique_ptr<ModuleStep> MakeDeleteWaterStyleStep(SceneHost* host, const WaterStyle& deleted);
// The style's parameters before and after an edit of their values.
std::unique_ptr<ModuleStep> MakeWaterParameterStep(SceneHost* host, const WaterStyle& before,
                                                   const WaterStyle& after);
std::unique_ptr<ModuleStep> MakeWaterModelStyleStep(SceneHost* host, const std::string& model,
                                                    const std::string& fromStyle, const std::string& toStyle);

// The same parameters, each found by its index: names, ranges and values.
bool SameWaterParameters(const WaterStyle& a, const WaterStyle& b);
