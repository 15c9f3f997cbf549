#include "missions/scripting/SourceLoader.h"

#include "platform/SafeFileReader.h"

#include <string_view>

namespace Scripting {

namespace {

// Lua decides between source and bytecode by the first byte alone (LUA_SIGNATURE[0]).
bool looksPrecompiled(const char* data, std::size_t size)
{
    return size > 0 && data[0] == LUA_SIGNATURE[0];
}

// The name used in messages: the file name of "@path" and "=name" chunks, else a generic one.
std::string displayName(const char* chunkName)
{
    if (chunkName && (chunkName[0] == '@' || chunkName[0] == '=')) {
        return chunkName + 1;
    }
    return "[string]";
}

// The script-facing loaders answer nil and a message on failure, as Lua's own do.
int answerLoaded(lua_State* L, int status)
{
    if (status == 0) {
        return 1;
    }
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int safeLoadstring(lua_State* L)
{
    std::size_t size = 0;
    const char* source = luaL_checklstring(L, 1, &size);
    const char* chunkName = luaL_optstring(L, 2, source);
    return answerLoaded(L, loadSourceBuffer(L, source, size, chunkName));
}

// Calls the reader function (argument 1) until it answers nil or an empty string and leaves
// the concatenated pieces on the stack. Run protected, so a failing reader becomes the
// loader's "nil, message" answer, as with Lua's own load.
int collectReaderPieces(lua_State* L)
{
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1)) {
            return luaL_error(L, "reader function must return a string");
        }
        if (lua_objlen(L, -1) == 0) {
            lua_pop(L, 1);
            break;
        }
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    return 1;
}

int safeLoad(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    lua_pushcfunction(L, collectReaderPieces);
    lua_pushvalue(L, 1);
    const int status = lua_pcall(L, 1, 1, 0);
    if (status != 0) {
        return answerLoaded(L, status);
    }
    std::size_t size = 0;
    const char* source = lua_tolstring(L, -1, &size);
    return answerLoaded(L, loadSourceBuffer(L, source, size, chunkName));
}

} // namespace

int loadSourceBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName)
{
    if (looksPrecompiled(data, size)) {
        lua_pushfstring(L, "%s: precompiled chunks are refused (only Lua source text is loaded)",
                        displayName(chunkName).c_str());
        return LUA_ERRSYNTAX;
    }
    return luaL_loadbuffer(L, data, size, chunkName);
}

int loadSourceFile(lua_State* L, const std::string& path)
{
    // Regular files only, within the size limit for scripts: a FIFO or device never blocks
    // the script thread.
    const Qor::TextReadResult file = Qor::readTextFile(path, Qor::FileKind::Script);
    if (!file.ok) {
        if (file.status == Qor::FileReadStatus::Missing) {
            lua_pushfstring(L, "cannot open %s", path.c_str());
        } else {
            lua_pushfstring(L, "cannot open %s: %s", path.c_str(), file.error.c_str());
        }
        return LUA_ERRFILE;
    }
    // A first line starting with '#' (a "#!" line) is skipped like luaL_loadfile does; its line
    // break stays so that error messages keep the file's line numbers.
    std::string_view source(file.text);
    if (!source.empty() && source.front() == '#') {
        const std::size_t lineEnd = source.find('\n');
        source = lineEnd == std::string_view::npos ? std::string_view() : source.substr(lineEnd);
    }
    const std::string chunkName = "@" + path;
    return loadSourceBuffer(L, source.data(), source.size(), chunkName.c_str());
}

void installSafeLoaders(lua_State* L)
{
    const luaL_Reg loaders[] = {
        {"load", safeLoad},
        {"loadstring", safeLoadstring},
    };
    for (const luaL_Reg& loader : loaders) {
        lua_pushcfunction(L, loader.func);
        lua_setglobal(L, loader.name);
    }
    // Scripts get no way to open files: the host runs the helper library and the mission's
    // script itself, and a file loader would let a script read (or probe for) any file the
    // game can read.
    for (const char* fileLoader : {"loadfile", "dofile"}) {
        lua_pushnil(L);
        lua_setglobal(L, fileLoader);
    }
}

} // namespace Scripting
