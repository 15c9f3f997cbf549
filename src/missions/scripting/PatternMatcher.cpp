/*
 * Implements Lua 5.1's string.find, match, gmatch and gsub on a recursive backtracking matcher
 * that counts every step, so a pending stop can end a long match. Each entry point fills a
 * MatchState with the subject, the pattern's end and zeroed counters, then calls match at
 * successive start positions. match walks the pattern, recursing for quantifiers and captures, and
 * returns the end of the matched text or null. The captures recorded in the MatchState are then
 * pushed as results or spliced into gsub's buffer.
 */
#include "missions/scripting/PatternMatcher.h"

#include "missions/scripting/StopEnforcement.h"

#include <cctype>
#include <cstddef>
#include <cstring>

namespace Scripting {

namespace {

constexpr char escape = '%';
constexpr const char* specials = "^$*+?.([%-";
constexpr int maxCaptures = 32;
// The deepest nesting of match calls allowed before 'pattern too complex' is raised.
constexpr int maxDepth = 200;
// A capture's len holds its byte length once closed, or one of these two negative markers: a
// position capture '()' or a capture still open.
constexpr int capturePosition = -2;
constexpr int captureUnfinished = -1;
// Steps between two looks at the stop request.
constexpr unsigned matchStopCheckInterval = 1u << 14;

// One capture: where it starts in the subject, and its length or marker.
struct Capture {
    const char* init;
    std::ptrdiff_t len;
};

// State of one call: level is the number of captures opened, depth the current match recursion,
// steps the count toward the next stop check. Level and depth are reset before each start
// position, but steps only in prepare, so the stop check spans the whole call.
struct MatchState {
    lua_State* L;
    const char* sourceInit;
    const char* sourceEnd;
    const char* patternEnd;
    int level;
    int depth;
    unsigned steps;
    Capture capture[maxCaptures];
};

int uchar(char c)
{
    // Bytes are taken unsigned so codes above 127 compare as 128 to 255 and are valid input to the
    // <cctype> functions.
    return static_cast<unsigned char>(c);
}

void step(MatchState& ms)
{
    // raiseStopIfDue is consulted on every 16384th step of the whole call; between checks a step
    // costs one increment.
    if (++ms.steps % matchStopCheckInterval == 0) {
        raiseStopIfDue(ms.L);
    }
}

int checkCapture(MatchState& ms, int l)
{
    // l arrives as the digit character, so '%1' becomes index 0. An index past the opened
    // captures, or one that is still open, is an error.
    l -= '1';
    if (l < 0 || l >= ms.level || ms.capture[l].len == captureUnfinished) {
        return luaL_error(ms.L, "invalid capture index");
    }
    return l;
}

int captureToClose(MatchState& ms)
{
    // Searches from the innermost capture outwards for the last one still open, so ')' closes
    // captures in nesting order; with none open, the ')' is unbalanced.
    int level = ms.level;
    for (level--; level >= 0; level--) {
        if (ms.capture[level].len == captureUnfinished) {
            return level;
        }
    }
    return luaL_error(ms.L, "invalid pattern capture");
}

const char* classEnd(MatchState& ms, const char* p)
{
    // Returns the pattern position just past one single-character class: a plain character, '%x',
    // or a whole bracket set.
    const char c = *p++;
    if (c == escape) {
        if (p == ms.patternEnd) {
            luaL_error(ms.L, "malformed pattern (ends with '%%')");
        }
        return p + 1;
    }
    if (c == '[') {
        if (p < ms.patternEnd && *p == '^') {
            p++;
        }
        do { // the first character of a set is taken as it is, so "[]]" works
            if (p == ms.patternEnd) {
                luaL_error(ms.L, "malformed pattern (missing ']')");
            }
            // A '%' inside a set escapes the next character, so '%]' does not end the set.
            if (*(p++) == escape && p < ms.patternEnd) {
                p++;
            }
        } while (p == ms.patternEnd || *p != ']');
        return p + 1;
    }
    return p;
}

bool matchClass(int c, int cl)
{
    bool result;
    // Lower-casing the class letter lets '%D' share the '%d' test; the upper-case form is negated
    // at the end.
    switch (std::tolower(cl)) {
    case 'a': result = std::isalpha(c); break;
    case 'c': result = std::iscntrl(c); break;
    case 'd': result = std::isdigit(c); break;
    case 'l': result = std::islower(c); break;
    case 'p': result = std::ispunct(c); break;
    case 's': result = std::isspace(c); break;
    case 'u': result = std::isupper(c); break;
    case 'w': result = std::isalnum(c); break;
    case 'x': result = std::isxdigit(c); break;
    case 'z': result = (c == 0); break;
    // Any other escaped character matches itself, so '%.' matches only a dot.
    default: return cl == c;
    }
    return std::isupper(cl) ? !result : result;
}

// p points at '[', ec at the closing ']'.
bool matchBracketClass(int c, const char* p, const char* ec)
{
    // A leading '^' inverts the set: sig is what a hit returns, and its negation is returned when
    // nothing in the set matches.
    bool sig = true;
    if (*(p + 1) == '^') {
        sig = false;
        p++;
    }
    while (++p < ec) {
        if (*p == escape) {
            p++;
            if (matchClass(c, uchar(*p))) {
                return sig;
            }
        } else if (*(p + 1) == '-' && p + 2 < ec) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p)) {
                return sig;
            }
        } else if (uchar(*p) == c) {
            return sig;
        }
    }
    return !sig;
}

