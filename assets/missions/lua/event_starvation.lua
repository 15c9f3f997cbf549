-- Empty Stores: handed over on the days without food 0, 5, 10, 20, 40 and every day from 80.
-- The crew may ration, sleep, open the vault or draw lots; then hunger takes the weakest.

-- How hard the weakest must hold on after d days: nil when nothing happens yet, a difficulty
-- for a check, or true when nobody could live through it.
local function hunger(d, asleep)
    if asleep then
        if d >= 80 then return true end
        if d >= 40 then return 8 end
        return nil
    end
    if d >= 40 then return true end
    if d >= 20 then return 10 end
    if d >= 10 then return 8 end
    if d >= 5 then return 6 end
    return nil
end

-- The one who volunteers for the lots, or whoever draws the short straw.
local function volunteer()
    local v = withTrait("Empathic")
    if v < 0 then v = withTrait("Teamworker") end
    if v < 0 then v = anyone() end
    return v
end

local function drawLots(d)
    local victim = volunteer()
    say(cname(victim) .. " does not wait for the straws to be cut.")
    die(victim, "<charName> drew the short straw after " .. d .. " days without food, so that the others could live.")
    if ENDED then return end
    say("Nobody speaks during the meal that follows. Nobody speaks of it afterwards.")
    food(3 * alive())
    give("cannibal")
    once("eat_crew")
    each(function(n) gift(n, "the_lot") end)
end

local function starve(d, asleep)
    local fate = hunger(d, asleep)
    if fate == nil then
        say("Nobody is starving yet. Everybody is hungry.")
        return
    end
    local w = worst("physical")
    if fate ~= true and check(w, "physical", fate, { "Abstemious", "Tough" }, { "Gluttonous" }) then
        say(cname(w) .. " is thin and grey, and still holding on.")
        return
    end
    if alive() == 1 then
        once("crew_starves")
        msnMgr:killCrew(w, "<charName> was the last of the Duvi's crew, and starved between the stars with "
            .. "the ship still talking.")
        lose("end_lost_starved.png")
        return
    end
    die(w, "<charName> starved after " .. d .. " days without food.")
end

return run(function()
    local d = math.max(0, ship:getDaysWithoutFood())
    head("EMPTY STORES -- DAY " .. d)
    local asleep = has("starvation_cryo_active")
    if asleep then
        say("The pods hum in the dark. You tell the sleepers how many days it has been, though they cannot hear.")
    else
        say("The galley is empty. The crew sits in the mess anyway, at the usual hour.")
    end
    sys("STORES", "Food 0. Days without food: " .. d .. ".")

    local options, actions = {}, {}
    local function offer(text, action)
        options[#options + 1] = text
        actions[#actions + 1] = action
    end
    offer("Ration what is left and fly on", function()
        say("The crumbs are shared out. The Duvi flies on.")
    end)
    if asleep then
        offer("Wake the crew", function()
            take("starvation_cryo_active")
            say("The pods open one by one. The crew wakes hungry.")
        end)
    else
        offer("Put the crew into cryo-sleep until food is found", function()
            give("starvation_cryo_active")
            say("The crew climbs into the pods. You will wake them when there is food.")
        end)
    end
    if not has("vault_opened") then
        offer("Open the seed vault's emergency stock", function()
            say("The vault's emergency stock is meant for the first winter on a new world. It feeds the crew now.")
            food(2 * M())
            give("vault_opened")
        end)
    end
    local lots = false
    if d >= 5 and alive() >= 2 then
        offer("Draw lots", function()
            lots = true
            drawLots(d)
        end)
    end
    say("What does the crew do?")
    actions[ask(options)]()
    if ENDED then return end
    if not lots then
        starve(d, has("starvation_cryo_active"))
        if ENDED then return end
    end
    finish()
end)
