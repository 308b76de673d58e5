enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

tessaro_precompile(test USES Qt6::Quick GTest::gmock HEADERS ${TESSARO_QUICK_HEADERS} gtest/gtest.h gmock/gmock.h)

add_custom_target(tests)
add_custom_target(sanitized_tests)
add_custom_target(benchmarks)

function(tessaro_check_program name folder)
    tessaro_own_files(sources *.cpp *.h)
    add_executable(${name} EXCLUDE_FROM_ALL ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder})
    target_link_libraries(${name} PRIVATE ${ARGN})
    tessaro_use_headers(${name} test)
endfunction()

# tessaro_test(<name> [USES <libraries>] [NEEDS <targets>] [SHARDS <n>] [SANITIZED] [DISPLAY])
# This folder as the test program build/tests/<name>.
#   NEEDS      programs or content steps to build first (default: all content)
#   SHARDS     spreads a slow program's tests over several processes
#   SANITIZED  runs under the sanitizers instead of in the ordinary build
#   DISPLAY    runs on an X server of its own, with OpenGL
function(tessaro_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "SANITIZED;DISPLAY" "SHARDS" "USES;NEEDS")
    tessaro_check_program(${name} tests test_main ${arg_USES})
    if(NOT arg_NEEDS)
        set(arg_NEEDS content)
    endif()
    add_dependencies(${name} ${arg_NEEDS})
    if(arg_SANITIZED)
        add_dependencies(sanitized_tests ${name})
    else()
        add_dependencies(tests ${name})
    endif()
    if((arg_SANITIZED AND NOT TESSARO_SANITIZE) OR (TESSARO_SANITIZE AND NOT arg_SANITIZED))
        return()
    endif()

    set(command $<TARGET_FILE:${name}>)
    if(arg_DISPLAY)
        list(PREPEND command ${PROJECT_SOURCE_DIR}/tools/with-display)
    endif()
    if(NOT arg_SHARDS)
        set(arg_SHARDS 1)
    endif()
    math(EXPR last "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last})
        add_test(NAME ${name}.${shard} COMMAND ${command})
        set_tests_properties(${name}.${shard} PROPERTIES TIMEOUT 900
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# tessaro_bench(<name> [USES <libraries>]): this folder as the benchmark program build/benchmarks/<name>.
function(tessaro_bench name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    tessaro_check_program(${name} benchmarks bench_main ${arg_USES})
    add_dependencies(${name} content)
    add_dependencies(benchmarks ${name})
endfunction()
