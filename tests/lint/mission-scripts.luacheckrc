-- What a mission script may see: Lua 5.1 with the base, math, string and table libraries (the
-- game opens no others and removes the coroutine library), the four objects of the script API
-- with exactly their members, and the helpers of missions/library/library.lua.
-- A misspelt helper, API member or library function, or a forgotten local, fails the check.

local function members(list)
    local fields = {}
    for _, name in ipairs(list) do
        fields[name] = {}
    end
    return { fields = fields }
end

local api = {
    msnMgr = members {
        "addMessage", "addHeader", "addQuestItem", "removeQuestItem", "hasQuestItem", "buildChoice",
        "buildLockedChoice", "finalizeChoice", "getChoiceResponse", "endMission", "setEndScreen", "endGame",
        "getDeployStatus", "random", "getDifficulty", "getDiffScale", "rechoice", "checkEveryoneLives",
        "hasLead", "hasMed", "hasEng", "killCrew",
    },
    ship = members {
        "getHealth", "getSensors", "getShields", "getEngineSpeed", "getFood", "getFuel", "getDaysWithoutFood",
        "adjustFood", "adjustFuel", "adjustHealth", "adjustSensors", "adjustShields", "adjustEngineSpeed",
        "addMissionMarker",
    },
    charMgr = members {
        "getCharDetail", "getCharAttr", "getCharName", "getCharColoredName", "getRandomCrewByPronoun",
        "getNominativePronoun", "getObliquePronoun", "getPossesivePronoun", "getGender", "getEng", "getMed",
        "getLead", "getCrewByName", "getCrewTraits", "getCharTrait", "giveMemento", "hasMemento", "randomCrew",
        "leastAttr", "mostAttr", "totalAttr", "crewWithMost", "crewWithLeast", "depCrewLeft", "newCrew",
        "randomCrewIgnoringCrew", "depCrewTotal", "crewOnShipLeft", "crewIsAlive",
    },
    luaMgr = members { "aliveCrewLeft", "unlockAchievement" },
}

-- Every name the library defines for the scripts.
local helpers = {
    "STOPPED", "ENDED", "SET", "run", "say", "head", "blank", "sys", "ask", "askAgain", "cname", "pname", "he",
    "him", "his", "their", "agree", "roll", "check", "lead", "med", "eng", "best", "worst", "anyone", "other", "withTrait", "named",
    "alive", "each", "listed", "countWord", "fallenNames", "lostOnTheWay", "M", "food", "fuel", "hull", "shields", "storm", "sensors", "engine", "has", "give", "take",
    "gift", "giftAll", "lose", "die", "injure", "once", "win", "finish", "research",
}

stds.farwatch_scripts = {
    read_globals = {
        "assert", "error", "getmetatable", "ipairs", "next", "pairs", "pcall", "print", "rawequal", "rawget",
        "rawset", "select", "setmetatable", "tonumber", "tostring", "type", "unpack", "xpcall", "_G", "_VERSION",
        math = members {
            "abs", "ceil", "floor", "fmod", "huge", "max", "min", "modf", "pi", "pow", "random", "randomseed", "sqrt",
            "exp", "log", "log10", "sin", "cos", "tan", "asin", "acos", "atan", "atan2", "deg", "rad", "frexp",
            "ldexp", "sinh", "cosh", "tanh",
        },
        string = members {
            "byte", "char", "find", "format", "gmatch", "gsub", "len", "lower", "match", "rep", "reverse", "sub",
            "upper",
        },
        table = members { "concat", "insert", "maxn", "remove", "sort" },
    },
}

std = "farwatch_scripts"
-- Long narration lines read better whole than broken mid-sentence.
max_line_length = false

-- The library runs before the game's objects exist: it defines the helpers and uses the API
-- only inside them.
files["assets/missions/library/library.lua"] = {
    globals = helpers,
    read_globals = api,
}

-- The scripts call the helpers and the API; only the library sets the run's state.
local scriptGlobals = {}
for name, value in pairs(api) do
    scriptGlobals[name] = value
end
for _, name in ipairs(helpers) do
    scriptGlobals[#scriptGlobals + 1] = name
end
files["assets/missions/lua/"] = {
    read_globals = scriptGlobals,
}
