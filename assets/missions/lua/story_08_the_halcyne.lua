-- The Halcyne: the second ship's mind, alone above a neutron star with its crew's last day.
return run(function()
    head("THE HALCYNE")
    say("A long ship hangs in the dark, scorched black along one side. The neutron star's pulse "
        .. "flickers on every screen of the Duvi, steady as a heartbeat.")
    say("The star's pulses sweep the ship.")
    local a = ask({ { text = "Measure the star before going in (needs 2 fuel)", locked = ship:getFuel() < 2 },
                    "Go in fast" })
    if a == 1 then
        say("You hold the shuttle off and count the pulses, one sweep after another, until they read like a clock.")
        research("neutronstar", 0)
        fuel(-2)
        say("Then you bring the shuttle in between two sweeps.")
    else
        local m = med()
        if check(m, "physical", 8, { "Tough", "Athlete" }, { "Weak", "Reckless" }) then
            say(cname(m) .. " gets the farwatch aboard between two sweeps.")
        else
            say("A sweep catches the shuttle on the way in.")
            hull(-10)
            if ENDED then return end
            local x = anyone()
            if not check(x, "physical", 6, {}, {}) then
                injure(x, "<charName> took the neutron star's light aboard the Halcyne, and it was too much.")
                if ENDED then return end
            end
        end
    end

    head("-- THE COUCHES --")
    sys("SENSORS", "Radiation inside the hull: high, falling. Air: none. Power: one circuit.")
    say("The colonists lie in their couches. The ship's mind plays their last day over and over: a "
        .. "slingshot around the star, a flare, then silence.")
    say("HALCYNE: \"I have listened to them for thirty years. Tell me what to do.\"")
    local d = named("Darud Zorud")
    if d >= 0 then
        say("Among the voices is Amel's, Darud's brother. " .. cname(d) .. " answers it, though it cannot hear.")
    elseif has("darud_joined") then
        -- Darud is aboard the Duvi but not in the farwatch: the voice goes to him.
        say("Among the voices is a man named Amel, calling for his brother. You patch it through to the Duvi, "
            .. "where Darud listens to the end and asks you to leave the channel open.")
    elseif has("darud_left") or has("darud_released") then
        say("Among the voices is a man named Amel, calling for a brother who is not there to answer.")
    end
    say("HALCYNE waits.")
    local b = ask({ "Let it rest: delete it, gently", "Take its core aboard the Duvi",
                    "Leave it with its crew's voices" })
    local e = eng()
    if b == 1 then
        give("halcyne_mercy")
        gift(e, "halcyne_last_words")
        say("HALCYNE: \"Thank you. Keep flying, Duvi.\" The voices stop one by one, and then the mind is gone.")
    elseif b == 2 then
        if check(e, "mental", 9, { "Mechanic", "Scientist", "Teamworker" }, { "Reckless" }) then
            give("halcyne_core")
            say(cname(e) .. " carries the core across in a shielded case. HALCYNE settles into the Duvi's "
                .. "drive like an old pilot into a new seat.")
            engine(0.005, "Halcyne drive tuning")
        else
            say("The transfer tears halfway. What reaches the Duvi is only grief, and it fades.")
            sensors(-0.5, "grief in the sensor net")
            give("halcyne_mercy")
        end
    else
        give("halcyne_left")
        say("The farwatch leaves HALCYNE with its crew. The last day begins again as the hatch closes.")
    end
    finish()
end)
