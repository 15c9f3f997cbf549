-- Orchard Moon: a seed-drop gone wild. Recurs every sector, so it restocks and settles the
-- famine's leftovers.
return run(function()
    head("ORCHARD MOON")
    if has("cannibal") then
        take("cannibal")
        say("The last of those rations goes out of the airlock.")
    end
    if has("starvation_cryo_active") then
        take("starvation_cryo_active")
        say("The sleepers wake.")
    end
    say("The seed-drop was meant to make a meadow. It made a forest: apples, figs, something like a plum, "
        .. "all tangled together and all ripe at once.")
    sys("SCAN", "Sugars, water, no toxins. The fruit keeps for weeks if nobody bruises it.")
    local x = anyone()
    say(cname(x) .. " eats one off the branch before anyone can object.")
    say("How much do you take?")
    -- Meals for the starting crew in a plain harvest: Hard's crew flies longer between planets
    -- with weaker sensors, and soon has more mouths than it started with.
    local meals = msnMgr:getDiffScale(7, 9, 11)
    local a = ask({ "Pick carefully", "Strip the groves" })
    if a == 1 then
        local farmer = withTrait("Farmer")
        if farmer >= 0 then
            say(cname(farmer) .. " shows the others how to twist a fruit free without bruising it.")
            food((meals + 2) * M())
        else
            say("The farwatch fills the crates one fruit at a time.")
            food(meals * M())
        end
    else
        say("The farwatch shakes the trees bare and shovels up what falls.")
        food((meals + 1) * M())
        local g = withTrait("Gluttonous")
        if g >= 0 then
            say(cname(g) .. " eats on the way back to the shuttle, and does not stop.")
            food(-2)
        end
    end
    say("Behind the shuttle the forest closes again. It will be here for whoever comes next.")
    finish()
end)
