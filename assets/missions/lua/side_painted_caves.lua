-- Painted Caves: the Halcyne colony's children left their hands on the walls of the sister moon.
return run(function()
    head("PAINTED CAVES")
    say("Brightwater hangs huge and green in the sky of its sister moon. Below it, the mouths of "
        .. "caves open in a cliff of red stone.")
    sys("SCAN", "Pigments on the walls: ochre, charcoal, a ship's paint. Age: about forty years.")
    say("A rusted boat lies pulled up on the shingle below the cliff, with a school's number on its bow.")
    say("Inside are ships and suns and rivers, painted by someone small, and handprints, hundreds of "
        .. "them, climbing the walls as high as a child can reach.")
    say("The air is dry and still. Nothing has touched the paint since the last hand left it.")
    say("Somewhere deeper in, a spring drips, slow as a clock.")
    say("The caves run deep into the cliff. What do you advise?")
    local a = ask({ "Explore the caves", "Map the caves for shelter" })
    if a == 1 then
        say("The paintings tell a story: a ship, a green moon, a field school and a trip across the "
            .. "water. The Halcyne colony brought its children here on holidays.")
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
        say("Nobody walks on the painted floors. The map goes round them.")
    end
    blank()
    say("The handprints reach toward the cave mouth, and the green moon beyond it.")
    finish()
end)
