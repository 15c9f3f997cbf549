#pragma once

#include <lua.hpp>

#include <cstddef>
#include <string>

namespace Scripting {

// Loading of Lua chunks from source text only. Lua 5.1 does not verify precompiled chunks, so
// crafted or damaged bytecode could break memory safety; a chunk whose first byte is the
// bytecode signature's escape character is refused before Lua sees it. Every loader a script
// can reach goes through here.

// Compiles a chunk: pushes the function and answers 0, or pushes an error message and answers
// a Lua error status. The chunk name follows Lua's rules ("@path" for files).
int loadSourceBuffer(lua_State* L, const char* data, std::size_t size, const char* chunkName);

// Reads and compiles a file like luaL_loadfile (a first line starting with '#' is skipped,
// line numbers kept), refusing precompiled chunks. Pushes the function or an error message.
int loadSourceFile(lua_State* L, const std::string& path);

// Replaces the base library's load and loadstring by versions that accept source text only,
// and removes loadfile and dofile. Must run inside a protected call.
void installSafeLoaders(lua_State* L);

} // namespace Scripting
