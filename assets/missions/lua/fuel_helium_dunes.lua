-- Helium Dunes: a slow rig on a desert world. Recurs every sector, so it settles the
-- bio-converter's leftovers.
return run(function()
    head("HELIUM DUNES")
    if has("cannibal_fuel") then
        take("cannibal_fuel")
        say("The tanks are flushed clean. Nobody asks why.")
    end
    say("The dunes are grey and very old. A billion years of solar wind has soaked them in light helium.")
    sys("SCAN", "Helium in the top metre of sand. The rig can bake it out.")
    local x = anyone()
    say(cname(x) .. " sets up the rig and watches the first sand go through it.")
    say("A day's work would fill the tanks further, but the farwatch would eat while it waits.")
    say("How long do you stay?")
    -- Fuel planets are the Duvi's steady supply, and Hard's slow searches burn the most between them.
    local a = ask({ "Mine the dunes", { text = "Let the farwatch rest a day while the rig runs (needs a meal's "
                                         .. "worth of food)", locked = ship:getFood() < M() } })
    if a == 1 then
        say("The rig runs until dusk. The farwatch packs up before the cold comes.")
        fuel(msnMgr:getDiffScale(44, 48, 80))
    else
        say("The farwatch sleeps in the shuttle's shade while the rig runs through the night.")
        fuel(msnMgr:getDiffScale(58, 64, 100))
        food(-M())
    end
    say("The wind fills in the pit behind them before the shuttle is off the ground.")
    finish()
end)
