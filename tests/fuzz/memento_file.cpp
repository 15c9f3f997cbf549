// A memento file: any bytes read as a memento does on loading. Nothing may crash, leak or hang,
// and a memento that was read must survive being written and read again unchanged.
#include "CrewFileTarget.h"

#include "crew/Memento.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return CrewFileTarget::readAndRoundTrip<Memento>(data, size, [](const Json::Value& written) { return written; });
}