bool singleMatch(int c, const char* p, const char* ep)
{
    // ep is classEnd's result, one past the class, so ep - 1 is a set's closing ']'.
    switch (*p) {
    case '.': return true;
    case escape: return matchClass(c, uchar(*(p + 1)));
    case '[': return matchBracketClass(c, p, ep - 1);
    default: return uchar(*p) == c;
    }
}

const char* match(MatchState& ms, const char* s, const char* p);

const char* matchBalance(MatchState& ms, const char* s, const char* p)
{
    // '%b' needs two characters after it, the opening and the closing delimiter.
    if (p + 1 >= ms.patternEnd) {
        luaL_error(ms.L, "unbalanced pattern");
    }
    if (s >= ms.sourceEnd || *s != *p) {
        return nullptr;
    }
    const char open = *p;
    const char close = *(p + 1);
    int depth = 1;
    // Counts nesting, so '%b()' on '(a(b))c' ends after the second ')' and returns the position of
    // 'c'.
    while (++s < ms.sourceEnd) {
        if (*s == close) {
            if (--depth == 0) {
                return s + 1;
            }
        } else if (*s == open) {
            depth++;
        }
    }
    return nullptr;
}

const char* maxExpand(MatchState& ms, const char* s, const char* p, const char* ep)
{
    // Counts how many bytes in a row match the class, then backtracks: the rest of the pattern is
    // tried after i repetitions, for i down to zero.
    std::ptrdiff_t i = 0;
    while (s + i < ms.sourceEnd && singleMatch(uchar(*(s + i)), p, ep)) {
        i++;
    }
    while (i >= 0) { // try with the most repetitions first, then fewer
        step(ms);
        const char* result = match(ms, s + i, ep + 1);
        if (result) {
            return result;
        }
        i--;
    }
    return nullptr;
}

const char* minExpand(MatchState& ms, const char* s, const char* p, const char* ep)
{
    // The lazy counterpart of maxExpand: the rest of the pattern is tried first, and one more byte
    // is consumed only when that fails.
    for (;;) {
        step(ms);
        const char* result = match(ms, s, ep + 1);
        if (result) {
            return result;
        }
        if (s < ms.sourceEnd && singleMatch(uchar(*s), p, ep)) {
            s++;
        } else {
            return nullptr;
        }
    }
}

const char* startCapture(MatchState& ms, const char* s, const char* p, int what)
{
    const int level = ms.level;
    // At most 32 captures, open or closed, fit in one match.
    if (level >= maxCaptures) {
        luaL_error(ms.L, "too many captures");
    }
    ms.capture[level].init = s;
    ms.capture[level].len = what;
    ms.level = level + 1;
    const char* result = match(ms, s, p);
    // On failure the capture is dropped, so a backtracking caller sees the level it had before.
    if (!result) {
        ms.level--;
    }
    return result;
}

const char* endCapture(MatchState& ms, const char* s, const char* p)
{
    const int l = captureToClose(ms);
    // The length is the distance from the capture's start to the current subject position.
    ms.capture[l].len = s - ms.capture[l].init;
    const char* result = match(ms, s, p);
    if (!result) {
        // Reopening the capture on failure lets another alternative close it at a different
        // position.
        ms.capture[l].len = captureUnfinished;
    }
    return result;
}

