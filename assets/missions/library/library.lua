-- Helpers shared by every mission script. This file runs in each mission's fresh Lua state
-- before the game's objects (msnMgr, charMgr, luaMgr, ship) exist, so it only defines
-- functions and values; the mission script that follows calls them.
--
-- Every mission script has the form:  return run(function() ... end)

-- The error value that ends a mission script quietly once the mission has stopped.
STOPPED = setmetatable({}, { __tostring = function() return "mission stopped" end })

-- Set by finish, win and lose: the mission has been ended.
ENDED = nil

-- The number of the last choice set offered (the first set is 0).
SET = -1

-- Runs the mission's body. A body that returns without ending the mission ends it as
-- completed; a stopped mission returns quietly; any other error is raised again.
function run(body)
    -- A crew asleep for want of food is woken to land; the scene starts from that.
    if has("starvation_cryo_active") and msnMgr:hasLead() then
        say("You wake a farwatch from the cryo pods. They go down thin and slow.")
    end
    local ok, err = pcall(body)
    if not ok then
        if err == STOPPED then
            return 0
        end
        error(err, 0)
    end
    if not ENDED then
        finish()
    end
    return 0
end

-- Once the mission has ended nothing more of it may happen: a helper that would show, ask,
-- give or take anything stops the script quietly instead, so a scene that goes on after its
-- farwatch is gone (or after the game is lost) never speaks to or for the dead.
local function stillRunning()
    if ENDED then error(STOPPED, 0) end
end

-- Text -----------------------------------------------------------------------------------

function say(t)
    stillRunning()
    msnMgr:addMessage(t)
end
function head(t)
    stillRunning()
    msnMgr:addHeader(t)
end
function blank() say(" ") end
function sys(tag, t) say("[" .. tag .. "] " .. t) end

-- Choices --------------------------------------------------------------------------------

local function awaitAnswer(set)
    while msnMgr:getDeployStatus() do
        local answer = msnMgr:getChoiceResponse(set)
        if answer >= 0 then
            return answer + 1
        end
    end
    error(STOPPED, 0)
end

-- opts: a list of option texts, or of {text = ..., locked = true}. Answers the chosen
-- option, counted from 1.
function ask(opts)
    stillRunning()
    for _, option in ipairs(opts) do
        if type(option) == "table" then
            if option.locked then
                msnMgr:buildLockedChoice(option.text)
            else
                msnMgr:buildChoice(option.text)
            end
        else
            msnMgr:buildChoice(option)
        end
    end
    msnMgr:finalizeChoice()
    SET = SET + 1
    return awaitAnswer(SET)
end

-- Offers the last set again with the option chosen before disabled.
function askAgain()
    stillRunning()
    msnMgr:rechoice(SET)
    SET = SET + 1
    return awaitAnswer(SET)
end

-- Crew -----------------------------------------------------------------------------------

function cname(n) return charMgr:getCharColoredName(n) end
function pname(n) return charMgr:getCharName(n) end
-- The crew API gives a pronoun in its holder's colour ("<c=r,g,b>Hers</c>"); a helper reworks
-- the word inside the tag so the colour stays. The crew files and the crew creator write
-- pronouns in either case, and a member without any reads "They": a pronoun stands inside a
-- sentence here, so it is always lower case.
local function reword(coloured, change)
    local open, word, close = coloured:match("^(<c=[^>]*>)(.-)(</c>)$")
    if open == nil then return change(coloured) end
    return open .. change(word) .. close
end

-- The subject ("he", "she", "they", "xe") and object ("him", "her", "them", "xem") pronouns.
function he(n) return reword(charMgr:getNominativePronoun(n), string.lower) end
function him(n) return reword(charMgr:getObliquePronoun(n), string.lower) end
-- The independent possessive ("his", "hers", "theirs", "xyrs"): "the choice is hers". Never
-- before a noun: that is their(n).
function his(n) return reword(charMgr:getPossesivePronoun(n), string.lower) end

-- The possessive before a noun ("his", "her", "their", "xyr"): "her steps". Made from the
-- independent form, which a crew file may spell freely: a form ending in "rs" drops its "s"
-- ("hers" -> "her", "zirs" -> "zir", "faers" -> "faer"); any other ("his", "its", "vis") is
-- already both.
function their(n)
    return reword(charMgr:getPossesivePronoun(n), function(word)
        word = word:lower()
        if word:match("rs$") then return word:sub(1, -2) end
        return word
    end)
end

-- A present-tense verb after he(n): "they" takes the plural form, every other subject pronoun
-- (he, she, xe, zie, ...) the singular one.
--   he(x) .. " " .. agree(x, "slams", "slam") .. " into the hull"
--   -> "she slams into the hull", "they slam into the hull", "xe slams into the hull"
function agree(n, singular, plural)
    local word = charMgr:getNominativePronoun(n):gsub("<[^>]*>", ""):lower()
    if word == "they" then return plural end
    return singular
end

function roll() return msnMgr:random() % 6 end

