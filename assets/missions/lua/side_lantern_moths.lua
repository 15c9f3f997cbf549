-- Lantern Moths: a jungle moon of glowing moths, cocoons that smell like bread, and a swarm to follow.
return run(function()
    head("LANTERN MOTHS")
    sys("SCAN", "Night side. Thousands of small light sources, moving. Air breathable; filters advised.")
    say("When the sun goes down the jungle lights up from inside. Moths as wide as a hand rise from the "
        .. "leaves, each glowing a soft gold, until the canopy looks like a city seen from above.")
    say("Their cocoons hang in clusters from every branch, pale and warm. They smell like bread baking.")
    say("The swarm is drifting north, all of it, as if it knew where it was going.")
    say("What does the farwatch do?")
    local a = ask({ "Harvest the cocoons", "Follow the swarm" })
    local x = anyone()
    if a == 1 then
        say(cname(x) .. " climbs into the lowest branches with a sack.")
        if check(x, "physical", 7, { "Stealthy", "Cautious" }, { "Gluttonous", "Reckless" }) then
            say("The cocoons come away without waking anything. Baked, they taste as good as they smell.")
            food(3 * M())
        else
            say("A cluster bursts open, and the moths inside sting " .. cname(x) .. " all the way back to "
                .. "the shuttle. Half the sack is dropped on the way.")
            food(2 * M())
        end
    else
        say(cname(x) .. " leads the farwatch north under the swarm, reading the lights through the canopy.")
        if check(x, "mental", 7, { "Observant" }, { "Distracted" }) then
            say("The moths settle at dawn over a hollow where the ground breathes. It is a fuel seep: they "
                .. "drink the vapour.")
            fuel(9)
            gift(x, "moth_wing")
            say("One moth leaves a wing on " .. cname(x) .. "'s sleeve. It glows for days.")
        else
            say("The lights scatter at midnight, and the farwatch is lost until morning. They eat the day's "
                .. "rations under a tree.")
            food(-M())
        end
    end
    blank()
    say("From orbit the night side of the moon glitters, gold on black.")
    finish()
end)
