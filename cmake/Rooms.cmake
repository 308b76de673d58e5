# A folder is a target: its sources are the files in it and below it, down to the next CMakeLists.txt.

function(tessaro_own_files result)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    list(REMOVE_ITEM nested CMakeLists.txt)
    foreach(list_file IN LISTS nested)
        cmake_path(GET list_file PARENT_PATH folder)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Adds every folder below `root` that has a CMakeLists.txt.
function(tessaro_add_folders root)
    file(GLOB_RECURSE list_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/CMakeLists.txt)
    foreach(list_file IN LISTS list_files)
        cmake_path(GET list_file PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# tessaro_library(<name> [USES <libraries>]): this folder as a library that needs no Qt Quick.
function(tessaro_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    tessaro_own_files(sources *.cpp *.h)
    list(REMOVE_ITEM sources main.cpp)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_USES})
    tessaro_use_headers(${name} core)
endfunction()

# tessaro_room(<name> URI <module> [USES <libraries>]): this folder as a library and a QML module.
function(tessaro_room name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "USES")
    tessaro_own_files(sources *.cpp *.h)
    tessaro_own_files(views *.qml)
    list(REMOVE_ITEM sources main.cpp)
    qt_add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Quick ${arg_USES})
    tessaro_use_headers(${name} quick)

    # The module is flat, so that a view sees every other view of its room.
    foreach(view IN LISTS views)
        cmake_path(GET view FILENAME alias)
        set_source_files_properties(${view} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()

    # The generated type registration includes headers by their bare names.
    list(TRANSFORM sources REPLACE "[^/]+$" "." OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    string(REPLACE "." "/" module_path ${arg_URI})
    get_property(modules GLOBAL PROPERTY TESSARO_MODULES)
    qt_add_qml_module(${name} URI ${arg_URI} VERSION 1.0 RESOURCE_PREFIX /qt/qml NO_CACHEGEN NO_LINT
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${module_path} DEPENDENCIES QtQuick ${modules} QML_FILES ${views})
    string(TOLOWER ${name} lower_name)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${lower_name}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")
    set_property(GLOBAL APPEND PROPERTY TESSARO_MODULES ${arg_URI})
endfunction()

# tessaro_program(<name> [USES <libraries>]): this folder as a program in build/bin.
function(tessaro_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    tessaro_own_files(sources *.cpp *.h)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    tessaro_use_headers(${name} core)
endfunction()
