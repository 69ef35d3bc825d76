# haf_library(<name> [USES <our libraries>] [PACKAGES <pkg-config names>] [PRIVATE <other libraries>])
#
# Makes a static library of every source file in and below the current folder, except main.cpp.
# Third-party code is linked privately, so it never shows through a header.
function(haf_library name)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.hpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    if(ARG_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET ${ARG_PACKAGES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
    endif()
endfunction()

# Sets <result> to the names of the folders directly below <parent>.
function(haf_subfolders result parent)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${parent} ${parent}/*)
    set(folders)
    foreach(entry IN LISTS entries)
        if(IS_DIRECTORY ${parent}/${entry})
            list(APPEND folders ${entry})
        endif()
    endforeach()
    set(${result} ${folders} PARENT_SCOPE)
endfunction()
