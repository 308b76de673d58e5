# Language level, warnings, and everything that keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -ffunction-sections -fdata-sections)
add_link_options(LINKER:--gc-sections)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 raises these inside the standard library's own inlined code.
    add_compile_options(-Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -fpch-preprocess)
endif()

if(TESSARO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# A precompiled header that targets share through tessaro_use_headers().
function(tessaro_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;HEADERS")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${name}.cpp CONTENT "")
    add_library(pch_${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    target_link_libraries(pch_${name} PRIVATE ${arg_USES})
    list(TRANSFORM arg_HEADERS REPLACE ".+" "<\\0>")
    target_precompile_headers(pch_${name} PRIVATE ${arg_HEADERS})
    # The same as plain includes, for tools that cannot read this compiler's precompiled form.
    list(TRANSFORM arg_HEADERS REPLACE ".+" "#include \\0\n")
    string(JOIN "" includes ${arg_HEADERS})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${name}.h CONTENT "${includes}")
endfunction()

function(tessaro_use_headers target name)
    get_target_property(libraries pch_${name} LINK_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
    target_precompile_headers(${target} REUSE_FROM pch_${name})
endfunction()

set(TESSARO_CORE_HEADERS algorithm array cmath functional map memory optional random ranges span vector
    QDateTime QDir QFile QHash QJsonArray QJsonDocument QJsonObject QList QMap QObject QPointer QSet QString QUrl
    QVariant)
set(TESSARO_QUICK_HEADERS ${TESSARO_CORE_HEADERS} QAbstractListModel QColor QQuickItem QtQml/qqmlregistration.h)
tessaro_precompile(core USES Qt6::Core HEADERS ${TESSARO_CORE_HEADERS})
tessaro_precompile(quick USES Qt6::Quick HEADERS ${TESSARO_QUICK_HEADERS})
