-- Painted Caves: the Halcyne colony's children left their hands on the walls of a small red moon.
return run(function()
    head("PAINTED CAVES")
    say("A small red moon under a thin blue sky. Above a dry river bed, the mouths of caves open in a "
        .. "cliff of red stone.")
    sys("SCAN", "Pigments on the walls: ochre, charcoal, a ship's paint. Age: thirty years and more.")
    say("A rusted shuttle sits on the shingle below the cliff, with a school's number on its flank.")
    say("Inside are ships and suns and rivers, painted by someone small, and handprints, hundreds of "
        .. "them, climbing the walls as high as a child can reach.")
    say("The air is dry and still. Nothing has touched the paint since the last hand left it.")
    say("Somewhere deeper in, a spring drips, slow as a clock.")
    say("The caves run deep into the cliff. What do you advise?")
    local a = ask({ "Explore the caves", "Map the caves for shelter" })
    if a == 1 then
        say("The paintings tell a story: a ship, a green moon, a field school and a trip across the sky.")
        say("While the Halcyne, second ship of the fleet, still waited above Brightwater, the moon its "
            .. "colonists settled, it flew their children here for the holidays.")
        say("The last painting is of the same ship, flying away. Under it the handprints stop.")
        local d = named("Darud Zorud")
        if d >= 0 then
            say("Low on the wall, under one small hand, " .. cname(d) .. " finds four letters: TEMI.")
            say(cname(d) .. " puts " .. their(d) .. " own hand beside it, and does not speak for a long time.")
            gift(d, "cave_handprint")
        else
            local x = anyone()
            say(cname(x) .. " traces one of the handprints on a sheet of film to take back aboard.")
            gift(x, "cave_handprint")
        end
    else
        say("The farwatch walks every passage with a sounding pole and a laser, marking dry floors, "
            .. "still air and a spring of clean water.")
        sensors(0.25, "cave survey")
        say("If the Duvi ever needs a place to hide, this is one.")
        blank()
        say("The map goes round the painted floors. The farwatch sets foot on none of them.")
    end
    finish()
end)
