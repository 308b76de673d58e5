# Runs one content step and packs what it wrote, unless its program and inputs have the same bytes as last time.

set(pack ${BUILD}/share/tessaro/${STEP}.rcc)
set(stamp ${INPUT_LIST}.stamp)
set(manifest ${BUILD}/data/${STEP}.qrc)

file(READ ${INPUT_LIST} inputs)
set(fingerprint "")
foreach(input IN LISTS CMAKE_CURRENT_LIST_FILE PROGRAM inputs)
    file(MD5 ${input} digest)
    string(APPEND fingerprint "${digest} ${input}\n")
endforeach()

if(EXISTS ${stamp} AND EXISTS ${pack})
    file(READ ${stamp} previous)
    if(previous STREQUAL fingerprint)
        file(TOUCH ${pack})
        return()
    endif()
endif()

file(REMOVE ${stamp})
file(MAKE_DIRECTORY ${BUILD}/data ${BUILD}/share/tessaro)
set(ENV{LC_ALL} C.UTF-8)
set(ENV{SOURCE_DATE_EPOCH} 1) # no file dates in the pack: two builds give the same bytes
execute_process(COMMAND ${PROGRAM} ${SOURCE} ${manifest} COMMAND_ERROR_IS_FATAL ANY)
# Compressed, a pack is smaller on disk and in memory: the game maps its packs, and every page of one it has read
# counts towards its resident memory until the system wants the page back.
execute_process(COMMAND ${RCC} --binary ${manifest} -o ${pack}.new COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${pack}.new ${pack}) # a running game keeps its mapping of the old pack
file(WRITE ${stamp} "${fingerprint}")
