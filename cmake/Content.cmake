# The content compiler is a row of small programs. Each writes its resources to build/data and has them packed
# into build/share/tessaro/<step>.rcc, so that a new UI text does not repack 30,000 stroke models.

set(TESSARO_PACKS ${PROJECT_BINARY_DIR}/share/tessaro)
add_custom_target(content ALL)

if(TESSARO_SANITIZE)
    # Data is the same in every build: the sanitized one borrows that of the build folder around it.
    file(CREATE_LINK ../share ${PROJECT_BINARY_DIR}/share SYMBOLIC)
    file(CREATE_LINK ../data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
endif()

# tessaro_content(<step> [USES <libraries>] [INPUTS <patterns from the project root>] [AFTER <steps>])
# This folder's program is a step; see content::Step. All but its main.cpp is the library content_<step>_lib.
function(tessaro_content step)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;INPUTS;AFTER")
    set(program tessaro-content-${step})
    tessaro_library(content_${step}_lib USES content_common ${arg_USES})
    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE content_${step}_lib)
    tessaro_use_headers(${program} core)
    if(TESSARO_SANITIZE)
        add_custom_target(content_${step})
        return()
    endif()

    list(TRANSFORM arg_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/)
    set(inputs "")
    if(arg_INPUTS)
        file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    endif()
    list(APPEND inputs ${PROJECT_SOURCE_DIR}/package-lock.json)
    foreach(earlier IN LISTS arg_AFTER)
        list(APPEND inputs ${TESSARO_PACKS}/${earlier}.rcc)
    endforeach()
    set(input_list ${CMAKE_CURRENT_BINARY_DIR}/inputs.txt)
    file(CONFIGURE OUTPUT ${input_list} CONTENT "${inputs}" @ONLY)

    add_custom_command(OUTPUT ${TESSARO_PACKS}/${step}.rcc
        COMMAND ${CMAKE_COMMAND} -DSTEP=${step} -DPROGRAM=$<TARGET_FILE:${program}> -DRCC=$<TARGET_FILE:Qt6::rcc>
            -DSOURCE=${PROJECT_SOURCE_DIR} -DBUILD=${PROJECT_BINARY_DIR} -DINPUT_LIST=${input_list}
            -P ${PROJECT_SOURCE_DIR}/cmake/RunContentStep.cmake
        DEPENDS ${program} ${inputs} ${input_list} ${PROJECT_SOURCE_DIR}/cmake/RunContentStep.cmake
        COMMENT "Compiling content: ${step}" VERBATIM)
    add_custom_target(content_${step} DEPENDS ${TESSARO_PACKS}/${step}.rcc)
    foreach(earlier IN LISTS arg_AFTER)
        add_dependencies(content_${step} content_${earlier})
    endforeach()
    add_dependencies(content content_${step})
endfunction()
