-- Gas Giant Skim: fuel for the taking in a giant's upper air. Recurs every sector, so it
-- settles the bio-converter's leftovers.
return run(function()
    head("GAS GIANT SKIM")
    if has("cannibal_fuel") then
        take("cannibal_fuel")
        say("The tanks are flushed clean. Nobody asks why.")
    end
    say("Bands of cloud the size of continents, amber and cream. The Duvi's scoops open.")
    sys("SCAN", "Upper air almost pure hydrogen. Deeper, denser, and the winds pick up.")
    say("A shallow pass is safe. A deep one fills the tanks, if the ship holds her line.")
    say("How deep do you go?")
    -- Fuel planets are the Duvi's steady supply, and Hard's slow searches burn the most between them.
    local a = ask({ "Skim carefully", "Dive deep" })
    if a == 1 then
        say("The Duvi grazes the top of the clouds for an hour, and climbs away.")
        fuel(msnMgr:getDiffScale(44, 48, 80))
    else
        local x = best("mental")
        say(cname(x) .. " flies the scoop trim by hand as the Duvi sinks into the storm bands.")
        if check(x, "mental", 8, { "Mechanic" }, {}) then
            say("The scoops roar. The tanks fill faster than the gauges can count.")
            fuel(msnMgr:getDiffScale(60, 66, 100))
        else
            say("A downdraught throws the Duvi sideways. The scoops close to save the ship.")
            storm(10)
            if ENDED then return end
            fuel(msnMgr:getDiffScale(28, 30, 50))
        end
    end
    say("Behind the ship the giant's clouds close over the wake.")
    finish()
end)
