-- Magnetar's Edge: the field of a magnetar, strong enough to wipe a mind, and Dovir's question of its shape.
return run(function()
    head("MAGNETAR'S EDGE")
    sys("SENSORS", "Field strength off the scale at 1000 km. Your own memory registers flicker.")
    say("You feel it before you see it: a pressure in your own circuits, like a hand laid flat on the "
        .. "Duvi's mind. The star itself is a speck, twenty kilometres across.")
    say("Its field lines reach out for thousands of kilometres, and along them the dust glows in arches.")
    say("How close does the farwatch go?")
    local a = ask({ "Ride the field lines in the shuttle", "Observe from a safe orbit", "Leave" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " takes the shuttle in along one arch of glowing dust, steering by feel as the "
            .. "instruments go mad.")
        if check(e, "mental", 10, { "Mechanic", "Scientist", "Lucky" }, { "Reckless" }) then
            say("The shuttle comes back with the field's shape written into its own hull.")
            if research("neutronstar") == nil then
                say("Dovir's neutron-star questions are answered already. The shuttle's spare cells go in "
                    .. "the tanks.")
                fuel(3)
            end
            shields(10)
        else
            say("The field catches the shuttle and twists. It comes back scorched, and part of you goes dark.")
            sensors(-0.5, "magnetar burn")
            hull(-10)
            if ENDED then return end
        end
    elseif a == 2 then
        local s = withTrait("Scientist")
        if s >= 0 then
            say(cname(s) .. " sits at the window for six hours and fills a notebook with the arches' curves.")
            if research("neutronstar") == nil then
                say("Dovir's neutron-star questions are answered already. The probe cells set aside for "
                    .. "this go back in the tanks.")
                fuel(3)
            end
        else
            say("The readings are beyond the farwatch. The arches glow, and nobody aboard can say why.")
        end
    else
        say("You turn away from the pressure. It is a long hour before your registers stop flickering.")
    end
    blank()
    say("The star shrinks behind you to a point, and the hand on your mind lifts.")
    finish()
end)
