-- Sensor Ghost: a planet on the scopes where there is none.
return run(function()
    head("SENSOR GHOST")
    sys("SCAN", "Planet, eighty thousand kilometres, bearing two-one-zero. Not on any chart.")
    say("It has a mass, an orbit and a colour. It also has no shadow, and the stars shine through it.")
    say("Do you chase it, or trust the scopes to be wrong?")
    local a = ask({ "Chase it", "Recalibrate in place" })
    if a == 1 then
        say("The Duvi flies to where the planet should be. There is nothing there, and from here the scopes "
            .. "can see why.")
        fuel(-3)
        sensors(0.25, "recalibrated after a sensor ghost")
    else
        local x = best("mental")
        say(cname(x) .. " takes the scopes apart one lens at a time.")
        if check(x, "mental", 8, { "Observant", "Scientist" }, {}) then
            say("A smear on the third lens, a fault in the fourth. The planet disappears.")
            sensors(0.25, "recalibrated after a sensor ghost")
        else
            say("The planet disappears, and so does some of the real sky.")
            sensors(-0.25, "sensor ghost")
        end
    end
    finish()
end)