const char* matchCapture(MatchState& ms, const char* s, int l)
{
    l = checkCapture(ms, l);
    const std::size_t len = static_cast<std::size_t>(ms.capture[l].len);
    // A back reference must fit in the remaining subject and match the captured bytes exactly.
    if (static_cast<std::size_t>(ms.sourceEnd - s) >= len && std::memcmp(ms.capture[l].init, s, len) == 0) {
        return s + len;
    }
    return nullptr;
}

// Keeps the matcher's recursion depth for the span of one level.
class Depth {
public:
    // Counts match's recursion while one call is on the stack; past 200 levels the match is
    // refused with 'pattern too complex'.
    explicit Depth(MatchState& state) : ms(state)
    {
        if (++ms.depth > maxDepth) {
            luaL_error(ms.L, "pattern too complex");
        }
    }
    ~Depth() { ms.depth--; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    MatchState& ms;
};

const char* match(MatchState& ms, const char* s, const char* p)
{
    const Depth depth(ms);
    for (;;) {
        step(ms);
        // Reaching the pattern's end means everything matched, and s is the end of the matched
        // text.
        if (p == ms.patternEnd) {
            return s;
        }
        switch (*p) {
        case '(':
            // '()' is a position capture and consumes nothing but the two parentheses of the
            // pattern.
            if (p + 1 < ms.patternEnd && *(p + 1) == ')') {
                return startCapture(ms, s, p + 2, capturePosition);
            }
            return startCapture(ms, s, p + 1, captureUnfinished);
        case ')':
            return endCapture(ms, s, p + 1);
        case escape:
            if (p + 1 < ms.patternEnd && *(p + 1) == 'b') {
                s = matchBalance(ms, s, p + 2);
                if (!s) {
                    return nullptr;
                }
                // Skips the '%', the 'b' and the two delimiters.
                p += 4;
                continue;
            }
            if (p + 1 < ms.patternEnd && *(p + 1) == 'f') {
                p += 2;
                if (p == ms.patternEnd || *p != '[') {
                    luaL_error(ms.L, "missing '[' after '%%f' in pattern");
                }
                const char* ep = classEnd(ms, p);
                // At the subject's start the previous byte counts as 0, and at its end the current
                // byte does, so '%f[%w]' matches before a word that opens the subject.
                const int previous = (s == ms.sourceInit) ? 0 : uchar(*(s - 1));
                const int current = (s < ms.sourceEnd) ? uchar(*s) : 0;
                // A frontier matches where the previous byte is outside the set and the current
                // one is inside; it consumes no subject.
                if (matchBracketClass(previous, p, ep - 1) || !matchBracketClass(current, p, ep - 1)) {
                    return nullptr;
                }
                p = ep;
                continue;
            }
            if (p + 1 < ms.patternEnd && std::isdigit(uchar(*(p + 1)))) {
                s = matchCapture(ms, s, uchar(*(p + 1)));
                if (!s) {
                    return nullptr;
                }
                p += 2;
                continue;
            }
            // Any other '%' escape is a character class, handled below.
            break;
        case '$':
            // '$' anchors only as the pattern's last character; elsewhere it falls through and
            // matches a literal '$'.
            if (p + 1 == ms.patternEnd) {
                return (s == ms.sourceEnd) ? s : nullptr;
            }
            break;
        default:
            break;
        }
        // A single character class, perhaps with a quantifier.
        const char* ep = classEnd(ms, p);
        const bool matched = s < ms.sourceEnd && singleMatch(uchar(*s), p, ep);
        // The byte after the class decides the quantifier; at the pattern's end there is none.
        const char quantifier = ep < ms.patternEnd ? *ep : '\0';
        switch (quantifier) {
        case '?': {
            if (matched) {
                // '?' first tries the rest after consuming this byte, then without it.
                const char* result = match(ms, s + 1, ep + 1);
                if (result) {
                    return result;
                }
            }
            p = ep + 1;
            continue;
        }
        case '*':
            return maxExpand(ms, s, p, ep);
        case '+':
            // '+' needs one match here, then behaves as '*' from the next byte.
            return matched ? maxExpand(ms, s + 1, p, ep) : nullptr;
        case '-':
            return minExpand(ms, s, p, ep);
        default:
            // With no quantifier, the byte must match, and both positions advance by one.
            if (!matched) {
                return nullptr;
            }
            s++;
            p = ep;
            continue;
        }
    }
}

void pushOneCapture(MatchState& ms, int i, const char* s, const char* e)
{
    // Index 0 with no captures yields the whole match. Any other index beyond the captures is an
    // error, which gsub's '%1' to '%9' can reach.
    if (i >= ms.level) {
        if (i == 0) { // no captures: the whole match
            lua_pushlstring(ms.L, s, static_cast<std::size_t>(e - s));
        } else {
            luaL_error(ms.L, "invalid capture index");
        }
        return;
    }
    const std::ptrdiff_t l = ms.capture[i].len;
    if (l == captureUnfinished) {
        luaL_error(ms.L, "unfinished capture");
    }
    if (l == capturePosition) {
        // A position capture pushes the 1-based subject offset where it stood; '()' before the 'b'
        // of 'abc' gives 2.
        lua_pushinteger(ms.L, ms.capture[i].init - ms.sourceInit + 1);
    } else {
        lua_pushlstring(ms.L, ms.capture[i].init, static_cast<std::size_t>(l));
    }
}

int pushCaptures(MatchState& ms, const char* s, const char* e)
{
    // With no captures and a match span given, one value, the whole match, is pushed. find passes
    // null spans, so it adds only the explicit captures.
    const int levels = (ms.level == 0 && s) ? 1 : ms.level;
    luaL_checkstack(ms.L, levels, "too many captures");
    for (int i = 0; i < levels; i++) {
        pushOneCapture(ms, i, s, e);
    }
    return levels;
}

// Lua 5.1 reads a pattern as a C string: it ends at its first zero byte.
const char* patternEnd(const char* p, std::size_t length)
{
    // The pattern stops at its first zero byte, so any text after that byte is ignored.
    const void* zero = std::memchr(p, '\0', length);
    return zero ? static_cast<const char*>(zero) : p + length;
}

void prepare(MatchState& ms, lua_State* L, const char* s, std::size_t ls, const char* p, std::size_t lp)
{
    ms.L = L;
    ms.sourceInit = s;
    ms.sourceEnd = s + ls;
    ms.patternEnd = patternEnd(p, lp);
    ms.level = 0;
    ms.depth = 0;
    ms.steps = 0;
}

std::ptrdiff_t relativePosition(std::ptrdiff_t position, std::size_t length)
{
    // Negative positions count from the end, so -1 is the last byte and -3 with length 10 becomes
    // 8; anything still below zero becomes 0.
    if (position < 0) {
        position += static_cast<std::ptrdiff_t>(length) + 1;
    }
    return position >= 0 ? position : 0;
}

// A plain search for a substring, looking at the stop now and then.
const char* findPlain(lua_State* L, const char* s, std::size_t ls, const char* p, std::size_t lp)
{
    // An empty needle is found at the first position.
    if (lp == 0) {
        return s;
    }
    if (lp > ls) {
        return nullptr;
    }
    const char* last = s + (ls - lp);
    unsigned steps = 0;
    for (const char* at = s; at <= last; at++) {
        // memchr skips to the next occurrence of the needle's first byte, searching no further
        // than the last position where the needle still fits.
        at = static_cast<const char*>(std::memchr(at, *p, static_cast<std::size_t>(last - at) + 1));
        if (!at) {
            return nullptr;
        }
        if (std::memcmp(at + 1, p + 1, lp - 1) == 0) {
            return at;
        }
        // Only candidate positions are counted, since each one costs a memcmp of the needle.
        if (++steps % matchStopCheckInterval == 0) {
            raiseStopIfDue(L);
        }
    }
    return nullptr;
}

bool hasSpecials(const char* p, std::size_t lp)
{
    const char* end = patternEnd(p, lp);
    for (const char* at = p; at < end; at++) {
        if (std::strchr(specials, *at)) {
            return true;
        }
    }
    return false;
}

int findOrMatch(lua_State* L, bool find)
{
    std::size_t ls = 0;
    std::size_t lp = 0;
    const char* s = luaL_checklstring(L, 1, &ls);
    const char* p = luaL_checklstring(L, 2, &lp);
    // Converted to a 0-based offset and clamped into 0..ls, so a start of 0 or -20 begins at the
    // first byte, and a start past the end lands on the end.
    std::ptrdiff_t init = relativePosition(luaL_optinteger(L, 3, 1), ls) - 1;
    if (init < 0) {
        init = 0;
    } else if (static_cast<std::size_t>(init) > ls) {
        init = static_cast<std::ptrdiff_t>(ls);
    }
    // The plain search is used when the fourth argument is true or the pattern has no special
    // character. A leading '^' counts as special, so such a pattern goes to the matcher.
    if (find && (lua_toboolean(L, 4) || !hasSpecials(p, lp))) {
        const char* found = findPlain(L, s + init, ls - static_cast<std::size_t>(init), p, lp);
        if (found) {
            // Results are 1-based and inclusive: 'll' in 'hello' is found at offset 2 and gives 3
            // and 4.
            lua_pushinteger(L, found - s + 1);
            lua_pushinteger(L, found - s + static_cast<std::ptrdiff_t>(lp));
            return 2;
        }
    } else {
        MatchState ms;
        // '^' anchors the match to the start position: it is removed from the pattern, and only
        // one start is tried.
        const bool anchor = lp > 0 && *p == '^';
        if (anchor) {
            p++;
            lp--;
        }
        const char* s1 = s + init;
        prepare(ms, L, s, ls, p, lp);
        do {
            // Each start position begins with no captures. The loop also tries the position just
            // past the end, where an empty pattern still matches.
            ms.level = 0;
            ms.depth = 0;
            const char* e = match(ms, s1, p);
            if (e) {
                if (find) {
                    // find returns the start and end of the match, followed only by the explicit
                    // captures.
                    lua_pushinteger(L, s1 - s + 1);
                    lua_pushinteger(L, e - s);
                    return pushCaptures(ms, nullptr, nullptr) + 2;
                }
                return pushCaptures(ms, s1, e);
            }
        } while (s1++ < ms.sourceEnd && !anchor);
    }
    lua_pushnil(L);
    return 1;
}

int stringFind(lua_State* L)
{
    return findOrMatch(L, true);
}

int stringMatch(lua_State* L)
{
    return findOrMatch(L, false);
}

int gmatchStep(lua_State* L)
{
    std::size_t ls = 0;
    std::size_t lp = 0;
    // The subject, the pattern and the next start offset live in the closure's three upvalues, set
    // up by stringGmatch.
    const char* s = lua_tolstring(L, lua_upvalueindex(1), &ls);
    const char* p = lua_tolstring(L, lua_upvalueindex(2), &lp);
    const lua_Integer start = lua_tointeger(L, lua_upvalueindex(3));
    // Once the offset is past the subject's end the iterator returns nothing, which ends a for
    // loop.
    if (start < 0 || static_cast<std::size_t>(start) > ls) {
        return 0;
    }
    MatchState ms;
    prepare(ms, L, s, ls, p, lp);
    // Unlike find and match, this does not strip a leading '^', so match reads it as an ordinary
    // character.
    for (const char* src = s + start; src <= ms.sourceEnd; src++) {
        ms.level = 0;
        ms.depth = 0;
        const char* e = match(ms, src, p);
        if (e) {
            // The next call resumes where this match ended; for 'a*' on 'baa', the calls yield ''
            // at offset 0, then 'aa', then '' at the end, and then nothing.
            lua_Integer next = e - s;
            if (e == src) {
                next++; // an empty match: go on one character later
            }
            lua_pushinteger(L, next);
            lua_replace(L, lua_upvalueindex(3));
            return pushCaptures(ms, src, e);
        }
    }
    return 0;
}

int stringGmatch(lua_State* L)
{
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    // Extra arguments are dropped so the two strings become upvalues 1 and 2, with 0 as the first
    // start offset.
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, gmatchStep, 3);
    return 1;
}

