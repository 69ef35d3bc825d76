# Language level, warnings and sanitizers for everything in the project.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Werror -Wno-missing-field-initializers
                    $<$<COMPILE_LANGUAGE:CXX>:-Wnon-virtual-dtor> $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)
# Fused multiply-add would make a seeded run differ from one processor to the next.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these falsely inside std::string and std::optional.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(HAF_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Edge counters cost little, and let the same build serve the fuzzers.
        add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
    endif()
endif()

if(HAF_SANITIZE_THREADS)
    if(HAF_SANITIZE)
        message(FATAL_ERROR "The thread sanitizer cannot share a build with the address sanitizer")
    endif()
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS HAF_SANITIZE_THREADS)
    add_link_options(-fsanitize=thread)
endif()

# Both only make rebuilding quicker.
find_program(HAF_CCACHE ccache)
if(HAF_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${HAF_CCACHE})
endif()
find_program(HAF_MOLD mold)
if(HAF_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
