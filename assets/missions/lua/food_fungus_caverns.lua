-- Fungus Caverns: warm caves full of something that may be food. Recurs every sector, so it
-- restocks and settles the famine's leftovers.
return run(function()
    head("FUNGUS CAVERNS")
    if has("cannibal") then
        take("cannibal")
        say("The last of those rations goes out of the airlock.")
    end
    if has("starvation_cryo_active") then
        take("starvation_cryo_active")
        say("The sleepers wake.")
    end
    say("Above, the world is frozen. Below, the caves are warm as a kitchen and carpeted in pale fungus.")
    sys("SCAN", "Heat from the rock. The fungus grows a centimetre a day. Some of it glows.")
    say("It smells of bread and mushrooms. Some caps are white, some faintly blue.")
    say("Do you harvest it now, or test it first?")
    -- Meals for the starting crew in a plain harvest: Hard's crew flies longer between planets
    -- with weaker sensors, and soon has more mouths than it started with.
    local meals = msnMgr:getDiffScale(7, 9, 11)
    local a = ask({ "Harvest the fungus", "Test first" })
    if a == 1 then
        say("The farwatch cuts the white caps and leaves the blue ones. It seems wise.")
        food(meals * M())
    else
        local x = best("mental")
        say(cname(x) .. " sets up a field assay on a flat stone.")
        if check(x, "mental", 7, { "Scientist", "Farmer" }, {}) then
            say(cname(x) .. " finds that the blue caps are the better food, and the richer.")
            food((meals + 2) * M())
        else
            say("The assay takes too long. By the time it is done the shuttle has to leave half-loaded.")
            food((meals - 2) * M())
        end
    end
    say("For days the Duvi's bread tastes faintly of caves.")
    finish()
end)
