-- Quarantine Beacon: the Ostrel's station crew warned everyone off; their medical stores are still below.
return run(function()
    head("QUARANTINE BEACON")
    sys("COMMS", "DO NOT LAND. SICKNESS. DO NOT LAND. SICKNESS. Repeating since year six.")
    say("The Ostrel, first ship of the fleet, left a handful of its people here to build a survey station. "
        .. "Then something in the soil got into them. The last of them set the beacon before the end.")
    say("Beside the beacon stands their medical store, sealed. Your scans see racks of supplies inside, "
        .. "and no life at all, small or large.")
    local d = named("Durura Rirovid")
    if d >= 0 then
        say(cname(d) .. ": \"Sealed since year six. Whatever it was is dead too, or it is waiting. Suits on, "
            .. "and touch nothing you did not come for.\"")
    end
    say("Does the farwatch go down?")
    local a = ask({ "Land anyway, suited", "Respect the beacon and fly on" })
    if a == 1 then
        local m = med()
        say(cname(m) .. " goes in alone through the seals while the others wait in the shuttle.")
        if check(m, "physical", 9, { "Surgeon", "Cautious" }, { "Reckless" }) then
            give("med_cache")
            say(cname(m) .. " comes out with a sealed case of surgical kit and blood stores, and three "
                .. "rounds of scrubbing later it is aboard.")
            sys("MEDICAL", "Medical cache stowed: enough to save one life.")
        else
            say("Inside, the racks have rotted through. " .. cname(m) .. " brings back nothing but the "
                .. "names of the dead, written on the wall by the door.")
        end
    else
        say("You leave the beacon to its warning. Whoever listens to it after you will be safe too.")
    end
    blank()
    say("DO NOT LAND, the beacon says behind you. SICKNESS. DO NOT LAND.")
    finish()
end)
