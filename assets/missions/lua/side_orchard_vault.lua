-- Orchard Vault: a failing seed vault with room for one load, seeds for a new world or food for this one.
return run(function()
    head("ORCHARD VAULT")
    sys("SCAN", "Vault interior minus 9 C and rising. Cooling plant on backup. Estimated failure: 30 days.")
    say("The door is cut straight into the rock of the moon, a square of steel with a tree etched on it. "
        .. "Inside, the shelves run back into the dark: seeds in foil, row upon row, each with a name.")
    say("Near the door someone stacked the crew's own rations, the ones they left behind when they went.")
    local f = withTrait("Farmer")
    if f >= 0 then
        say(cname(f) .. " reads the labels aloud as if they were the names of old friends: apple, barley, "
            .. "pear, rye, a hundred kinds of bean.")
    end
    local mira = named("Mira Solvei")
    if mira >= 0 then
        say(cname(mira) .. " touches the hem of " .. their(mira) .. " coat, where a few seeds from home are "
            .. "sewn in, and looks down the shelves for a long time.")
    end
    local z = named("Zadodav Orer")
    say("The shuttle has room for one load. What does the farwatch carry?")
    local a = ask({ "Take the seed stock", "Take the stored rations" })
    if a == 1 then
        give("orchard_seeds")
        say("The farwatch fills the shuttle with foil packets until it will hold no more.")
        if z >= 0 then
            say(cname(z) .. ": \"Barley and beans first, they feed you next year. Then the apples. Then we "
                .. "argue about the pears.\"")
        elseif f >= 0 then
            say(cname(f) .. ": \"Orchards take twenty years. Then they feed you for a hundred. Take the "
                .. "apples first.\"")
        end
    else
        food(3 * M())
        say("The rations are old but sealed. The farwatch carries them out past the seeds, and does not look back.")
        if z >= 0 then
            say(cname(z) .. " carries the heaviest crate up the ramp, and will be the last to eat from it.")
        end
        local g = withTrait("Gluttonous")
        if g >= 0 then
            say(cname(g) .. " opens a crate on the way up to check it has kept. It has, and so, it turns "
                .. "out, have several more.")
            food(-2)
        end
    end
    blank()
    say("In thirty days the vault will be warm. What the shuttle carries is all of it that will live.")
    finish()
end)
