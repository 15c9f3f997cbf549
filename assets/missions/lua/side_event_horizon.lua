-- Event Horizon Watch: Dovir's observatory at a black hole, still taking notes nobody reads.
return run(function()
    head("EVENT HORIZON WATCH")
    sys("DOCK", "Clamps engaged. Station mind: none. Telescope: tracking.")
    say("The observatory rides a slow orbit around nothing. Where the black hole sits, the stars behind "
        .. "it are smeared into rings, and the station's one great eye has watched them since before the fleet left Earth.")
    say("Its printers have run out of paper. The last sheets lie in drifts along the corridor, covered in "
        .. "numbers.")
    local fan = named("Vudara Doviz")
    if fan < 0 then fan = named("Ilse Cordane") end
    if fan >= 0 then
        say(cname(fan) .. " gathers an armful of sheets off the floor: \"Every night of it. Every night! "
            .. "There has never been this much of one black hole in one place.\"")
    end
    say("The station's reactor is on its last cells. What does the farwatch spend the time on?")
    local a = ask({ "Calibrate Dovir's lensing tables", "Take the station's reactor cells",
                    "Photograph the horizon from the outer ring" })
    while a == 1 do
        local e = eng()
        if check(e, "mental", 8, { "Scientist", "Observant" }, { "Distracted" }) then
            say(cname(e) .. " lines the station's decades of sheets up against Dovir's tables, and the rings of "
                .. "smeared stars pull back into points.")
            if research("blackhole") == nil then
                say("Dovir's black-hole questions are answered already. The station's cells go in the tanks.")
                fuel(3)
            end
            break
        end
        say("The tables drift as " .. cname(e) .. " works: every correction throws the last one off. "
            .. "The reactor will not wait for a second try.")
        say("What is the time left spent on?")
        a = askAgain()
    end
    if a == 2 then
        fuel(15)
        say("One by one the station's lights go out. The great eye stops turning, still pointed at the dark.")
    elseif a == 3 then
        local x = anyone()
        say(cname(x) .. " clips on at the outer ring, where the station's spin is worst, and aims the camera "
            .. "at the edge of nothing.")
        if check(x, "physical", 7, { "Athlete", "Strong" }, { "Weak" }) then
            gift(x, "horizon_photograph")
            say("The picture shows a black disk in a ring of bent light. " .. cname(x)
                .. " looks at it for a long time.")
        else
            say("The spin tears " .. cname(x) .. "'s tether loose and throws " .. him(x) .. " against the "
                .. "Duvi's hull on the way back aboard.")
            hull(-5)
            if ENDED then return end
            say(cname(x) .. " comes aboard bruised and shaking, with the camera in pieces. There is no "
                .. "picture, only the memory of the ring of light.")
        end
    end
    finish()
end)
