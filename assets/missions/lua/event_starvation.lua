-- Empty Stores: handed over at the 1st, 6th, 11th, 21st and 41st meal missed in a row, and at every
-- one from the 81st. The crew may ration, sleep, open the vault or draw lots; then hunger takes the
-- weakest.

-- What the pods draw to put the crew under: sleep is safer than hunger, but not free.
local CRYO_FUEL = 3

-- How hard the weakest must hold on after d days: nil when nothing happens yet, a difficulty
-- for a check, or true when nobody could live through it. Sleep slows hunger; it does not stop it.
local function hunger(d, asleep)
    if asleep then
        if d >= 80 then return true end
        if d >= 40 then return 8 end
        if d >= 20 then return 6 end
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

-- "1 missed meal", "6 missed meals".
local function missed(d)
    local n = d + 1
    return n .. (n == 1 and " missed meal" or " missed meals")
end

local function drawLots(d)
    local victim = volunteer()
    say(cname(victim) .. " does not wait for the straws to be cut.")
    die(victim, "<charName> gave up a life after " .. missed(d) .. ", so that the others could live.")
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
        die(w, "<charName> was the last of the Duvi's crew, and starved between the stars with the ship "
            .. "still talking.", "end_lost_starved.png")
        return
    end
    die(w, "<charName> starved after " .. missed(d) .. ".")
end

return run(function()
    local d = math.max(0, ship:getDaysWithoutFood())
    head("EMPTY STORES -- " .. string.upper(missed(d)))
    local asleep = has("starvation_cryo_active")
    if asleep then
        say("The pods hum in the dark. You tell the sleepers how many meals they have slept through, though "
            .. "they cannot hear.")
    else
        say("The galley is empty. The crew sits in the mess anyway, at the usual hour.")
    end
    sys("STORES", "Food 0. Meals missed in a row: " .. d + 1 .. ".")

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
        offer({ text = "Put the crew into cryo-sleep until food is found (the pods need " .. CRYO_FUEL
                  .. " fuel)", locked = ship:getFuel() < CRYO_FUEL }, function()
            fuel(-CRYO_FUEL)
            give("starvation_cryo_active")
            say("The crew climbs into the pods. They sleep cold and slow, and hunger follows them down more "
                .. "slowly. The pods will thaw a farwatch for each landing, and wake everyone when there is food.")
        end)
    end
    if not has("vault_opened") then
        offer("Open the seed vault's emergency stock", function()
            say("The vault's emergency stock is meant for the first winter on a new world. It feeds the crew now.")
            food(3 * M())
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
