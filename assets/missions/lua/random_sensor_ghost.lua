-- Sensor Ghost: a planet on the scopes where there is none.
return run(function()
    head("SENSOR GHOST")
    sys("SCAN", "Planet, eighty thousand kilometres, bearing two-one-zero. Not on any chart.")
    say("It has a mass, an orbit and a colour. It also has no shadow, and the stars shine through it.")
    local v = named("Vodido Vavuzo")
    if v >= 0 then
        say(cname(v) .. ": \"That planet was not in this sky an hour ago. I would remember it. I remember "
            .. "everything.\"")
    end
    local i = named("Ilse Cordane")
    if i >= 0 then
        say(cname(i) .. ": \"I built half those scopes. If they are lying, it is the other half.\"")
    end
    say("Do you chase it, or trust the scopes to be wrong?")
    local a = ask({ { text = "Chase it (needs 3 fuel)", locked = ship:getFuel() < 3 }, "Recalibrate in place" })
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
