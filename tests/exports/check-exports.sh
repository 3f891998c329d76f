#!/usr/bin/env bash
# The module's dynamic symbol table, as a host's linker sees it: it defines the six functions of
# SceneCenter.h and nothing else of the module's own (what the C++ runtime itself needs may stay),
# and it imports the sibling modules' entry points, so that a host can provide its own.
set -euo pipefail
lib="$1"
exports=(
  "QorVexaSceneCenter::Init(void*, void*)"
  "QorVexaSceneCenter::ShowSceneCenter(QWidget*, void*, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)"
  "QorVexaSceneCenter::ShowMaterialManager(QWidget*, void*, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)"
  "QorVexaSceneCenter::ShowRenderStyleManager(QWidget*, void*, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)"
  "QorVexaSceneCenter::ShowTextureTreeManager(QWidget*, void*, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)"
  "QorVexaSceneCenter::ShowWaterAreaManager(QWidget*, void*, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >&)"
)
imports=(
  "QorVexaRDBlockLibManager::Init(QorVexa::IVexa_RDBlockLibManager*, void*)"
  "QorVexaRDBlockLibManager::SelectBlock(Data2D3DDwgFile&, int, bool)"
  "QorVexaTreeManager::Init(QorVexa::IVexa_RDBlockLibManager*, void*)"
  "CVexaLibUitils::GetSoftwareType()"
)

defined="$(nm -DC --defined-only "$lib" | cut -d' ' -f3-)"
undefined="$(nm -DC --undefined-only "$lib" | sed 's/^ *U //')"
status=0
for name in "${exports[@]}"; do
  grep -qxF "$name" <<<"$defined" || { echo "not exported: $name"; status=1; }
done
for name in "${imports[@]}"; do
  grep -qxF "$name" <<<"$undefined" || { echo "not imported from its sibling library: $name"; status=1; }
done
# Anything else defined: only the linker's markers and the standard library's own templates.
while IFS= read -r name; do
  [ -z "$name" ] && continue
  grep -qxF "$name" <<<"$(printf '%s\n' "${exports[@]}")" && continue
  case "$name" in
    _edata|_end|__bss_start|_init|_fini) continue ;;
    std::*|__gnu_cxx::*|"void std::"*|"bool std::"*) continue ;;
  esac
  echo "exported although not part of SceneCenter.h: $name"
  status=1
done <<<"$defined"
[ "$status" -eq 0 ] && echo "dynamic symbols: the six exports; sibling entry points imported"
exit "$status"
