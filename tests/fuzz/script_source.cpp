// Script files: any bytes as the text of a mission script, compiled (never run) the way the
// game loads scripts. Nothing may crash or leak; precompiled chunks are always refused.
#include "FuzzSetup.h"

#include "missions/scripting/SourceLoader.h"

#include <lua.hpp>

#include <cstddef>
#include <cstdint>

namespace {

struct Input {
    const char* data;
    std::size_t size;
    int status;
};

int compile(lua_State* L)
{
    auto* input = static_cast<Input*>(lua_touserdata(L, 1));
    input->status = Scripting::loadSourceBuffer(L, input->data, input->size, "=fuzz");
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetup::silenceTheLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lua_State* L = luaL_newstate();
    Input input{reinterpret_cast<const char*>(data), size, -1};
    if (lua_cpcall(L, compile, &input) != 0 && input.status == 0) {
        FuzzSetup::fail();
    }
    if (size > 0 && data[0] == LUA_SIGNATURE[0] && input.status == 0) {
        FuzzSetup::fail(); // bytecode must never load
    }
    lua_close(L);
    return 0;
}
