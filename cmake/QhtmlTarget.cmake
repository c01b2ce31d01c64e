# Compiler settings shared by every target built from our own sources.
if(QHTML_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz build: everything the targets run is instrumented for libFuzzer's coverage and checked by
# both sanitizers; only the fuzz programs themselves link libFuzzer.
if(QHTML_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Warnings are errors in our own code; Qt's and GoogleTest's headers come in as system headers.
function(qhtml_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  target_compile_definitions(${target} PRIVATE QHTML_VERSION="${PROJECT_VERSION}"
    QHTML_VERSION_MAJOR=${PROJECT_VERSION_MAJOR} QHTML_VERSION_MINOR=${PROJECT_VERSION_MINOR}
    QHTML_VERSION_PATCH=${PROJECT_VERSION_PATCH})
endfunction()
