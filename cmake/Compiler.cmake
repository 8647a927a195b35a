set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# No fused multiply-add: a take must come out the same on every processor.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fno-semantic-interposition)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A module with unique symbols can never be unloaded.
    add_compile_options(-fno-gnu-unique)
    # GCC 12 sees overlapping copies in every `"text" + std::string`.
    add_compile_options(-Wno-restrict)
endif()

if(VORUND_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

if(VORUND_FUZZ)
    # The warnings that count are GCC's.
    add_compile_options(-fsanitize=fuzzer-no-link -w)
endif()

find_program(LLD ld.lld)
if(LLD AND NOT WIN32)
    add_link_options(-fuse-ld=lld)
endif()
