#include "missions/scripting/ProtectedCall.h"

#include "missions/scripting/LuaError.h"

#include <cstdio>
#include <exception>

namespace Scripting {

namespace {

struct ProtectedCall {
    void (*body)(lua_State*, void*);
    void* data;
    std::exception_ptr failure;
};

int protectedEntry(lua_State* L)
{
    auto* call = static_cast<ProtectedCall*>(lua_touserdata(L, 1));
    lua_pop(L, 1);
    // Only C++ exceptions are caught here. Lua's own errors are thrown by the C++ build of
    // Lua as a private type that no std::exception handler matches, so they travel on to
    // lua_cpcall, which turns them into a status code.
    try {
        call->body(L, call->data);
    } catch (const std::exception&) {
        call->failure = std::current_exception();
    }
    return 0;
}

} // namespace

void runProtected(lua_State* L, void (*body)(lua_State*, void*), void* data)
{
    ProtectedCall call{body, data, nullptr};
    const int status = lua_cpcall(L, protectedEntry, &call);
    if (call.failure) {
        std::rethrow_exception(call.failure);
    }
    if (status != 0) {
        std::string message = errorText(L, -1);
        lua_pop(L, 1);
        throw LuaError(message);
    }
}

std::string errorText(lua_State* L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    case LUA_TNUMBER: {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, LUA_NUMBER_FMT, lua_tonumber(L, index));
        return buffer;
    }
    default:
        return std::string("(error object is a ") + lua_typename(L, lua_type(L, index)) + " value)";
    }
}

} // namespace Scripting
