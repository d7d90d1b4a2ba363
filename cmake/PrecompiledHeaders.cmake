# The standard library's headers are the larger part of compiling most of our files, so every
# library and program compiles them once, from one precompiled header that labels_pch makes.
# Targets that bring their own (the tests, with GoogleTest's) are left as they are.
set(LABELS_PRECOMPILED_HEADERS
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <filesystem>
  <functional> <map> <memory> <optional> <set> <span> <string> <string_view> <unordered_map>
  <vector>)

add_library(labels_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp)
target_precompile_headers(labels_pch PRIVATE ${LABELS_PRECOMPILED_HEADERS})

# Every buildsystem target of `dir` and of the folders below it, into `out`.
function(labels_targets_below dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    labels_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every folder is added: each compiled target without headers of its own shares
# labels_pch's.
function(labels_share_precompiled_headers)
  labels_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target STREQUAL labels_pch)
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT own AND NOT reused)
      target_precompile_headers(${target} REUSE_FROM labels_pch)
    endif()
  endforeach()
endfunction()
