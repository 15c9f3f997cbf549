#pragma once

#include "missions/scripting/ScriptArguments.h"
#include "missions/scripting/ScriptResults.h"

#include <lua.hpp>

#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

class WorldMutex;

namespace Scripting {

// The world mutex of the state a call came in on (null: calls take no lock).
WorldMutex* worldMutexOf(lua_State* L);
// The gate of the state's bound calls (see ScriptState::enterBoundCall).
bool enterBoundCall(lua_State* L);
void leaveBoundCall(lua_State* L);

// Called by a bound member that found nothing to do (a poll with no news): once the member has
// returned and the world mutex is released, the calling thread sleeps that long before going
// back to the script, so a script waiting in a loop does not burn a core or crowd the main
// thread off the mutex. Scripts see nothing of it but the time.
void pauseAfterCall(int microseconds);

namespace detail {

// Sleeps the pause a member asked for during the call just finished (if any).
void runPauseAfterCall();

// What a bound member-function pointer looks like; const and noexcept members included.
template <class Member>
struct MemberTraits;

template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) noexcept> : MemberTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const noexcept> : MemberTraits<R (C::*)(A...)> {};

// Upvalues of every method closure.
enum MethodUpvalue {
    memberUpvalue = 1,   // full userdata holding the member-function pointer
    metatableUpvalue = 2, // the metatable that marks objects of the bound type
    typeNameUpvalue = 3,
    methodNameUpvalue = 4,
    textLimitUpvalue = 5, // the longest string argument the method takes, in bytes
    methodUpvalueCount = 5,
};

[[noreturn]] void raiseSelfError(lua_State* L);
// Refuses a string argument longer than the method's text limit before anything is copied.
void refuseOverlongText(lua_State* L, int stackIndex, int position);

template <class Parameter>
void checkTextLength(lua_State* L, int stackIndex, int position)
{
    if constexpr (std::is_same_v<Parameter, std::string>) {
        refuseOverlongText(L, stackIndex, position);
    }
}
[[noreturn]] void raiseMethodFailure(lua_State* L, const std::string& message);
// A bound call of an abandoned state: ends the script as a stop, touching nothing.
[[noreturn]] void raiseAbandonedCall(lua_State* L);

// Holds the state's bound-call gate for the span of one call.
class GatePass {
public:
    explicit GatePass(lua_State* state) : L(state) {}
    ~GatePass() { leaveBoundCall(L); }
    GatePass(const GatePass&) = delete;
    GatePass& operator=(const GatePass&) = delete;

private:
    lua_State* L;
};

// Takes the world mutex for the span of one bound call.
class CallLock {
public:
    explicit CallLock(WorldMutex* mutex);
    ~CallLock();
    CallLock(const CallLock&) = delete;
    CallLock& operator=(const CallLock&) = delete;

private:
    WorldMutex* mutex;
};

// The object behind argument 1 ("self"), refused unless it is a userdata of the bound type:
// a dot-call (obj.method(x)) passes x there instead and is reported as such.
template <class T>
T* checkSelf(lua_State* L)
{
    if (lua_type(L, 1) == LUA_TUSERDATA && lua_getmetatable(L, 1)) {
        const bool boundType = lua_rawequal(L, -1, lua_upvalueindex(metatableUpvalue)) != 0;
        lua_pop(L, 1);
        if (boundType) {
            return *static_cast<T**>(lua_touserdata(L, 1));
        }
    }
    raiseSelfError(L);
}

template <class Parameter>
using ArgumentValue = std::remove_cv_t<std::remove_reference_t<Parameter>>;

template <class T, class Member, class... Parameters, std::size_t... I>
int invokeMember(lua_State* L, T* self, Member member, std::tuple<Parameters...>*, std::index_sequence<I...>)
{
    static_assert(((!std::is_lvalue_reference_v<Parameters> ||
                    std::is_const_v<std::remove_reference_t<Parameters>>) && ...),
                  "bound methods take their parameters by value or by const reference");
    using Result = typename MemberTraits<Member>::Result;
    using ResultValue = std::remove_cv_t<std::remove_reference_t<Result>>;

    // Every string's length is checked before any argument is converted, so a refusal leaves
    // no C++ string behind; braced initialisation then converts the arguments left to right,
    // and a refused argument raises its Lua error here, before the lock is taken.
    (checkTextLength<ArgumentValue<Parameters>>(L, static_cast<int>(I) + 2, static_cast<int>(I) + 1), ...);
    std::tuple<ArgumentValue<Parameters>...> arguments{
        ScriptArgument<ArgumentValue<Parameters>>::get(L, static_cast<int>(I) + 2, static_cast<int>(I) + 1)...};

    [[maybe_unused]] std::conditional_t<std::is_void_v<Result>, bool, std::optional<ResultValue>> result{};
    std::optional<std::string> failure;
    if (!enterBoundCall(L)) {
        raiseAbandonedCall(L);
    }
    {
        GatePass pass(L);
        CallLock lock(worldMutexOf(L));
        // Only the member itself runs inside the try: it is game code and never raises a Lua
        // error, so catching everything here cannot swallow one of Lua's own.
        try {
            if constexpr (std::is_void_v<Result>) {
                (self->*member)(std::get<I>(arguments)...);
            } else {
                result.emplace((self->*member)(std::get<I>(arguments)...));
            }
        } catch (const std::exception& error) {
            failure = error.what();
        } catch (...) {
            failure = "unknown C++ exception";
        }
    }
    if (failure) {
        raiseMethodFailure(L, *failure);
    }
    runPauseAfterCall();
    if constexpr (std::is_void_v<Result>) {
        return 0;
    } else {
        ScriptResult<ResultValue>::push(L, *result);
        return 1;
    }
}

// The one Lua entry point of every bound method: T is the bound type, Member the pointer type.
template <class T, class Member>
int callMethod(lua_State* L)
{
    T* self = checkSelf<T>(L);
    const Member member = *static_cast<const Member*>(lua_touserdata(L, lua_upvalueindex(memberUpvalue)));
    using Arguments = typename MemberTraits<Member>::Arguments;
    return invokeMember(L, self, member, static_cast<Arguments*>(nullptr),
                        std::make_index_sequence<std::tuple_size_v<Arguments>>{});
}

// Pushes the closure for one method. Expects the type's metatable at metatableIndex.
template <class T, class Member>
void pushMethod(lua_State* L, int metatableIndex, const std::string& typeName, const std::string& methodName,
                Member member, std::size_t textLimit)
{
    static_assert(std::is_trivially_copyable_v<Member>);
    static_assert(std::is_base_of_v<typename MemberTraits<Member>::Class, T>,
                  "the member must belong to the bound type or one of its bases");
    metatableIndex = metatableIndex < 0 ? lua_gettop(L) + metatableIndex + 1 : metatableIndex;
    new (lua_newuserdata(L, sizeof(Member))) Member(member);
    lua_pushvalue(L, metatableIndex);
    lua_pushlstring(L, typeName.data(), typeName.size());
    lua_pushlstring(L, methodName.data(), methodName.size());
    lua_pushnumber(L, static_cast<lua_Number>(textLimit));
    lua_pushcclosure(L, &callMethod<T, Member>, methodUpvalueCount);
}

} // namespace detail
} // namespace Scripting