-- attr is "social", "physical" or "mental"; good and bad are lists of traits worth +2 / -2.
function check(n, attr, dc, good, bad)
    local value = charMgr:getCharAttr(n, attr) + roll()
    for _, trait in ipairs(good or {}) do
        if charMgr:getCharTrait(n, trait) then value = value + 2 end
    end
    for _, trait in ipairs(bad or {}) do
        if charMgr:getCharTrait(n, trait) then value = value - 2 end
    end
    return value >= dc
end

function lead() return charMgr:getLead() end
function med() return charMgr:getMed() end
function eng() return charMgr:getEng() end
function best(a) return charMgr:crewWithMost(a) end
function worst(a) return charMgr:crewWithLeast(a) end
function anyone() return charMgr:randomCrew() end
function other(n) return charMgr:randomCrewIgnoringCrew(n) end
function withTrait(t) return charMgr:getCrewTraits(t) end
function named(s) return charMgr:getCrewByName(s) end

function alive() return #luaMgr:aliveCrewLeft() end
function each(f)
    for _, n in ipairs(luaMgr:aliveCrewLeft()) do
        f(n)
    end
end

-- "A", "A and B", "A, B and C".
function listed(words)
    if #words < 2 then return words[1] or "" end
    return table.concat(words, ", ", 1, #words - 1) .. " and " .. words[#words]
end

local COUNT_WORDS = { "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten" }

-- A count at the start of a sentence: "One", "Two", ... "Ten", then digits.
function countWord(n) return COUNT_WORDS[n] or tostring(n) end

-- The coloured names of the landing party's dead, in party order.
function fallenNames()
    local fallen = {}
    for n = 0, charMgr:depCrewTotal() - 1 do
        if not charMgr:crewIsAlive(n) then fallen[#fallen + 1] = cname(n) end
    end
    return fallen
end

-- At a landfall the whole living crew comes down, so those lost on the way can be counted, not
-- named: the seats the Duvi set out with, and Darud and Devav if they joined, less everyone who
-- landed.
function lostOnTheWay()
    local joined = (has("darud_joined") and 1 or 0) + (has("devav_joined") and 1 or 0)
    return M() + joined - charMgr:depCrewTotal()
end

-- Ship and stores ----------------------------------------------------------------------------

local function signed(x)
    if x >= 0 then return "+" .. x end
    return tostring(x)
end

function M() return msnMgr:getDiffScale(8, 6, 4) end

function food(x)
    stillRunning()
    ship:adjustFood(x)
    sys("STORES", "Food " .. signed(x))
end

function fuel(x)
    stillRunning()
    ship:adjustFuel(x)
    sys("TANKS", "Fuel " .. signed(x))
end

function hull(x)
    stillRunning()
    ship:adjustHealth(x)
    sys("HULL", "Hull " .. signed(x))
    if ship:getHealth() <= 0 then
        lose("end_lost_hull.png")
    end
end

function shields(x)
    stillRunning()
    ship:adjustShields(x)
    sys("SHIELDS", "Shields " .. signed(x))
end

function storm(x)
    stillRunning()
    local damage = x
    if ship:getShields() >= 120 then
        damage = math.floor(x / 2)
    end
    hull(-damage)
    shields(-5)
end

function sensors(x, why)
    stillRunning()
    ship:adjustSensors(x, why)
    sys("SENSORS", "Sensors " .. signed(x))
end

function engine(x, why)
    stillRunning()
    ship:adjustEngineSpeed(x, why)
    sys("ENGINE", "Engine " .. signed(x))
end

-- Quest items and mementos -----------------------------------------------------------------

function has(i) return msnMgr:hasQuestItem(i) end
function give(i)
    stillRunning()
    msnMgr:addQuestItem(i)
end
function take(i)
    stillRunning()
    msnMgr:removeQuestItem(i)
end

function gift(n, m)
    stillRunning()
    if not charMgr:hasMemento(n, m) then
        charMgr:giveMemento(n, m)
    end
end

function giftAll(m)
    each(function(n) gift(n, m) end)
end

-- Deaths and endings -----------------------------------------------------------------------

function lose(screen)
    stillRunning()
    msnMgr:setEndScreen(screen)
    msnMgr:endGame(false)
    ENDED = true
end

-- The line that tells a death, beside it: the death text, which names the dead as
-- "<charName>", with the coloured name filled in.
local function toldDeath(n, text)
    local name = cname(n)
    local line, named = text:gsub("<charName>", function() return name end)
    if named == 0 then line = name .. " is dead." end
    return "[LOST] " .. line
end

-- Kills farwatch member n with the death text `text` (see toldDeath), told in one line. When
-- nobody is left on the ship either, the game is lost with `screen` (the silence by default).
-- When only the farwatch is gone, one closing line is said and the mission ends left open, so
-- the world stays on the map for another farwatch and a story goes on from it. Either way the
-- script stops here: nothing of the scene that follows happens.
function die(n, text, screen)
    stillRunning()
    if not charMgr:crewIsAlive(n) then return end
    say(toldDeath(n, text))
    msnMgr:killCrew(n, text)
    if not charMgr:crewOnShipLeft() then
        lose(screen or "end_lost_silence.png")
        error(STOPPED, 0)
    end
    if alive() == 0 then
        say("The Duvi calls the farwatch until the channel is only static. The world below waits "
            .. "for whoever goes down next.")
        finish(false)
        error(STOPPED, 0)
    end
end

-- A wound that may kill: the medical cache saves n once; without it n dies as die() tells.
function injure(n, text, screen)
    stillRunning()
    if has("med_cache") then
        take("med_cache")
        sys("MEDICAL", "The medical cache keeps " .. cname(n) .. " alive.")
    else
        die(n, text, screen)
    end
end

function once(id)
    stillRunning()
    if not has("ach_" .. id) then
        luaMgr:unlockAchievement(id)
        give("ach_" .. id)
    end
end

function win(screen, id)
    stillRunning()
    once(id)
    msnMgr:checkEveryoneLives()
    msnMgr:setEndScreen(screen)
    msnMgr:endGame(true)
    ENDED = true
end

function finish(done)
    stillRunning()
    msnMgr:endMission(done ~= false)
    ENDED = true
end

-- Dovir's research ---------------------------------------------------------------------------

local RESEARCH = {
    blackhole = {
        { id = "dovir_blackhole_research_0", number = 1,
          question = "How far does a dark mass bend the light behind it?",
          answer = "Lensing tables: the sky behind a dark mass can be corrected.",
          benefit = function() sensors(0.5, "lensing correction") end },
        { id = "dovir_blackhole_research_1", number = 2,
          question = "Does space turn with the dark as it spins?",
          answer = "It does: frame dragging, and a ship can use it as a slingshot.",
          benefit = function() engine(0.004, "frame-drag slingshot") end },
    },
    neutronstar = {
        { id = "dovir_neutronstar_research_0", number = 3,
          question = "Can a dead star's pulse be a clock to steer by?",
          answer = "Pulsar timing: a clock steady enough to navigate by.",
          benefit = function() sensors(0.5, "pulsar timing") end },
        { id = "dovir_neutronstar_research_1", number = 4,
          question = "What shape is the field that makes the pulse?",
          answer = "A field model of the star, and with it a better shield pattern.",
          benefit = function() shields(15) end },
    },
    coronalmassejection = {
        { id = "dovir_coronalmassejection_research_0", number = 5,
          question = "Can a star's storm be seen before it breaks?",
          answer = "Front prediction: the storm shows itself hours before it breaks.",
          benefit = function() shields(10) end },
        { id = "dovir_coronalmassejection_research_1", number = 6,
          question = "Can a ship ride the storm instead of hiding?",
          answer = "Plasma sailing: the storm can carry a ship that sets its fields right.",
          benefit = function() engine(0.003, "plasma sail") end },
    },
    transsolarobject = {
        { id = "dovir_transsolarobject_research_0", number = 7,
          question = "Is the Wanderer from another sun?",
          answer = "Yes. Its path is open: it is only passing through.",
          benefit = function() sensors(0.25, "Wanderer tracking") end },
        { id = "dovir_transsolarobject_research_1", number = 8,
          question = "Where has it been?",
          answer = "Traced back, its last pass crossed the Drake 77 system.",
          benefit = function() fuel(8) end },
        { id = "dovir_transsolarobject_research_2", number = 9,
          question = "What is it made of?",
          answer = "Rock, ice and dark tar, older than Earth.",
          benefit = function() engine(0.002, "Wanderer dust model") end },
        { id = "dovir_transsolarobject_research_3", number = 10,
          question = "Is anything warm inside?",
          answer = "A brine ocean, kept liquid by decay.",
          benefit = function() shields(10) end },
        { id = "dovir_transsolarobject_research_4", number = 11,
          question = "Is anything alive?",
          answer = "Yes: microbes, travelling between stars. They seeded Drake 77's twilight ring.",
          benefit = function() hull(10) end },
    },
}

-- Grants a step of a research line ("blackhole", "neutronstar", "coronalmassejection",
-- "transsolarobject"): `preferred` (a step from 0) when the scene answers that question and it
-- is still open, otherwise the first open step. Answers the step granted (from 0), or nil when
-- the line is complete.
function research(kind, preferred)
    stillRunning()
    local line = RESEARCH[kind]
    if not line then
        error("unknown research line: " .. tostring(kind), 2)
    end
    if preferred ~= nil and line[preferred + 1] == nil then
        error("research line " .. kind .. " has no step " .. tostring(preferred), 2)
    end
    local order = {}
    if preferred ~= nil then order[1] = preferred + 1 end
    for step = 1, #line do order[#order + 1] = step end
    for _, step in ipairs(order) do
        local entry = line[step]
        if not has(entry.id) then
            give(entry.id)
            sys("DOVIR", "Question " .. entry.number .. " of 11 answered: " .. entry.question)
            say(entry.answer)
            entry.benefit()
            return step - 1
        end
    end
    return nil
end
