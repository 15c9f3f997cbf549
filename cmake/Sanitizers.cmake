# Sanitizer flags for the game library, the executable and the tests.
# "address" builds AddressSanitizer with UndefinedBehaviorSanitizer; "thread" builds ThreadSanitizer.
set(FARWATCH_SAN_FLAGS "")
if(FARWATCH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT FARWATCH_SANITIZE MATCHES "^(|address)$")
    message(FATAL_ERROR "FARWATCH_FUZZ needs clang (CXX=clang++ CC=clang) and FARWATCH_SANITIZE empty or address")
  endif()
  # Everything is instrumented for coverage as well; only the fuzz targets link libFuzzer's main,
  # so the test programs of the same build run as a plain AddressSanitizer build.
  set(FARWATCH_SAN_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
      -fno-sanitize-recover=undefined)
elseif(FARWATCH_SANITIZE STREQUAL "address")
  set(FARWATCH_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
elseif(FARWATCH_SANITIZE STREQUAL "thread")
  set(FARWATCH_SAN_FLAGS -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT FARWATCH_SANITIZE STREQUAL "")
  message(FATAL_ERROR "FARWATCH_SANITIZE must be empty, address or thread")
endif()

function(farwatch_sanitize target)
  if(FARWATCH_SAN_FLAGS)
    target_compile_options(${target} PRIVATE ${FARWATCH_SAN_FLAGS})
    target_link_options(${target} PRIVATE ${FARWATCH_SAN_FLAGS})
  endif()
endfunction()

# The test programs' own sources: sanitized as everything else, but without the fuzzers' coverage
# counters, which only guide a fuzzer through the game's code and cost these sources about a
# third of their compile time. They link as the rest, so the counters of the library they call
# still resolve.
function(farwatch_sanitize_test_sources target)
  if(FARWATCH_SAN_FLAGS)
    string(REPLACE "fuzzer-no-link," "" compile_flags "${FARWATCH_SAN_FLAGS}")
    target_compile_options(${target} PRIVATE ${compile_flags})
    target_link_options(${target} PRIVATE ${FARWATCH_SAN_FLAGS})
  endif()
endfunction()
