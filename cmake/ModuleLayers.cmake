# The module is built layer by layer: each folder of src/ (and res/) is an object library that
# names exactly the layers it may use. Its sources do not see src/ as a whole: their include path
# is a folder of the build tree holding links to the layer's own folder and to the folders it
# declares, so an #include "scene/..." from a layer that does not declare scene fails to compile.
#
#   qorvexa_layer(<folder> [USES <layer>...])
#
# A folder that does not exist (yet) or holds no sources makes no library. The shared library is made from the objects
# of every layer (qorvexa_link_module_layers), and so are the test and benchmark programs.

set(QORVEXA_LAYER_VIEWS ${CMAKE_BINARY_DIR}/layer-views)
file(REMOVE_RECURSE ${QORVEXA_LAYER_VIEWS})  # no view of a folder that has gone
set_property(GLOBAL PROPERTY QORVEXA_LAYERS "")
# Each layer and what it may see, one line each (read by tests/layers/check-layers.cmake).
file(WRITE ${QORVEXA_LAYER_VIEWS}/layer-table.txt "")

# A small library made of files of src/ that code outside the module shares (the demo host's
# GBK text). Its users see only those headers, at their usual paths; the files are taken out of
# their folder's layer, which links this library instead.
function(qorvexa_text_library target)
  set(view ${QORVEXA_LAYER_VIEWS}/${target})
  set(sources "")
  foreach(file ${ARGN})
    list(APPEND sources ${CMAKE_SOURCE_DIR}/src/${file})
    if(file MATCHES "\\.h$")
      get_filename_component(dir ${file} DIRECTORY)
      file(MAKE_DIRECTORY ${view}/${dir})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${file} ${view}/${file} SYMBOLIC)
    endif()
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view})
  target_compile_options(${target} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_link_libraries(${target} PUBLIC Qt6::Core)
  set_property(GLOBAL APPEND PROPERTY QORVEXA_SHARED_SOURCES ${sources})
endfunction()

function(qorvexa_layer_folder name out)
  if(name STREQUAL "text")
    set(${out} "" PARENT_SCOPE)
  elseif(name STREQUAL "res")
    set(${out} ${CMAKE_SOURCE_DIR}/res PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_SOURCE_DIR}/src/${name} PARENT_SCOPE)
  endif()
endfunction()

function(qorvexa_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "" "USES")
  qorvexa_layer_folder(${name} folder)
  if(NOT IS_DIRECTORY "${folder}")
    return()
  endif()
  set(uses ${L_USES})

  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h ${folder}/*.qrc)
  get_property(shared GLOBAL PROPERTY QORVEXA_SHARED_SOURCES)
  if(shared)
    list(REMOVE_ITEM sources ${shared})
  endif()
  if(NOT sources)
    return()
  endif()
  set(target qorvexa_${name})
  add_library(${target} OBJECT ${sources})
  target_compile_options(${target} PRIVATE -fvisibility=hidden -fvisibility-inlines-hidden)
  target_link_libraries(${target} PUBLIC Qt6::Widgets
    QorRDBlockLibManager QorVexaAppTreeManagerClient QorVexaLib ${CMAKE_DL_LIBS})

  # The layer's view of src/: its own folder and the folders it declares.
  set(view ${QORVEXA_LAYER_VIEWS}/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(seen ${name} ${uses})
    if(NOT seen STREQUAL "res" AND IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/${seen})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PRIVATE ${view})
  # res/ is included by file name ("SceneResources.h"): only its users get it on their path.
  if(name STREQUAL "res")
    target_include_directories(${target} INTERFACE ${folder} PRIVATE ${folder})
  endif()

  foreach(used ${uses})
    qorvexa_layer_folder(${used} used_folder)
    if(used STREQUAL "text")
      target_link_libraries(${target} PUBLIC qorvexa_text)
    elseif(IS_DIRECTORY "${used_folder}" AND NOT used STREQUAL name)
      target_link_libraries(${target} PUBLIC qorvexa_${used})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QORVEXA_LAYERS ${target})
  string(REPLACE ";" " " line "${name};${uses}")
  file(APPEND ${QORVEXA_LAYER_VIEWS}/layer-table.txt "${line}\n")
endfunction()

# Every folder of src/ must be a layer of the table: a folder left out would silently not be built.
function(qorvexa_check_layer_table)
  file(GLOB folders LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/src/*)
  get_property(layers GLOBAL PROPERTY QORVEXA_LAYERS)
  foreach(folder ${folders})
    file(GLOB files ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    if(files AND NOT qorvexa_${folder} IN_LIST layers)
      message(FATAL_ERROR "src/${folder} is not in the layer table (CMakeLists.txt): say what it may use")
    endif()
  endforeach()
endfunction()

# Links the objects of every layer into target (each layer directly: an object library's objects
# go only into the targets that name it).
function(qorvexa_link_module_layers target scope)
  get_property(layers GLOBAL PROPERTY QORVEXA_LAYERS)
  target_link_libraries(${target} ${scope} ${layers})
endfunction()
