#include "missions/scripting/BoundedSort.h"

#include "missions/scripting/StopEnforcement.h"

namespace Scripting {

namespace {

// Comparisons between two looks at the stop request.
constexpr unsigned sortStopCheckInterval = 4096;

// The table lies at stack index 1 and the comparator (or nil) at 2. No C++ object with a
// destructor lives while Lua runs: an error in the comparator unwinds through here as Lua's
// own sort lets it.
struct HeapSort {
    lua_State* L;
    bool hasComparator;
    unsigned comparisons = 0;

    // Whether t[a] < t[b].
    bool less(int a, int b)
    {
        if (++comparisons % sortStopCheckInterval == 0) {
            raiseStopIfDue(L);
        }
        bool answer = false;
        if (hasComparator) {
            lua_pushvalue(L, 2);
            lua_rawgeti(L, 1, a);
            lua_rawgeti(L, 1, b);
            lua_call(L, 2, 1);
            answer = lua_toboolean(L, -1) != 0;
            lua_pop(L, 1);
        } else {
            lua_rawgeti(L, 1, a);
            lua_rawgeti(L, 1, b);
            answer = lua_lessthan(L, -2, -1) != 0;
            lua_pop(L, 2);
        }
        return answer;
    }

    void swap(int a, int b)
    {
        lua_rawgeti(L, 1, a);
        lua_rawgeti(L, 1, b);
        lua_rawseti(L, 1, a);
        lua_rawseti(L, 1, b);
    }

    // Moves t[root] down the heap t[1..last] until neither child is greater.
    void siftDown(int root, int last)
    {
        while (root <= last / 2) {
            int child = 2 * root;
            if (child < last && less(child, child + 1)) {
                ++child;
            }
            if (!less(root, child)) {
                return;
            }
            swap(root, child);
            root = child;
        }
    }

    void sort(int count)
    {
        for (int root = count / 2; root >= 1; --root) {
            siftDown(root, count);
        }
        for (int last = count; last > 1; --last) {
            swap(1, last);
            siftDown(1, last - 1);
        }
    }
};

} // namespace

int boundedTableSort(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    const int count = luaL_getn(L, 1);
    luaL_checkstack(L, 40, "");
    const bool hasComparator = !lua_isnoneornil(L, 2);
    if (hasComparator) {
        luaL_checktype(L, 2, LUA_TFUNCTION);
    }
    lua_settop(L, 2);
    HeapSort heap{L, hasComparator};
    heap.sort(count);
    return 0;
}

} // namespace Scripting
