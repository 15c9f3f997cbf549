-- Krill Shallows: red water full of food. Recurs every sector, so it restocks and settles the
-- famine's leftovers.
return run(function()
    head("KRILL SHALLOWS")
    if has("cannibal") then
        take("cannibal")
        say("The last of those rations goes out of the airlock.")
    end
    if has("starvation_cryo_active") then
        take("starvation_cryo_active")
        say("The sleepers wake.")
    end
    say("The shallows are red from shore to shore. Every wave leaves a pink line on the sand.")
    sys("SCAN", "Small crustaceans, billions of them. Protein, fat, salt. Edible once boiled.")
    say("Further out, where the water turns black, the swarms are thicker and the currents stronger.")
    say("Where do you fish?")
    -- Meals for the starting crew in a plain harvest: Hard's crew flies longer between planets
    -- with weaker sensors, and soon has more mouths than it started with.
    local meals = msnMgr:getDiffScale(7, 9, 11)
    local a = ask({ "Net the shallows", "Dive for the deep swarms" })
    if a == 1 then
        say("The farwatch drags a net through the shallows until the shuttle's hold is pink to the hatch.")
        food(meals * M())
    else
        local x = best("physical")
        say(cname(x) .. " goes down with the net into the dark water.")
        if check(x, "physical", 8, { "Cephalopod", "Athlete" }, {}) then
            say(cname(x) .. " comes up in the middle of a swarm with the net full to bursting.")
            food((meals + 2) * M())
        else
            say("The current tears the net half open. " .. cname(x) .. " brings back what stayed in it.")
            food((meals - 2) * M())
        end
    end
    say("The galley smells of the sea for a week.")
    finish()
end)