void addReplacementString(MatchState& ms, luaL_Buffer& b, const char* s, const char* e)
{
    std::size_t l = 0;
    // The replacement is argument 3: '%0' becomes the whole match, '%1' to '%9' the captures, and
    // '%' before any other character that character.
    const char* news = lua_tolstring(ms.L, 3, &l);
    for (std::size_t i = 0; i < l; i++) {
        if (news[i] != escape) {
            luaL_addchar(&b, news[i]);
            continue;
        }
        i++; // the character after '%'
        if (i >= l) {
            luaL_addchar(&b, '\0'); // a '%' at the very end: Lua 5.1 adds the string's terminating zero
        } else if (!std::isdigit(uchar(news[i]))) {
            luaL_addchar(&b, news[i]);
        } else if (news[i] == '0') {
            luaL_addlstring(&b, s, static_cast<std::size_t>(e - s));
        } else {
            // With no captures, '%1' names index 0 and so gives the whole match.
            pushOneCapture(ms, news[i] - '1', s, e);
            luaL_addvalue(&b);
        }
    }
}

void addReplacement(MatchState& ms, luaL_Buffer& b, const char* s, const char* e)
{
    lua_State* L = ms.L;
    // A function is called with the captures, and a table is indexed by the first capture or the
    // whole match. Their result, unless nil or false, must be a string or a number.
    switch (lua_type(L, 3)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        addReplacementString(ms, b, s, e);
        return;
    case LUA_TFUNCTION: {
        lua_pushvalue(L, 3);
        const int n = pushCaptures(ms, s, e);
        lua_call(L, n, 1);
        break;
    }
    case LUA_TTABLE:
        pushOneCapture(ms, 0, s, e);
        lua_gettable(L, 3);
        break;
    default:
        break;
    }
    if (!lua_toboolean(L, -1)) { // nil or false: keep the original text
        lua_pop(L, 1);
        lua_pushlstring(L, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    luaL_addvalue(&b);
}

int stringGsub(lua_State* L)
{
    std::size_t srcl = 0;
    std::size_t lp = 0;
    const char* src = luaL_checklstring(L, 1, &srcl);
    const char* p = luaL_checklstring(L, 2, &lp);
    const int tr = lua_type(L, 3);
    // By default there is at most one more replacement than the subject has bytes, enough for an
    // empty match at every position.
    const int maxReplacements = luaL_optint(L, 4, static_cast<int>(srcl + 1));
    const bool anchor = lp > 0 && *p == '^';
    if (anchor) {
        p++;
        lp--;
    }
    luaL_argcheck(L, tr == LUA_TNUMBER || tr == LUA_TSTRING || tr == LUA_TFUNCTION || tr == LUA_TTABLE, 3,
                  "string/function/table expected");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    MatchState ms;
    prepare(ms, L, src, srcl, p, lp);
    int n = 0;
    while (n < maxReplacements) {
        ms.level = 0;
        ms.depth = 0;
        const char* e = match(ms, src, p);
        if (e) {
            n++;
            addReplacement(ms, b, src, e);
        }
        // A non-empty match moves past itself. Otherwise one subject byte is copied unchanged and
        // matching resumes after it, so gsub('ab', '', '-') gives '-a-b-' and 3.
        if (e && e > src) {
            src = e;
        } else if (src < ms.sourceEnd) {
            luaL_addchar(&b, *src++);
        } else {
            break;
        }
        // An anchored pattern is tried at the subject's start only.
        if (anchor) {
            break;
        }
    }
    // Whatever is left after the last try is copied as it is.
    luaL_addlstring(&b, src, static_cast<std::size_t>(ms.sourceEnd - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, n);
    return 2;
}

} // namespace

void installPatternFunctions(lua_State* L)
{
    const luaL_Reg functions[] = {
        {"find", stringFind},
        {"match", stringMatch},
        {"gmatch", stringGmatch},
        {"gsub", stringGsub},
    };
    // Replaces the entries of the global string table in place.
    lua_getglobal(L, LUA_STRLIBNAME);
    for (const luaL_Reg& function : functions) {
        lua_pushcfunction(L, function.func);
        lua_setfield(L, -2, function.name);
    }
    // Lua 5.1 built with its compatibility options keeps gmatch's old name, gfind, bound to its
    // own matcher, which no stop reaches and whose recursion a long pattern takes past the end
    // of the thread's stack; where the old name exists it answers with ours.
    lua_getfield(L, -1, "gfind");
    const bool hasOldName = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (hasOldName) {
        lua_pushcfunction(L, stringGmatch);
        lua_setfield(L, -2, "gfind");
    }
    // Pops the string table, leaving the stack as it was.
    lua_pop(L, 1);
}

} // namespace Scripting
