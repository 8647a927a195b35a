/*
 * Passes each input from libFuzzer to the one target that the macro `FUZZ_TARGET` names when the
 * program is built.
 */
#include "fuzz/Targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FUZZ_TARGET({data, size});
    return 0;
}
