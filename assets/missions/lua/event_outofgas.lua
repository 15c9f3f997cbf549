-- Empty Tanks: handed over at every return to the map while the fuel is 0 or less. Every way
-- on but drifting leaves the tanks above empty, so the event cannot come back for ever.
return run(function()
    once("out_of_gas")
    head("EMPTY TANKS")
    -- What it takes to bring the tanks back above empty, added to every refill below.
    local deficit = math.max(0, -ship:getFuel())
    sys("TANKS", "Fuel 0. The drive is cold.")
    say("The Duvi coasts on the speed she had, and will coast on it for a thousand years.")
    if alive() > 1 then
        say("The crew gathers at the windows. Nothing out there moves.")
    else
        say(cname(anyone()) .. " stands at a window. Nothing out there moves.")
    end
    say("How does the Duvi fly again?")
    local options = { "Strip what the ship can spare", "Send an EVA team to net ice from the dust lane",
                      { text = "Burn food as reaction mass (needs a meal's worth of food)",
                        locked = ship:getFood() < M() } }
    local converter = alive() >= 2
    if converter then
        options[#options + 1] = "Feed the bio-converter"
    end
    options[#options + 1] = "Power down and drift"
    local a = ask(options)
    if a == #options then
        say("The lights go down one deck at a time. The crew sleeps, and does not wake.")
        lose("end_lost_drift.png")
        return
    end
    if a == 1 then
        local x = best("mental")
        say(cname(x) .. " walks the ship with a list, deciding what the Duvi can live without.")
        if check(x, "mental", 8, { "Mechanic" }, { "Distracted" }) then
            say("Spare sensor housings go into the reactor as mass. The sky looks a little dimmer after.")
            fuel(deficit + 5)
            sensors(-0.5, "stripped for reaction mass")
        else
            say("The wrong parts go first. The shield emitters and two hull braces follow them.")
            fuel(deficit + 3)
            shields(-15)
            hull(-10)
        end
        if ENDED then return end
    elseif a == 2 then
        local x = best("physical")
        say(cname(x) .. " leads the EVA team out into the dust lane with nets.")
        if check(x, "physical", 9, { "Athlete", "Strong", "Tough" }, { "Weak", "Reckless" }) then
            say("The nets come back heavy with ice.")
            fuel(deficit + 5)
        else
            say("The dust is thinner than it looked. The nets come back half empty.")
            fuel(deficit + 2)
        end
        -- The lane is no place to be, however the nets fill: the way back is a risk of its own.
        if not check(x, "physical", 9, { "Athlete", "Tough" }, { "Weak", "Reckless" }) then
            say(cname(x) .. "'s line snags on the way back, and parts.")
            die(x, "<charName> went out to gather ice when the tanks ran dry, and the dark kept the body.")
        end
    elseif a == 3 then
        say("The galley's stores go into the reactor. It is a poor fuel, but it burns.")
        food(-M())
        fuel(deficit + 6)
    else
        local victim = withTrait("Empathic")
        if victim < 0 then victim = withTrait("Teamworker") end
        if victim < 0 then victim = anyone() end
        say(cname(victim) .. " walks to the bio-converter before anyone else can.")
        die(victim, "<charName> went into the Duvi's bio-converter so that the ship could fly again.")
        if ENDED then return end
        fuel(deficit + 15)
        give("cannibal_fuel")
        -- Unlike the leftovers, this is never flushed away: what the crew did is remembered later.
        give("converter_used")
        each(function(n) gift(n, "reactor_ash") end)
    end
    if ENDED then return end
    say("The drive warms. The Duvi turns her nose back towards the stars.")
    finish()
end)
